#pragma once

#include "app/App.h"
#include "base/thread/ObjectJobs.h"
#include "base/thread/Thread.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <memory>

// Records every log message, from any thread, while it lives.
class LogCapture {
public:
	LogCapture() {
		QMutexLocker locker(&sMutex);
		sMessages.clear();
		sPrevious = qInstallMessageHandler(handler);
	}
	~LogCapture() { qInstallMessageHandler(sPrevious); }

	static QStringList messages() {
		QMutexLocker locker(&sMutex);
		return sMessages;
	}
	static QStringList matching(const QString &text) { return messages().filter(text); }

private:
	static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
		{
			QMutexLocker locker(&sMutex);
			sMessages << message;
		}
		if (sPrevious) sPrevious(type, context, message);
	}
	static inline QMutex sMutex;
	static inline QStringList sMessages;
	static inline QtMessageHandler sPrevious = nullptr;
};

// Starts the SIP thread of the application and waits for its context object.
inline bool startSipThread() {
	Thread *thread = App::getSipThread();
	thread->start(QThread::InheritPriority);
	return QTest::qWaitFor([thread]() { return thread->getContextObject() != nullptr; }, 10000);
}

// Queues `job` into the thread of `context`.
template <class Job> void postIn(QObject *context, Job job) {
	ObjectJobs::queue(context, std::move(job));
}

// Runs `job` in the thread of `context` and waits (bounded) until it has run.
template <class Job> bool runIn(QObject *context, Job job) {
	auto done = std::make_shared<std::atomic_bool>(false);
	postIn(context, [done, job = std::move(job)]() mutable {
		job();
		done->store(true, std::memory_order_release);
	});
	return QTest::qWaitFor([done]() { return done->load(std::memory_order_acquire); }, 10000);
}

template <class Job> bool runInSipThread(Job job) {
	return runIn(App::getSipThread()->getContextObject(), std::move(job));
}

// A main for tests of the two threads: a real App with its SIP thread running.
#define ORVIA_THREAD_TEST_MAIN(TestClass)                                                                              \
	int main(int argc, char *argv[]) {                                                                                 \
		App app(argc, argv);                                                                                           \
		if (!startSipThread()) return 1;                                                                               \
		TestClass test;                                                                                                \
		return QTest::qExec(&test, argc, argv);                                                                        \
	}
