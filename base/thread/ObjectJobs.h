#pragma once

#include "base/thread/ThreadSanitizer.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

// Jobs for the thread an object lives in, run there while the object lives: one that arrives after
// the object went is dropped, unrun. SipJobs and GuiThread post so to the core model and to the
// application; a job that belongs to one object and has no connection of its own goes to that
// object. The hand-over is one the thread sanitizer follows.
namespace ObjectJobs {

// Runs `job` at once when called in the thread of `target`, else queues it there; false without a
// target.
template <class Job> bool post(const QObject *target, Job job) {
	if (!target) return false;
	return QMetaObject::invokeMethod(const_cast<QObject *>(target), ThreadSanitizer::handOver(target, std::move(job)),
	                                 Qt::AutoConnection);
}

// Queues `job` even from the thread of `target`: it runs once the event under way has ended.
template <class Job> bool queue(const QObject *target, Job job) {
	if (!target) return false;
	return QMetaObject::invokeMethod(const_cast<QObject *>(target), ThreadSanitizer::handOver(target, std::move(job)),
	                                 Qt::QueuedConnection);
}

} // namespace ObjectJobs
