#include "ThreadTestSupport.h"

#include "base/thread/BulkDeletion.h"
#include "base/thread/ObjectJobs.h"
#include "base/thread/RequestInThread.h"

#include <QPointer>
#include <QSemaphore>

static const QString kCaller = QStringLiteral("[Caller]: void Caller::run()");

// Before any Qt application exists.
class TestThreadChecksWithoutApp : public QObject {
	Q_OBJECT
private slots:
	void checksPassSilently() {
		LogCapture log;
		QVERIFY(Thread::checkMainThread(kCaller));
		QVERIFY(Thread::checkSipThread(kCaller));
		QVERIFY(!Thread::isInSipThread());
		QVERIFY(log.messages().isEmpty());
	}
};

class TestThread : public QObject {
	Q_OBJECT
private slots:
	void wrongThreadLogsAndReturnsFalse() {
		LogCapture log;
		QVERIFY(!Thread::checkSipThread(kCaller));
		QVERIFY(Thread::checkMainThread(kCaller));
		QVERIFY(!Thread::isInSipThread());
		QCOMPARE(log.messages(), QStringList{"[Thread] Not processing in Vantrope thread from  " + kCaller});

		bool sipCheck = false, mainCheck = true, inSip = false, reachedEnd = false;
		QVERIFY(runInSipThread([&]() {
			sipCheck = Thread::checkSipThread(kCaller);
			mainCheck = Thread::checkMainThread(kCaller);
			inSip = Thread::isInSipThread();
			reachedEnd = true;
		}));
		QVERIFY(sipCheck);
		QVERIFY(!mainCheck);
		QVERIFY(inSip);
		QVERIFY(reachedEnd);
		QCOMPARE(log.messages().last(), "[Thread] Not processing in Main thread from  " + kCaller);
	}

	void contextObjectLivesInTheThread() {
		Thread notStarted;
		QVERIFY(!notStarted.getContextObject());

		QObject *context = App::getSipThread()->getContextObject();
		QVERIFY(context);
		QCOMPARE(context->thread(), App::getSipThread());
	}

	// Start returns once the context object exists, signalled by the thread; stop waits a bounded
	// time and says so when a stuck thread outlasts it.
	void startAndStopAreBounded() {
		Thread thread;
		QVERIFY(thread.startAndWaitForContext(10000));
		QObject *context = thread.getContextObject();
		QVERIFY(context);
		QCOMPARE(context->thread(), &thread);

		auto started = std::make_shared<QSemaphore>();
		auto held = std::make_shared<QSemaphore>();
		postIn(context, [started, held]() {
			started->release();
			held->acquire();
		});
		QVERIFY(started->tryAcquire(1, 10000));
		LogCapture log;
		QVERIFY(!thread.stop(100));
		QCOMPARE(log.matching("[Thread] Still running"),
		         QStringList{"[Thread] Still running 100 ms after it was asked to end"});
		QVERIFY(thread.isRunning());
		held->release();
		QVERIFY(thread.stop(10000));
		QVERIFY(thread.isFinished());
	}

	void positiveExitReentersTheLoop() {
		Thread thread;
		thread.start();
		QVERIFY(QTest::qWaitFor([&]() { return thread.getContextObject() != nullptr; }, 10000));
		QObject *context = thread.getContextObject();

		thread.exit(1);
		// Only a loop entered again can run this.
		QVERIFY(runIn(context, []() {}));
		QVERIFY(thread.isRunning());
		QCOMPARE(thread.getContextObject(), context);

		thread.exit(0);
		QVERIFY(thread.wait(10000));
		QVERIFY(thread.isFinished());
	}

	void contextObjectGoesWithTheThread() {
		std::atomic_bool destroyed{false};
		{
			Thread thread;
			thread.start();
			QVERIFY(QTest::qWaitFor([&]() { return thread.getContextObject() != nullptr; }, 10000));
			connect(thread.getContextObject(), &QObject::destroyed, [&]() { destroyed = true; });
			thread.exit(0);
			QVERIFY(thread.wait(10000));
		}
		QVERIFY(destroyed);
	}

	// The thread's end is ordered both ways for the sanitizer: its teardown sees what the caller of
	// stop() did before, and the caller, once stop() returned, what the teardown did.
	void stopOrdersTheTeardown() {
		Thread thread;
		QVERIFY(thread.startAndWaitForContext(10000));
		int written = 0;
		int seen = 0;
		connect(
		    &thread, &QThread::finished, &thread,
		    [&]() {
			    seen = written;
			    written = 2;
		    },
		    Qt::DirectConnection);
		written = 1;
		QVERIFY(thread.stop(10000));
		QCOMPARE(seen, 1);
		QCOMPARE(written, 2);
	}

	// A request runs in the other thread and its answer comes back to the caller in this thread,
	// nothing waiting meanwhile; the answer for a caller gone by then is dropped.
	void requestsAnswerInTheCallersThread() {
		QObject *sip = App::getSipThread()->getContextObject();
		QObject caller;
		std::atomic<QThread *> ranIn{nullptr};
		QThread *answeredIn = nullptr;
		int answer = 0;
		QVERIFY(requestInThread(
		    sip, &caller,
		    [&ranIn]() {
			    ranIn = QThread::currentThread();
			    return 42;
		    },
		    [&](QObject *to, int result) {
			    QCOMPARE(to, &caller);
			    answeredIn = QThread::currentThread();
			    answer = result;
		    }));
		QCOMPARE(answer, 0);
		QVERIFY(QTest::qWaitFor([&]() { return answer != 0; }, 10000));
		QCOMPARE(ranIn.load(), App::getSipThread());
		QCOMPARE(answeredIn, QThread::currentThread());
		QCOMPARE(answer, 42);

		// The caller goes while the work runs: the work still runs, its answer is dropped.
		auto gate = std::make_shared<QSemaphore>();
		auto ran = std::make_shared<std::atomic_bool>(false);
		auto *leaving = new QObject();
		bool answered = false;
		requestInThread(
		    sip, leaving,
		    [gate, ran]() {
			    gate->acquire();
			    *ran = true;
		    },
		    [&answered](QObject *) { answered = true; });
		delete leaving;
		gate->release();
		// A later answer arrives after the dropped one would have.
		bool later = false;
		requestInThread(
		    sip, &caller, []() {}, [&later](QObject *) { later = true; });
		QVERIFY(QTest::qWaitFor([&]() { return later; }, 10000));
		QVERIFY(*ran);
		QVERIFY(!answered);

		QVERIFY(!requestInThread(
		    nullptr, &caller, []() {}, [](QObject *) {}));
		QVERIFY(!requestInThread(
		    sip, static_cast<QObject *>(nullptr), []() {}, [](QObject *) {}));
	}

	// An object's job runs in the object's thread: at once when posted there, once the event under way
	// has ended when queued there, and queued there from another thread. One that arrives after its
	// object has gone is dropped, unrun.
	void objectJobsRunInTheirObjectsThreadWhileItLives() {
		QObject here;
		QStringList order;
		QVERIFY(ObjectJobs::post(&here, [&order]() { order << "posted"; }));
		QVERIFY(ObjectJobs::queue(&here, [&order]() { order << "queued"; }));
		order << "returned";
		QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"posted", "returned", "queued"}), 5000);

		std::atomic<QThread *> ranIn{nullptr};
		QVERIFY(ObjectJobs::post(App::getSipThread()->getContextObject(),
		                         [&ranIn]() { ranIn = QThread::currentThread(); }));
		QTRY_COMPARE_WITH_TIMEOUT(ranIn.load(), App::getSipThread(), 5000);

		bool dropped = true, later = false;
		auto *leaving = new QObject();
		QVERIFY(ObjectJobs::queue(leaving, [&dropped]() { dropped = false; }));
		delete leaving;
		ObjectJobs::queue(&here, [&later]() { later = true; });
		QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
		QVERIFY(dropped);
		QVERIFY(!ObjectJobs::post(nullptr, []() {}));
	}

	// A burst let go in its own thread goes in one deferred deletion, in order, never at once; one let go
	// elsewhere goes in its own thread; one deleted by its parent meanwhile is skipped.
	void bulkDeletionIsDeferredOrderedAndThreadSafe() {
		QStringList deleted;
		auto track = [&deleted](QObject *object, const QString &name) {
			object->setObjectName(name);
			connect(object, &QObject::destroyed, [&deleted, name]() { deleted << name; });
		};
		auto *parent = new QObject();
		QObject *first = new QObject(), *child = new QObject(parent), *last = new QObject();
		track(first, "first");
		track(child, "child");
		track(last, "last");
		QObject *elsewhere = nullptr;
		QVERIFY(runInSipThread([&]() { elsewhere = new QObject(); }));
		std::atomic<QThread *> deletedIn{nullptr};
		connect(
		    elsewhere, &QObject::destroyed, elsewhere, [&deletedIn]() { deletedIn = QThread::currentThread(); },
		    Qt::DirectConnection);

		deleteLaterInBulk(first);
		deleteLaterInBulk(child);
		deleteLaterInBulk(last);
		deleteLaterInBulk(elsewhere);
		QVERIFY(deleted.isEmpty());
		delete parent;
		QCOMPARE(deleted, QStringList{"child"});
		QTRY_COMPARE_WITH_TIMEOUT(deleted, (QStringList{"child", "first", "last"}), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(deletedIn.load() != nullptr, 5000);
		QCOMPARE(deletedIn.load(), App::getSipThread());
	}
};

int main(int argc, char *argv[]) {
	int failures = 0;
	{
		TestThreadChecksWithoutApp test;
		failures += QTest::qExec(&test, argc, argv);
	}
	App app(argc, argv);
	if (!startSipThread()) return 1;
	TestThread test;
	failures += QTest::qExec(&test, argc, argv);
	return failures;
}

#include "tst_thread.moc"
