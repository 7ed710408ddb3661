#pragma once

#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <memory>
#include <mutex>

// Runs `job` in the SIP thread and waits for it while this thread keeps
// handling its events, so a window stays drawn while the SIP thread answers.
// Runs at once in the SIP thread; does nothing when there is no core model
// or its thread no longer runs.
template <class Job> void runInSipThreadAndWait(Job job) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	if (coreModel->thread() == QThread::currentThread()) {
		job();
		return;
	}
	if (!coreModel->thread()->isRunning()) return;
	struct Wait {
		std::mutex mutex;
		bool done = false;
	};
	auto wait = std::make_shared<Wait>();
	QEventLoop loop;
	QMetaObject::invokeMethod(coreModel.get(),
	                          ThreadSanitizer::handOver(coreModel.get(),
	                                                    [wait, job = std::move(job), loop = &loop]() mutable {
		                                                    job();
		                                                    std::lock_guard<std::mutex> lock(wait->mutex);
		                                                    wait->done = true;
		                                                    // The loop lives until this quit has reached it.
		                                                    QMetaObject::invokeMethod(loop, &QEventLoop::quit,
		                                                                              Qt::QueuedConnection);
	                                                    }),
	                          Qt::QueuedConnection);
	// A thread that stops first drops the job: stop waiting then too.
	QObject::connect(coreModel->thread(), &QThread::finished, &loop, &QEventLoop::quit);
	coreModel.reset();
	loop.exec();
	std::lock_guard<std::mutex> lock(wait->mutex);
}
