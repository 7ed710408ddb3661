#pragma once

#include <QObject>
#include <memory>

// Non-template base, so the queued detach can be a Qt signal.
class ListenerPrivate : public QObject {
	Q_OBJECT
public:
	ListenerPrivate() {
		connect(this, &ListenerPrivate::removeListener, this, &ListenerPrivate::onRemoveListener, Qt::QueuedConnection);
	}
	virtual void onRemoveListener() = 0;

signals:
	// Emitted from any thread; the detach runs in the model's own thread.
	void removeListener();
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
