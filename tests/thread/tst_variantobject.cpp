/*
 * Exercises VariantObject from the GUI thread: it starts with a default, sends requests into the
 * SIP thread and takes their answers as its new value. The tests bind a function as the request,
 * call requestValue(), then let settle() carry the work across and the answer back before they
 * compare. The first slot creates the CoreModel, which the later ones rely on. Cases where an
 * object dies early watch its GUI and SIP halves instead, as each is deleted in its own thread.
 */
#include "ThreadTestSupport.h"

#include "base/thread/VariantObject.h"
#include "model/core/CoreModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <memory>

class Trigger : public QObject {
	Q_OBJECT
signals:
	void changed(int value);
};

// Answers, in the SIP thread, each request with the next value of a list.
struct Answers {
	explicit Answers(QVariantList values) : values(std::move(values)) {}
	QVariant next() {
		// Counted even when the list is used up, so a request too many shows in the count.
		++requests;
		// takeFirst() must not be called on an empty list; an invalid QVariant is answered
		// instead.
		return values.isEmpty() ? QVariant() : values.takeFirst();
	}
	QVariantList values; // SIP thread only
	// Atomic because the SIP thread counts while the test's thread reads.
	std::atomic_int requests{0};
};

// Everything queued into the SIP thread has run, and its answers reached this thread.
static bool settle() {
	// The empty job queues behind those already posted, so once it has run they have too. This
	// covers one round trip: a request posted while the events below are processed needs another
	// call.
	if (!runInSipThread([]() {})) return false;
	QCoreApplication::processEvents();
	return true;
}

class TestVariantObject : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		// Creators check for the core first; without one, the object still must not crash.
		QVERIFY(!CoreModel::getInstance());
		LogCapture log;
		VariantObject orphan("orphan", 1);
		QCOMPARE(orphan.getValue(), QVariant(1));
		QCOMPARE(log.matching("No CoreModel").size(), 1);

		// Must come after the orphan check, which needs the absence of a CoreModel.
		QVERIFY(CoreModel::create(QString(), App::getSipThread()));
	}

	void startsWithItsDefault() {
		VariantObject none("none");
		QVERIFY(!none.getValue().isValid());
		QCOMPARE(none.property("value"), QVariant());

		VariantObject named("named", QStringLiteral("alice"));
		QCOMPARE(named.getValue(), QVariant(QStringLiteral("alice")));
		QCOMPARE(named.getSipObject()->thread(), App::getSipThread());

		QSignalSpy spy(&named, &VariantObject::valueChanged);
		// Replacing the default changes the value at once but emits nothing, unlike an answer that
		// differs.
		named.setDefaultValue(QStringLiteral("bob"));
		QCOMPARE(named.getValue(), QVariant(QStringLiteral("bob")));
		QCOMPARE(spy.count(), 0);
	}

	void answersChangeTheValue_data() {
		QTest::addColumn<QVariant>("defaultValue");
		QTest::addColumn<QVariantList>("answers");
		QTest::addColumn<QVariantList>("emitted");
		QTest::newRow("equal to the default") << QVariant("a") << QVariantList{"a"} << QVariantList{};
		QTest::newRow("different") << QVariant("a") << QVariantList{"b"} << QVariantList{"b"};
		QTest::newRow("from no default") << QVariant() << QVariantList{42} << QVariantList{42};
		QTest::newRow("two in order") << QVariant("a") << QVariantList{"b", "c"} << QVariantList{"b", "c"};
		// The first "b" replaces "a" and emits; the second equals the current value, so two
		// requests give one signal.
		QTest::newRow("repeated answer") << QVariant("a") << QVariantList{"b", "b"} << QVariantList{"b"};
	}
	void answersChangeTheValue() {
		QFETCH(QVariant, defaultValue);
		QFETCH(QVariantList, answers);
		QFETCH(QVariantList, emitted);

		VariantObject object("answers", defaultValue);
		// Shared with the bound function, which holds its own copy of the pointer for as long as
		// it is kept.
		auto source = std::make_shared<Answers>(answers);
		object.bindRequest([source]() { return source->next(); });
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		for (int i = 0; i < answers.size(); ++i)
			object.requestValue();
		QVERIFY(settle());

		QCOMPARE(source->requests.load(), int(answers.size()));
		QCOMPARE(spy.count(), emitted.size());
		for (int i = 0; i < emitted.size(); ++i)
			QCOMPARE(spy.at(i).at(0), emitted.at(i));
		QCOMPARE(object.getValue(), emitted.isEmpty() ? defaultValue : emitted.last());
	}

	void typedAnswersArriveAsVariants() {
		VariantObject object("typed", false);
		object.bindRequest([]() { return true; });
		object.requestValue();
		QVERIFY(settle());
		QCOMPARE(object.getValue(), QVariant(true));
	}

	void destroyedBeforeTheAnswer() {
		auto object = std::make_unique<VariantObject>("late", QStringLiteral("default"));
		// The gate keeps the request running in the SIP thread until the object is gone, so its
		// answer is bound to come too late.
		std::atomic_bool gate{false}, answered{false}, guiValueChanged{false};
		std::atomic<QThread *> guiDeletedIn{nullptr}, sipDeletedIn{nullptr};
		object->bindRequest([&gate, &answered]() {
			// Bounds the spin, so that a gate never opened cannot hold the SIP thread for good.
			QDeadlineTimer deadline(10000);
			while (!gate && !deadline.hasExpired())
				QThread::yieldCurrentThread();
			answered = true;
			return QStringLiteral("answer");
		});
		SafeObject *guiObject = object->getGuiObject();
		SafeObject *sipObject = object->getSipObject();
		// A direct connection runs in the emitting thread without waiting for an event loop, so no
		// change could slip by unseen.
		connect(
		    guiObject, &SafeObject::valueChanged, guiObject, [&]() { guiValueChanged = true; }, Qt::DirectConnection);
		// Without a context object the lambda runs in whichever thread destroys the sender, which
		// is what is recorded.
		connect(guiObject, &QObject::destroyed, [&]() { guiDeletedIn = QThread::currentThread(); });
		connect(sipObject, &QObject::destroyed, [&]() { sipDeletedIn = QThread::currentThread(); });
		QSignalSpy spy(object.get(), &VariantObject::valueChanged);

		object->requestValue();
		object.reset();
		gate = true;

		QTRY_VERIFY_WITH_TIMEOUT(guiDeletedIn.load() != nullptr, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(sipDeletedIn.load() != nullptr, 10000);
		QVERIFY(answered);
		QVERIFY(!guiValueChanged);
		QCOMPARE(spy.count(), 0);
		QCOMPARE(guiDeletedIn.load(), qApp->thread());
		QCOMPARE(sipDeletedIn.load(), App::getSipThread());
	}

	// A reply kept past the request and given in a later job of the SIP thread: it arrives while the
	// object lives, and is dropped without harm once the object went.
	void deferredReplies() {
		std::function<void(const QVariant &)> kept; // SIP thread only
		auto object = std::make_unique<VariantObject>("deferred", 0);
		object->bindDeferredRequest([&kept](const auto &reply) { kept = reply; });
		object->requestValue();
		// The request has run and stored its reply without calling it, so the value is still the
		// default 0.
		QVERIFY(settle());
		QCOMPARE(object->getValue(), QVariant(0));
		QVERIFY(runInSipThread([&kept]() { kept(QVariant(7)); }));
		QTRY_COMPARE_WITH_TIMEOUT(object->getValue(), QVariant(7), 10000);

		std::atomic_bool sipDeleted{false};
		connect(object->getSipObject(), &QObject::destroyed, [&]() { sipDeleted = true; });
		object.reset();
		// Waits for the SIP half to go, so that the reply below comes after its end.
		QTRY_VERIFY_WITH_TIMEOUT(sipDeleted.load(), 10000);
		QVERIFY(runInSipThread([&kept]() {
			kept(QVariant(8));
			// Lets go of the stored reply in the thread that stored it.
			kept = nullptr;
		}));
		QVERIFY(settle());
	}

	void refreshOnAsksAgain() {
		auto trigger = std::make_unique<Trigger>();
		trigger->moveToThread(App::getSipThread());
		ThreadSanitizer::markHandOver(trigger.get());

		VariantObject object("refreshed", 0);
		auto source = std::make_shared<Answers>(QVariantList{1, 2});
		object.bindRequest([source]() { return source->next(); });
		// The filter decides whether a signal asks again: 0 fails it and the count stays at 1,
		// while 5 passes and fetches the second answer, 2.
		object.refreshOn(trigger.get(), &Trigger::changed, [](int value) { return value > 0; });
		object.requestValue();
		QVERIFY(settle());
		QCOMPARE(object.getValue(), QVariant(1));

		Trigger *sender = trigger.get();
		QVERIFY(runInSipThread([sender]() { emit sender->changed(0); }));
		QVERIFY(settle());
		QCOMPARE(source->requests.load(), 1);

		QVERIFY(runInSipThread([sender]() { emit sender->changed(5); }));
		QVERIFY(settle()); // the refresh came back here and posted the request again
		QVERIFY(settle());
		QCOMPARE(source->requests.load(), 2);
		QCOMPARE(object.getValue(), QVariant(2));

		// Deleted in the SIP thread, where it has lived since the move; the wait keeps the
		// captured pointer valid meanwhile.
		QVERIFY(runInSipThread([&trigger]() { trigger.reset(); }));
	}
};

ORVIA_THREAD_TEST_MAIN(TestVariantObject)

#include "tst_variantobject.moc"
