// The ways Utils hands work between the GUI thread and the SIP thread.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

bool Utils::postToCoreModel(std::function<void()> work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The handle is released here: a queued job does not keep the core model alive.
	QObject *target = coreModel.get();
	return QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, std::move(work)), Qt::AutoConnection);
}

bool Utils::postToApp(std::function<void()> work) {
	QCoreApplication *app = QCoreApplication::instance();
	if (!app) return false;
	return QMetaObject::invokeMethod(app, ThreadSanitizer::handOver(app, std::move(work)), Qt::AutoConnection);
}

// The wait keeps this thread's events flowing, so the interface stays alive, and gives up after
// `timeoutMs`: a SIP thread that is gone or stuck must not freeze the windows.
bool Utils::postToModelAndWait(std::function<void()> work, int timeoutMs) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) {
		qCWarning(lcApp).noquote() << logLine("No SIP core to ask: request dropped");
		return false;
	}
	if (QThread::currentThread() == coreModel->thread()) {
		work();
		return true;
	}
	auto done = std::make_shared<std::atomic_bool>(false);
	QObject *target = coreModel.get();
	const bool posted = QMetaObject::invokeMethod(target,
	                                              ThreadSanitizer::handOver(target,
	                                                                        [done, work = std::move(work)]() {
		                                                                        work();
		                                                                        done->store(true,
		                                                                                    std::memory_order_release);
	                                                                        }),
	                                              Qt::AutoConnection);
	coreModel.reset();
	if (!posted) return false;

	QDeadlineTimer deadline(timeoutMs);
	QEventLoop loop;
	QTimer poll;
	poll.setInterval(2);
	QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
		if (done->load(std::memory_order_acquire) || deadline.hasExpired()) loop.quit();
	});
	poll.start();
	if (!done->load(std::memory_order_acquire)) loop.exec();
	if (done->load(std::memory_order_acquire)) return true;
	qCWarning(lcApp).noquote() << logLine(QStringLiteral("The SIP thread did not answer within %1 ms").arg(timeoutMs));
	return false;
}
