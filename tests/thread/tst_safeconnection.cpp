#include "ThreadTestSupport.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/makeQObject_ptr.h"

#include <QPointer>
#include <QSemaphore>
#include <vector>

class CoreObject : public QObject {
	Q_OBJECT
public:
	void onModelValue(int value) { lastModelValue = value; }
	std::atomic_int lastModelValue{0};
signals:
	void lRequest(int value);
};

class ModelObject : public QObject {
	Q_OBJECT
signals:
	void valueChanged(int value);
};

// A second Model type, so that its log lines can be told apart.
class WitnessModel : public QObject {
	Q_OBJECT
};

using Connection = SafeConnection<CoreObject, ModelObject>;

// A Core that cuts its links with its Model in its destructor, as the application's do, and tells
// whether any was left after the cut.
class CuttingCore : public CoreObject {
public:
	~CuttingCore() override {
		if (auto held = connection.toStrongRef()) held->invalidate();
		*linksLeft =
		    QObject::disconnect(model, nullptr, this, nullptr) || QObject::disconnect(this, nullptr, model, nullptr);
	}
	QWeakPointer<Connection> connection;
	ModelObject *model = nullptr;
	bool *linksLeft = nullptr;
};

// The connection's ends, which it shows no one else.
struct SafeConnectionTestAccess {
	static const SafeConnectionEnd<CoreObject> &coreEnd(const Connection &connection) {
		return connection.getCoreEnd();
	}
	static const SafeConnectionEnd<ModelObject> &modelEnd(const Connection &connection) {
		return connection.getModelEnd();
	}
};

static QSharedPointer<CoreObject> makeCore() {
	return QSharedPointer<CoreObject>(new CoreObject(), &QObject::deleteLater);
}

// A Model living in the SIP thread, as the real ones do.
static std::shared_ptr<ModelObject> makeSipModel() {
	auto model = makeQObject_ptr<ModelObject>();
	model->moveToThread(App::getSipThread());
	ThreadSanitizer::markHandOver(model.get());
	return model;
}

static void flushDeferredDeletes() {
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TestSafeConnection : public QObject {
	Q_OBJECT
private slots:
	void lockCounts() {
		LogCapture log;
		auto core = makeCore();
		auto model = makeQObject_ptr<ModelObject>();
		auto connection = Connection::create(core, model);

		QVERIFY(connection->tryLock());
		QCOMPARE(SafeConnectionTestAccess::coreEnd(*connection).getLockCount(), 1);
		QCOMPARE(SafeConnectionTestAccess::modelEnd(*connection).getLockCount(), 1);
		QCOMPARE(SafeConnectionTestAccess::modelEnd(*connection).get(), model.get());
		QVERIFY(connection->tryLock());
		QCOMPARE(SafeConnectionTestAccess::coreEnd(*connection).getLockCount(), 2);
		QCOMPARE(SafeConnectionTestAccess::modelEnd(*connection).getLockCount(), 2);

		connection->unlock();
		connection->unlock();
		QCOMPARE(SafeConnectionTestAccess::coreEnd(*connection).getLockCount(), 0);
		QVERIFY(!SafeConnectionTestAccess::modelEnd(*connection).get());
		QVERIFY(log.messages().isEmpty());

		connection->unlock();
		QCOMPARE(SafeConnectionTestAccess::coreEnd(*connection).getLockCount(), 0);
		QCOMPARE(SafeConnectionTestAccess::modelEnd(*connection).getLockCount(), 0);
		QCOMPARE(log.messages(), (QStringList{"[SafeConnection] too much unlocking on  \"CoreObject\" pointer",
		                                      "[SafeConnection] too much unlocking on  \"ModelObject\" pointer"}));
	}

	void goneEndDropsEveryPost_data() {
		QTest::addColumn<bool>("modelGone");
		QTest::newRow("model gone") << true;
		QTest::newRow("core gone") << false;
	}
	void goneEndDropsEveryPost() {
		QFETCH(bool, modelGone);
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);
		if (modelGone)
			model.reset();
		else
			core.reset();

		LogCapture log;
		QVERIFY(!connection->tryLock());
		QCOMPARE(SafeConnectionTestAccess::coreEnd(*connection).getLockCount(), 0);
		QCOMPARE(SafeConnectionTestAccess::modelEnd(*connection).getLockCount(), 0);

		std::atomic_int runs{0};
		connection->postToModel([&runs]() { ++runs; });
		connection->postToCore([&runs]() { ++runs; });
		// A round trip through the SIP thread: anything queued there before has run.
		QVERIFY(runInSipThread([]() {}));
		QCoreApplication::processEvents();
		QCOMPARE(runs.load(), 0);
		QVERIFY(log.messages().isEmpty());
	}

	void postRunsAtOnceOnlyInTheTargetThread() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);

		bool coreJobRan = false;
		connection->postToCore([&]() { coreJobRan = QThread::currentThread() == qApp->thread(); });
		QVERIFY(coreJobRan);

		// From the other thread a job runs later, in the target's own thread.
		std::atomic_bool nestedModelRanAtOnce{false}, backInCore{false};
		std::atomic<QThread *> modelThread{nullptr};
		connection->postToModel([&, connection]() {
			modelThread = QThread::currentThread();
			bool nested = false;
			connection->postToModel([&nested]() { nested = true; });
			nestedModelRanAtOnce = nested;
			connection->postToCore([&backInCore]() { backInCore = QThread::currentThread() == qApp->thread(); });
		});
		QTRY_VERIFY_WITH_TIMEOUT(backInCore, 10000);
		QCOMPARE(modelThread.load(), App::getSipThread());
		QVERIFY(nestedModelRanAtOnce);
	}

	void jobsRunInPostingOrder() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);

		auto order = std::make_shared<std::vector<int>>(); // touched only in the SIP thread
		std::vector<int> received;
		const int count = 200;
		for (int i = 0; i < count; ++i)
			connection->postToModel([order, i]() { order->push_back(i); });
		connection->postToModel([&received, order, connection]() {
			connection->postToCore([&received, copy = *order]() { received = copy; });
		});
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), size_t(count), 10000);
		for (int i = 0; i < count; ++i)
			QCOMPARE(received[i], i);
	}

	void releasedConnectionLivesUntilItsJobHasRun() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);
		QPointer<QObject> watch(connection.data());

		// Hold the SIP thread so that the job stays queued.
		std::atomic_bool gate{false}, jobRan{false};
		postIn(App::getSipThread()->getContextObject(), [&gate]() {
			QDeadlineTimer deadline(10000);
			while (!gate && !deadline.hasExpired())
				QThread::yieldCurrentThread();
		});
		connection->postToModel([&jobRan]() { jobRan = true; });
		connection.reset();
		flushDeferredDeletes();
		QVERIFY(watch);

		// The locks keep both objects alive too.
		std::weak_ptr<ModelObject> weakModel = model;
		QPointer<CoreObject> weakCore(core.data());
		model.reset();
		core.reset();
		flushDeferredDeletes();
		QVERIFY(weakCore);
		QVERIFY(!weakModel.expired());

		LogCapture log;
		gate = true;
		QTRY_VERIFY_WITH_TIMEOUT(jobRan, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!watch, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!weakCore, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(weakModel.expired(), 10000);
		QVERIFY(log.messages().isEmpty());
	}

	void destroyedWhileLockedReportsAfterOneSecond() {
		LogCapture log;
		{ // Unlocked: nothing to report.
			auto core = makeCore();
			auto model = makeQObject_ptr<ModelObject>();
			Connection::create(core, model);
			flushDeferredDeletes();
		}
		{ // Locked, but both objects go within the second: nothing to report.
			auto core = makeCore();
			auto model = makeQObject_ptr<ModelObject>();
			Connection::create(core, model)->tryLock();
			flushDeferredDeletes();
		}
		flushDeferredDeletes();
		// Locked while something else keeps both objects: both are reported. Its
		// timers start last, so the reports above would already be in.
		auto witnessCore = makeCore();
		auto witnessModel = makeQObject_ptr<WitnessModel>();
		SafeConnection<CoreObject, WitnessModel>::create(witnessCore, witnessModel)->tryLock();
		flushDeferredDeletes();
		QVERIFY(log.messages().isEmpty());

		QTRY_COMPARE_WITH_TIMEOUT(log.messages().size(), 2, 10000);
		QCOMPARE(log.messages(),
		         (QStringList{"[SafeConnection] Destroyed 1s ago but a Model is still in memory. Core: CoreObject "
		                      "Model: WitnessModel",
		                      "[SafeConnection] Destroyed 1s ago but a Core is still in memory. Core: CoreObject "
		                      "Model: WitnessModel"}));
	}

	void connectedSignalsRunInTheEmittingThread() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);

		QThread *coreSignalThread = nullptr;
		connection->connectCoreSignal(&CoreObject::lRequest,
		                              [&coreSignalThread](int) { coreSignalThread = QThread::currentThread(); });
		std::atomic<QThread *> modelSignalThread{nullptr};
		connection->connectModelSignal(&ModelObject::valueChanged,
		                               [&modelSignalThread](int) { modelSignalThread = QThread::currentThread(); });
		connection->connectModelSignal(&ModelObject::valueChanged, &CoreObject::onModelValue);

		emit core->lRequest(1);
		QCOMPARE(coreSignalThread, qApp->thread());
		QVERIFY(runInSipThread([&model]() { emit model->valueChanged(7); }));
		QCOMPARE(modelSignalThread.load(), App::getSipThread());
		QCOMPARE(core->lastModelValue.load(), 7);

		// The other object is the context: its end cuts the signal.
		coreSignalThread = nullptr;
		QPointer<ModelObject> weakModel(model.get());
		model.reset();
		QVERIFY(runInSipThread([]() {})); // its deferred deletion was queued first
		QVERIFY(weakModel.isNull());
		emit core->lRequest(2);
		QVERIFY(!coreSignalThread);
	}

	// A handler that has started in the SIP thread keeps its Core alive, however the GUI
	// thread drops it meanwhile; the deletion follows once the handler returns.
	void modelSignalHandlerHoldsItsCore() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);
		QSemaphore entered, release;
		connection->connectModelSignal(&ModelObject::valueChanged, [&entered, &release](int) {
			entered.release();
			release.tryAcquire(1, 10000); // the test's side fails if it never comes
		});
		QPointer<CoreObject> weakCore(core.get());

		postIn(App::getSipThread()->getContextObject(), [&model]() { emit model->valueChanged(1); });
		QVERIFY(entered.tryAcquire(1, 10000));
		core.reset();
		flushDeferredDeletes();
		QVERIFY(weakCore);
		release.release();
		QTRY_VERIFY(weakCore.isNull());
	}

	// Code that keeps no connection object keeps its links: only the ends' lives cut them.
	void modelSignalLinkOutlivesTheConnection() {
		auto core = makeCore();
		auto model = makeSipModel();
		std::atomic_int runs{0};
		{
			auto connection = Connection::create(core, model);
			connection->connectModelSignal(&ModelObject::valueChanged, [&runs](int) { ++runs; });
			connection->connectModelSignal(&ModelObject::valueChanged, &CoreObject::onModelValue);
		}
		flushDeferredDeletes();
		QVERIFY(runInSipThread([&model]() { emit model->valueChanged(3); }));
		QCOMPARE(runs.load(), 1);
		QCOMPARE(core->lastModelValue.load(), 3);
		// The Core goes first, here, as the application's do before their Models: its links go with it,
		// before this thread hands the Model's deletion to the SIP thread. Gone the other way round, at
		// once, both threads would unhook the same links under Qt's locks, which the sanitizer does not see.
		core.reset();
		flushDeferredDeletes();
	}

	// Where the Core cuts the links as it goes, it can no longer be held: the cut holds the Model alone.
	void coreCutsItsLinksInItsDestructor() {
		auto model = makeSipModel();
		auto *cutting = new CuttingCore();
		QSharedPointer<CoreObject> core(cutting, &QObject::deleteLater);
		auto connection = Connection::create(core, model);
		connection->connectModelSignal(&ModelObject::valueChanged, &CoreObject::onModelValue);
		connection->connectCoreSignal(&CoreObject::lRequest, [](int) {});
		bool linksLeft = true;
		cutting->connection = connection;
		cutting->model = model.get();
		cutting->linksLeft = &linksLeft;
		core.reset();
		flushDeferredDeletes();
		QVERIFY(!linksLeft);
	}

	// A Core let go of but not yet deleted still receives its Model's signals: neither
	// form of handler may run on it.
	void droppedCoreRunsNoModelSignalHandler() {
		auto core = makeCore();
		auto model = makeSipModel();
		auto connection = Connection::create(core, model);
		std::atomic_int runs{0};
		connection->connectModelSignal(&ModelObject::valueChanged, [&runs](int) { ++runs; });
		connection->connectModelSignal(&ModelObject::valueChanged, &CoreObject::onModelValue);
		QPointer<CoreObject> weakCore(core.get());

		core.reset(); // its deletion is queued, and no event is processed until it is checked
		QSemaphore emitted;
		postIn(App::getSipThread()->getContextObject(), [&model, &emitted]() {
			emit model->valueChanged(2);
			emitted.release();
		});
		QVERIFY(emitted.tryAcquire(1, 10000));
		QVERIFY(weakCore);
		QCOMPARE(runs.load(), 0);
		QCOMPARE(weakCore->lastModelValue.load(), 0);
		flushDeferredDeletes();
		QVERIFY(weakCore.isNull());
	}

	// The SIP thread posts to a Core that the GUI thread keeps dropping: a job
	// either finds its Core alive (its lock holds it) or is dropped unrun. How many
	// ran is the race's to decide.
	void postsRaceWithDestruction() {
		auto model = makeSipModel();
		std::atomic_int deadTargets{0};
		QList<QPointer<CoreObject>> cores;
		for (int round = 0; round < 50; ++round) {
			auto core = makeCore();
			cores << core.get();
			auto connection = Connection::create(core, model);
			for (int i = 0; i < 20; ++i)
				postIn(App::getSipThread()->getContextObject(), [connection, &deadTargets]() {
					connection->postToCore([connection, &deadTargets]() {
						if (CoreObject *target = SafeConnectionTestAccess::coreEnd(*connection).get())
							target->setObjectName(QStringLiteral("touched"));
						else
							++deadTargets;
					});
				});
			if (round % 2) QCoreApplication::processEvents();
			core.reset();
			flushDeferredDeletes();
		}
		// Every post of the SIP thread made, then every job it posted here run or dropped.
		QVERIFY(runInSipThread([]() {}));
		QCoreApplication::processEvents();
		flushDeferredDeletes();
		QCOMPARE(deadTargets.load(), 0);
		for (const auto &core : std::as_const(cores))
			QVERIFY(core.isNull());
	}
};

ORVIA_THREAD_TEST_MAIN(TestSafeConnection)
#include "tst_safeconnection.moc"
