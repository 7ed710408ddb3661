#pragma once

#include "base/thread/ObjectJobs.h"

#include <QObject>
#include <memory>

// Non-template base of every listening model.
class ListenerPrivate : public QObject {
	Q_OBJECT
public:
	virtual void onRemoveListener() = 0;

	// Called from any thread; the detach runs later in the model's own thread, after the callback
	// under way there, and goes with the model. A job rather than a queued signal linked to itself:
	// a contact list holds thousands of models.
	void removeListener() {
		ObjectJobs::queue(this, [this]() { onRemoveListener(); });
	}
};

// Base of every model that observes one library object X through its
// listener interface XListener.
template <class X, class XListener> class Listener : public ListenerPrivate {
public:
	explicit Listener(std::shared_ptr<X> monitor = nullptr) { setMonitor(monitor); }
	~Listener() override {
		setSelf(nullptr);
		setMonitor(nullptr);
	}

	void setMonitor(std::shared_ptr<X> monitor) {
		if (mMonitor && mListener) mMonitor->removeListener(mListener);
		mMonitor = monitor;
		if (mMonitor && mListener) mMonitor->addListener(mListener);
	}
	void setSelf(std::shared_ptr<XListener> listener) {
		if (mMonitor && mListener) mMonitor->removeListener(mListener);
		mListener = listener;
		if (mMonitor && mListener) mMonitor->addListener(mListener);
	}
	std::shared_ptr<X> getMonitor() const { return mMonitor; }

	void onRemoveListener() override { setSelf(nullptr); }

protected:
	std::shared_ptr<X> mMonitor;
	std::shared_ptr<XListener> mListener;
};
