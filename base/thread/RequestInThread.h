#pragma once

#include "base/thread/ThreadSanitizer.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Runs `work` in the thread of `target` (the SIP thread: the CoreModel or the thread's context
// object) and hands its result to `done` on `caller`, in this thread, the caller's: nothing waits.
// `done` is called as std::invoke(done, caller, result), or without the result for a work that
// gives none. The request is dropped, unrun, when `target` is gone first, and the answer when
// `caller` is gone by the time it arrives. False when there was no one to ask.
template <class Caller, class Work, class Done>
bool requestInThread(QObject *target, Caller *caller, Work work, Done done) {
	if (!target || !caller) return false;
	// The answer's way back: an object of ours in the caller's thread, which the other thread
	// may post to whatever happens to the caller. It goes with the last copy of the request.
	std::shared_ptr<QObject> relay(new QObject(), [](QObject *object) { ThreadSanitizer::deleteLater(object); });
	QPointer<Caller> receiver(caller);
	auto request = [relay, receiver, work = std::move(work), done = std::move(done)]() mutable {
		auto deliver = [&](auto answer) {
			QObject *back = relay.get();
			QMetaObject::invokeMethod(back, ThreadSanitizer::handOver(back, std::move(answer)), Qt::QueuedConnection);
		};
		if constexpr (std::is_void_v<std::invoke_result_t<Work &>>) {
			work();
			deliver([relay, receiver, done = std::move(done)]() mutable {
				if (receiver) std::invoke(done, receiver.data());
			});
		} else {
			deliver([relay, receiver, done = std::move(done), result = work()]() mutable {
				if (receiver) std::invoke(done, receiver.data(), std::move(result));
			});
		}
	};
	return QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, std::move(request)),
	                                 Qt::QueuedConnection);
}
