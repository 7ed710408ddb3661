#include "vantrope/internal/Reachability.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace vantrope::internal {

namespace {
bool isReachable(QNetworkInformation::Reachability reachability) {
	return reachability != QNetworkInformation::Reachability::Disconnected;
}
// A job queued to another thread. Qt builds, runs and frees the queued copy
// under locks that ThreadSanitizer cannot see (Qt is not built with it), so
// the copy marks each step itself. Empty in ordinary builds.
template <class Func> class Queued {
public:
	explicit Queued(Func func) : mFunc(std::move(func)) {}
	Queued(Queued &&other) noexcept : mFunc(std::move(other.mFunc)) { release(); }
	~Queued() { acquire(); }
	void operator()() {
		acquire();
		mFunc();
		release();
	}

private:
#if defined(__SANITIZE_THREAD__)
	void acquire() { __tsan_acquire(this); }
	void release() { __tsan_release(this); }
#else
	void acquire() {}
	void release() {}
#endif
	Func mFunc;
};

template <class Func> void post(QObject *context, Func func) {
	QMetaObject::invokeMethod(context, Queued<Func>(std::move(func)), Qt::QueuedConnection);
}

// A job for the application's thread that waits behind the events queued
// there, and behind those they queue in turn: when the core starts, that thread
// has a window to make, then to show.
template <class Func> class LowPriorityJob : public QObject {
public:
	explicit LowPriorityJob(Func func) : mJob(Queued<Func>(std::move(func))) {}
	bool event(QEvent *event) override {
		if (event->type() != QEvent::User) return QObject::event(event);
		if (!std::exchange(mYielded, true)) {
			QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
			return true;
		}
		mJob();
		deleteLater();
		return true;
	}

private:
	Queued<Func> mJob;
	bool mYielded = false;
};

template <class Func> void postBehind(QObject *application, Func func) {
	auto *job = new LowPriorityJob<Func>(std::move(func));
	job->moveToThread(application->thread());
	QCoreApplication::postEvent(job, new QEvent(QEvent::User), Qt::LowEventPriority);
}
} // namespace

Reachability::Reachability(std::function<void(bool)> changed) :
    mChanged(std::move(changed)), mLink(std::make_shared<Link>()) {
	mLink->target = this;
	auto *application = QCoreApplication::instance();
	if (!application) return;
	// The backend belongs in the application's thread; the core may live in another.
	// Never wait for that thread: it may be waiting for us. Loading it takes a while,
	// and nothing the application's thread has to do first waits for it.
	postBehind(application, [link = mLink] {
		if (!QNetworkInformation::instance() &&
		    !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
			return;
		std::lock_guard<std::mutex> lock(link->mutex);
		if (!link->target) return;
		post(link->target, [link] {
			// Runs in the target's thread, which is the only one that destroys it.
			if (auto *target = link->target) target->watch();
		});
	});
}

Reachability::~Reachability() {
	std::lock_guard<std::mutex> lock(mLink->mutex);
	mLink->target = nullptr;
}

void Reachability::watch() {
	auto *information = QNetworkInformation::instance();
	if (!information) return;
	connect(information, &QNetworkInformation::reachabilityChanged, this,
	        [this](QNetworkInformation::Reachability reachability) { mChanged(isReachable(reachability)); });
	if (!isReachable(information->reachability())) mChanged(false);
}

} // namespace vantrope::internal
