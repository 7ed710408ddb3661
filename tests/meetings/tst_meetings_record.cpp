// The meeting record as the meeting form edits it, and its road to the test conference server
// through an account registered at kamailio, all on the loopback.
#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/FocusProcess.h"
#include "../vantrope/Kamailio.h"

#include "core/chat/ChatMessageContentCore.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoCoreBridge.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/conference/ConferenceInfoListBridge.h"
#include "core/conference/ConferenceInfoProxy.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/conference/ConferenceSchedulerModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Content.h"
#include "vantrope/ParticipantInfo.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/conference/MeetingBook.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QJSEngine>
#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <atomic>

using namespace accountfixture;
using RecordSchedulerState = VantropeEnums::ConferenceSchedulerState;

namespace {
// No zone is given, so this is nine o'clock on the machine's own clock. Tests can add seconds to
// it and also expect "09h" in the text, wherever they run.
const QDateTime kNine(QDate(2026, 3, 3), QTime(9, 0));

// Keeps the record's order and any duplicates, so comparing the result checks order and count as
// well as membership.
QStringList addresses(const ConferenceInfoCore &record) {
	QStringList list;
	for (const auto &entry : record.getParticipants())
		list.append(entry.toMap()["address"].toString());
	return list;
}

// A row of a list filled by hand.
QSharedPointer<QObject> listedMeeting(const QString &subject, const QDateTime &start, int duration) {
	// The deleter is deleteLater, not a plain delete: whichever thread drops the last reference,
	// the record is destroyed by the event loop of the thread it belongs to.
	auto record = QSharedPointer<ConferenceInfoCore>(new ConferenceInfoCore(nullptr), &QObject::deleteLater);
	record->setSubject(subject);
	// The start goes in before the duration. Setting an invalid start puts the duration back to
	// 60, so the other order could lose the value given here.
	record->setDateTime(start);
	record->setDuration(duration);
	return record.objectCast<QObject>();
}

// The subjects of a meeting proxy's rows, "today" for today's row.
QStringList subjectsOf(const QAbstractItemModel &model) {
	// Reads through data() as a view would, so it sees the proxy's sorting and filtering. A row
	// whose handle has no record is the placeholder for today.
	QStringList subjects;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *gui = model.data(model.index(row, 0)).value<ConferenceInfoGui *>();
		subjects << (gui->getCore() ? gui->getCore()->getSubject() : QString("today"));
	}
	return subjects;
}

// Counts the meetings announced to the whole program.
struct Announcements {
	// Shared with the lambda below, which holds its own reference: a call still running in another
	// thread while this struct goes away increments a live counter.
	std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
	QMetaObject::Connection connection;
	Announcements() {
		// The direct connection runs the lambda in the thread that emits, before the emit returns,
		// so the counter has to be atomic and no event loop of the test is needed for it to move.
		connection = QObject::connect(
		    CoreModel::getInstance().get(), &CoreModel::conferenceInfoReceived, CoreModel::getInstance().get(),
		    [count = count](const auto &, const auto &) { ++*count; }, Qt::DirectConnection);
	}
	// The context object is the CoreModel, which lives on after the test, so nothing would end
	// this connection by itself.
	~Announcements() { QObject::disconnect(connection); }
};

// The desktop's handler is called in the thread that exports: the SIP thread.
class UrlCatcher : public QObject {
	Q_OBJECT
public:
	// Returns a copy made under the lock, so the caller can look at it while open() appends from
	// the other thread.
	QList<QUrl> opened() {
		QMutexLocker locker(&mMutex);
		return mOpened;
	}
public slots:
	// Has to be a slot taking a QUrl: QDesktopServices finds the handler by its name at run time.
	void open(const QUrl &url) {
		QMutexLocker locker(&mMutex);
		mOpened.append(url);
	}

private:
	// Guards mOpened, which the exporting thread writes and the test thread polls.
	QMutex mMutex;
	QList<QUrl> mOpened;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, and several depend on it.
// newMeetingIsCreatedAndAnnouncedOnce stores the meeting kept in mSaved,
// existingMeetingIsUpdatedThenReloaded renames it to "Review, moved", and the invitation and list
// tests look for it under that name. listRebuildsWithTodaysRow makes mList and deletes that
// meeting at its end, and listIsEmptyWhileOffline is the last to use mList. Moving or running one
// of these alone makes its QVERIFY on the shared member fail.
class TestMeetingRecord : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void newMeetingStartsNowForAnHour();
	void startEndAndDurationFollowEachOther_data();
	void startEndAndDurationFollowEachOther();
	void datesCompareAsInstants();
	void participantsAreKeptByExactAddress();
	void dateTextAndAllDay_data();
	void dateTextAndAllDay();
	void timeZoneIsCopiedNotKept();
	void copiesShareTheZoneButNoModel();
	void endedIsComputedFromStartAndDuration();
	void writingIntoTheModelAppliesTheZone();
	void savingWithoutARegisteredAccountFails();
	void newMeetingIsCreatedAndAnnouncedOnce();
	void existingMeetingIsUpdatedThenReloaded();
	void meetingOfAnotherOrganizerIsOnlyDeletedHere();
	void exportWritesTheCalendarFile();
	void invitationShowsTheStoredMeeting();
	void listSelectsTheAccountsMeetings();
	void listRebuildsWithTodaysRow();
	void listedRecordIsWiredWhenShownOrUsed();
	void listMergesRequestsDuringARebuild();
	void listIsEmptyWhileOffline();
	void proxyOrdersAndFilters();
	void proxyHidesPastDaysByTheLocalDay();
	void proxyMovesARowWhoseStartChanged_data();
	void proxyMovesARowWhoseStartChanged();
	void proxySharesTheListAndFindsToday();
	void sections_data();
	void sections();

private:
	QString identityAddress() const;
	// Declared before mProxy and therefore destroyed after it: the proxy is started in a directory
	// below this one.
	QTemporaryDir mDir;
	Focus mFocus;
	testpeers::Kamailio mProxy;
	// Belongs to the SIP thread. The test thread just holds the pointer and copies it into the
	// lambdas it sends there.
	std::shared_ptr<vantrope::Account> mAlice;
	QSharedPointer<ConferenceInfoList> mList;
	// The record itself outlives its handle and even its meeting: once the list test has deleted
	// the stored meeting, this still points to a record.
	QSharedPointer<ConferenceInfoCore> mSaved;
};

void TestMeetingRecord::initTestCase() {
	// The expected texts hold English day and month names, such as "Tue 3 Mar" and "October", so
	// the locale must not come from the machine.
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	readHandlesAsText<ConferenceInfoGui>(
	    [](ConferenceInfoGui &gui) { return gui.getCore() ? gui.getCore()->getSubject() : QString("today"); });
	QVERIFY(mDir.isValid());
	QVERIFY(mFocus.start());
	const QString failure = mProxy.start(mDir.path() + "/kamailio");
	// An empty text means the proxy is up; otherwise the text is the reason, and it becomes the
	// test's message.
	QVERIFY2(failure.isEmpty(), qPrintable(failure));
	const QString registrar = mProxy.uri("udp");
	const QString factory = mFocus.factory();
	// Everything about the account is built in the SIP thread. The credentials go in before the
	// account, so they are already there when registration starts, and the account becomes the
	// default one, which the meeting tests count on.
	mAlice = fromSipThread([registrar, factory]() {
		const auto library = vantrope::Factory::get();
		core()->addAuthInfo(library->createAuthInfo("alice", "", testpeers::Kamailio::password("alice").toStdString(),
		                                            "", "", "127.0.0.1"));
		auto params = core()->createAccountParams();
		params->setIdentityAddress(library->createAddress("sip:alice@127.0.0.1"));
		params->setServerAddress(library->createAddress(registrar.toStdString()));
		params->setAudioVideoConferenceFactoryAddress(library->createAddress(factory.toStdString()));
		params->enableRegister(true);
		auto account = core()->createAccount(params);
		// Null is the failure value here, caught by the QVERIFY after the call.
		if (core()->addAccount(account) != 0) return std::shared_ptr<vantrope::Account>();
		core()->setDefaultAccount(account);
		return account;
	});
	QVERIFY(mAlice);
	// Registration ends some time after addAccount has returned. Each poll asks for the state in
	// the SIP thread, while qWaitFor keeps this thread's events running in between, for ten
	// seconds at most.
	QVERIFY(QTest::qWaitFor(
	    [this]() {
		    return fromSipThread(
		        [account = mAlice]() { return account->getState() == vantrope::RegistrationState::Ok; });
	    },
	    10000));
}

// The address that records carry as organizer and that the list matches meetings against. clean()
// strips the address in place, so it is applied to a clone and the account's own identity stays
// whole.
QString TestMeetingRecord::identityAddress() const {
	return fromSipThread([account = mAlice]() {
		auto clean = account->getParams()->getIdentityAddress()->clone();
		clean->clean();
		return QString::fromStdString(clean->asStringUriOnly());
	});
}

void TestMeetingRecord::newMeetingStartsNowForAnHour() {
	const QDateTime before = QDateTime::currentDateTime();
	ConferenceInfoGui gui;
	ConferenceInfoCore &record = *gui.getCore();
	// The record reads the clock itself, so its start can't be known exactly; it must fall between
	// a reading taken before and one taken after.
	QVERIFY(record.getDateTime() >= before && record.getDateTime() <= QDateTime::currentDateTime());
	QCOMPARE(record.getDuration(), 60);
	QCOMPARE(record.getEndDateTime(), record.getDateTime().addSecs(3600));
	QVERIFY(record.isScheduled());
	QVERIFY(!record.isEnded());
	// Without a model the record counts as New, and saving it means a creation rather than an
	// update.
	QVERIFY(!record.getHaveModel());
	QCOMPARE(record.getConferenceInfoState(), VantropeEnums::ConferenceInfoState::New);
	QCOMPARE(record.getConferenceSchedulerState(), RecordSchedulerState::Idle);
	QVERIFY(record.thread() == qApp->thread());
	// The organizer comes back from the SIP thread: the account's identity, bare, which invitees
	// see in the invitations' From.
	QTRY_COMPARE(record.getOrganizerAddress(), identityAddress());
	// Nothing to act on without a model.
	emit record.lCancelCreation();
	emit record.lDeleteConferenceInfo();
	settle();
	QVERIFY(!record.getHaveModel());
}

void TestMeetingRecord::startEndAndDurationFollowEachOther_data() {
	QTest::addColumn<QDateTime>("end");
	QTest::addColumn<int>("duration");
	QTest::addColumn<QDateTime>("storedEnd");
	QTest::newRow("ninety minutes") << kNine.addSecs(5400) << 90 << kNine.addSecs(5400);
	// The duration is an int of minutes, and the end is worked out again from it: 90 seconds give
	// 1 minute, so the end reads back as 09:01:00, not 09:01:30.
	QTest::newRow("whole minutes only") << kNine.addSecs(90) << 1 << kNine.addSecs(60);
	// An end before the start is accepted and gives a negative duration. The division drops the
	// fraction towards zero: -90 seconds are -1 minute, not -2, and the end reads back as
	// 08:59:00.
	QTest::newRow("before the start") << kNine.addSecs(-90) << -1 << kNine.addSecs(-60);
}

void TestMeetingRecord::startEndAndDurationFollowEachOther() {
	QFETCH(QDateTime, end);
	QFETCH(int, duration);
	QFETCH(QDateTime, storedEnd);
	ConferenceInfoCore record(nullptr);
	record.setDateTime(kNine);
	record.setEndDateTime(end);
	QCOMPARE(record.getDuration(), duration);
	// Read by property name, the way QML reaches it, so the property's declaration is checked
	// along with the getter.
	QCOMPARE(record.property("endDateTime").toDateTime(), storedEnd);

	// A new duration moves the end and leaves the start alone: 45 minutes from nine is 09:45.
	record.setDuration(45);
	QCOMPARE(record.getEndDateTime(), kNine.addSecs(45 * 60));
	QVERIFY(record.isScheduled());
	// Clearing the start does three things at once: the duration returns to its default of 60, the
	// record is no longer scheduled, and there is no end left to compute.
	record.setDateTime(QDateTime());
	QCOMPARE(record.getDuration(), 60);
	QVERIFY(!record.isScheduled());
	QVERIFY(!record.getEndDateTime().isValid());
}

void TestMeetingRecord::datesCompareAsInstants() {
	ConferenceInfoCore record(nullptr);
	record.setDateTime(kNine);
	QSignalSpy changed(&record, &ConferenceInfoCore::dateTimeChanged);
	// The same moment on a clock five hours ahead of UTC. QDateTime's equality compares instants
	// and ignores the zone, so the setter sees no change and emits nothing.
	const QDateTime sameInstant = kNine.toTimeZone(QTimeZone(5 * 3600));
	record.setDateTime(sameInstant);
	QCOMPARE(changed.count(), 0);
	record.setDateTime(sameInstant.addSecs(60));
	QCOMPARE(changed.count(), 1);
	// The zone given is kept.
	QCOMPARE(record.getDateTime().timeZone(), QTimeZone(5 * 3600));
}

void TestMeetingRecord::participantsAreKeptByExactAddress() {
	ConferenceInfoCore record(nullptr);
	QSignalSpy changed(&record, &ConferenceInfoCore::participantsChanged);
	// A repeated address within one call is dropped, and the whole batch gives a single change
	// signal.
	record.addParticipants({"sip:a@x", "sip:b@x", "sip:a@x"});
	QCOMPARE(addresses(record), QStringList({"sip:a@x", "sip:b@x"}));
	QCOMPARE(changed.count(), 1);
	// Adding what is already there or removing what is not leaves the list as it was, so the
	// signal count stays at 1.
	record.addParticipants({"sip:b@x"});
	record.addParticipant("sip:a@x");
	record.removeParticipant(QString("sip:nobody@x"));
	QCOMPARE(changed.count(), 1);
	// Addresses are compared as plain text, case included, so this one is a third participant. It
	// gets the Listener role because none was given.
	record.addParticipant("sip:A@x");
	QCOMPARE(record.getParticipantCount(), 3);
	QCOMPARE(record.getParticipants()[2].toMap()["role"].toInt(), int(VantropeEnums::ParticipantRole::Listener));
	QCOMPARE(record.getParticipantIndex("sip:b@x"), 1);
	QCOMPARE(record.getParticipantIndex("sip:B@x"), -1);
	// Out of range on either side, the getter answers with an empty string: -1 is below the first
	// index and 3 is one past the last.
	QCOMPARE(record.getParticipantAddressAt(-1), QString());
	QCOMPARE(record.getParticipantAddressAt(3), QString());
	record.removeParticipant(0);
	QCOMPARE(addresses(record), QStringList({"sip:b@x", "sip:A@x"}));
	// An index past the end is ignored without a signal. The count of 3 comes from the first
	// batch, the added "sip:A@x" and the removal at index 0.
	record.removeParticipant(7);
	QCOMPARE(changed.count(), 3);

	// Unlike addParticipants, a reset takes the list exactly as given, duplicates included.
	record.resetParticipants({"sip:c@x", "sip:c@x"});
	QCOMPARE(addresses(record), QStringList({"sip:c@x", "sip:c@x"}));
	record.resetParticipants({});
	QCOMPARE(record.getParticipantCount(), 0);
	record.clearParticipants();
	// The two resets and the clear signal even when nothing changes, as when the list being
	// cleared is already empty: 3 before, plus 3.
	QCOMPARE(changed.count(), 6);
}

void TestMeetingRecord::dateTextAndAllDay_data() {
	QTest::addColumn<QDateTime>("start");
	QTest::addColumn<QDateTime>("end");
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("allDay");
	const QDate day(2026, 3, 3);
	// The text shows whole hours and drops the minutes, and the end's date appears just when it
	// differs from the start's.
	QTest::newRow("one day") << kNine << kNine.addSecs(3600) << QString("Tue 3 Mar - 09h - 10h") << false;
	QTest::newRow("into the next day") << QDateTime(day, QTime(22, 0)) << QDateTime(day.addDays(1), QTime(1, 0))
	                                   << QString("Tue 3 Mar - 22h - Wed 4 Mar - 01h") << false;
	// All day means from 00:00 to 23:59. The end is stored as a duration of 1439 minutes, which
	// brings back 23:59 exactly; its minutes don't show in the text.
	QTest::newRow("whole day") << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59))
	                           << QString("Tue 3 Mar - 00h - 23h") << true;
	// The last day may be a later one: two days and 1439 minutes make 4319 minutes, still ending
	// at 23:59.
	QTest::newRow("whole days") << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(2), QTime(23, 59))
	                            << QString("Tue 3 Mar - 00h - Thu 5 Mar - 23h") << true;
	// Ending at 00:00 covers the same day but doesn't count as all day, and the text then names
	// the next day.
	QTest::newRow("to midnight") << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0))
	                             << QString("Tue 3 Mar - 00h - Wed 4 Mar - 00h") << false;
	// The text is the same as for the whole day, since minutes are dropped, but the start at 00:01
	// already rules out all day.
	QTest::newRow("a minute late") << QDateTime(day, QTime(0, 1)) << QDateTime(day, QTime(23, 59))
	                               << QString("Tue 3 Mar - 00h - 23h") << false;
}

void TestMeetingRecord::dateTextAndAllDay() {
	QFETCH(QDateTime, start);
	QFETCH(QDateTime, end);
	QFETCH(QString, text);
	QFETCH(bool, allDay);
	ConferenceInfoCore record(nullptr);
	record.setDateTime(start);
	// The end comes after the start because it is stored as a distance from it; set first, it
	// would be measured from whatever start the record had.
	record.setEndDateTime(end);
	QCOMPARE(record.getStartEndDateString(), text);
	QCOMPARE(record.isAllDayConf(), allDay);
}

void TestMeetingRecord::timeZoneIsCopiedNotKept() {
	ConferenceInfoCore record(nullptr);
	TimeZoneModel *held = record.getTimeZoneModel();
	QSignalSpy changed(&record, &ConferenceInfoCore::timeZoneModelChanged);
	// Another object holding the zone the record already has: zones are compared by value, not by
	// pointer, so neither this nor a null one replaces the model held.
	TimeZoneModel same(QTimeZone::systemTimeZone());
	record.setTimeZoneModel(&same);
	record.setTimeZoneModel(nullptr);
	QCOMPARE(changed.count(), 0);
	QCOMPARE(record.getTimeZoneModel(), held);

	// Must differ from the machine's zone, or the setter would see no change and the signal count
	// below would stay at 0.
	const QTimeZone other(QTimeZone::systemTimeZoneId() == "Asia/Tokyo" ? "Europe/Paris" : "Asia/Tokyo");
	TimeZoneModel given(other);
	record.setTimeZoneModel(&given);
	QCOMPARE(changed.count(), 1);
	// The record makes a TimeZoneModel of its own. The one given lives on this function's stack,
	// so keeping the pointer would leave it dangling.
	QVERIFY(record.getTimeZoneModel() != &given);
	QCOMPARE(record.getTimeZoneModel()->getTimeZone(), other);
}

void TestMeetingRecord::copiesShareTheZoneButNoModel() {
	// Created in the SIP thread, where the library's objects are used, yet the record belongs to
	// the main thread afterwards, as the first check shows.
	auto existing = fromSipThread([]() {
		auto info = std::make_shared<vantrope::ConferenceInfo>();
		info->setSubject("Planning");
		return ConferenceInfoCore::create(info);
	});
	QVERIFY(existing->thread() == qApp->thread());
	QVERIFY(existing->getModel());
	// The copy knows that the meeting exists, through getHaveModel, but getModel gives null, so it
	// has no way to act on the meeting. The zone is the same object as the original's, not a
	// second one.
	const ConferenceInfoCore copy(*existing);
	QVERIFY(copy.getHaveModel());
	QVERIFY(!copy.getModel());
	QCOMPARE(copy.getSubject(), QString("Planning"));
	QCOMPARE(copy.getTimeZoneModel(), existing->getTimeZoneModel());
	QCOMPARE(copy.getConferenceSchedulerState(), RecordSchedulerState::Idle);
}

void TestMeetingRecord::endedIsComputedFromStartAndDuration() {
	ConferenceInfoCore record(nullptr);
	// Started an hour ago: with 30 minutes it ended half an hour ago, with 90 it still has half an
	// hour to run.
	record.setDateTime(QDateTime::currentDateTime().addSecs(-3600));
	record.setDuration(30);
	QVERIFY(record.computeIsEnded());
	record.setDuration(90);
	QVERIFY(!record.computeIsEnded());
	// A record with no valid start counts as ended.
	record.setDateTime(QDateTime());
	QVERIFY(record.computeIsEnded());
}

void TestMeetingRecord::writingIntoTheModelAppliesTheZone() {
	ConferenceInfoCore record(nullptr);
	// Ten o'clock in the machine's zone. With the zone chosen below, the model must receive ten
	// o'clock at UTC+2, which is 08:00 UTC: the clock reading is kept and the instant moves.
	record.setDateTime(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
	TimeZoneModel plusTwo(QTimeZone(2 * 3600));
	record.setTimeZoneModel(&plusTwo);
	// The blank entry stands for an unfilled line; it must not reach the model, hence the single
	// participant expected.
	record.resetParticipants({"sip:carol@127.0.0.1", ""});
	record.setOrganizerAddress("sip:zoe@127.0.0.9");
	// Plain values to carry out of the SIP thread, because the model made there is gone when the
	// lambda returns.
	struct Written {
		QDateTime start;
		int participants = 0;
		QString organizer;
	};
	auto written = [](const ConferenceInfoCore &record) {
		// The snapshot is taken while the capture is evaluated, in the calling thread that owns
		// the record. The SIP thread then works on the copy and never touches the record.
		return fromSipThread([snapshot = record.snapshot()]() {
			auto model = makeQObject_ptr<ConferenceInfoModel>(std::make_shared<vantrope::ConferenceInfo>());
			// A bridge of no record: the writing reads nothing but the snapshot.
			const ConferenceInfoCoreBridge bridge{
			    ConferenceInfoCoreBridge::Road(QWeakPointer<ConferenceInfoCoreBridge::Connection>())};
			bridge.writeIntoModel(snapshot, *model);
			return Written{model->getDateTime(), int(model->getParticipantInfos().size()),
			               model->getOrganizerAddress()};
		});
	};
	const Written first = written(record);
	QCOMPARE(first.start, QDateTime(QDate(2026, 6, 1), QTime(10, 0), QTimeZone(2 * 3600)));
	QCOMPARE(first.participants, 1);
	QCOMPARE(first.organizer, QString("sip:zoe@127.0.0.9"));
	// The record itself keeps its start.
	QCOMPARE(record.getDateTime().timeSpec(), Qt::LocalTime);
	// Being scheduled decides whether a start is written at all: the model gets an invalid one
	// although a date was set on the record.
	record.setIsScheduled(false);
	QVERIFY(!written(record).start.isValid());
}

void TestMeetingRecord::savingWithoutARegisteredAccountFails() {
	// With this account as the default one, the save has no registered account to go through,
	// though alice is still registered.
	auto unregistered = fromSipThread([]() {
		auto account = addAccount({"sip:dave@127.0.0.1"});
		core()->setDefaultAccount(account);
		return account;
	});
	QVERIFY(unregistered);
	ConferenceInfoGui gui;
	ConferenceInfoCore &record = *gui.getCore();
	QSignalSpy failed(&record, &ConferenceInfoCore::saveFailed);
	QSignalSpy saved(&record, &ConferenceInfoCore::dataSaved);
	record.setSubject("Refused");
	record.save();
	QVERIFY(failed.wait(10000));
	QCOMPARE(saved.count(), 0);
	// The failed save leaves no model behind, so the record still counts as new.
	QVERIFY(!record.getHaveModel());
	// Later tests need alice as the default account. She is put back before the other account is
	// removed, so the default never points at a removed one.
	inSipThread([unregistered, alice = mAlice]() {
		core()->setDefaultAccount(alice);
		core()->removeAccount(unregistered);
	});
}

void TestMeetingRecord::newMeetingIsCreatedAndAnnouncedOnce() {
	Announcements announced;
	// On the heap so that it can be deleted halfway through the test: mSaved shares the record and
	// must keep it alive without its handle.
	auto gui = new ConferenceInfoGui();
	mSaved = gui->getSharedCore();
	ConferenceInfoCore &record = *mSaved;
	record.setSubject("Review");
	record.setDateTime(QDateTime::currentDateTime().addDays(1));
	record.addParticipant("sip:carol@127.0.0.1");
	record.enableInvite(false);
	QSignalSpy failed(&record, &ConferenceInfoCore::saveFailed);
	bool hadModel = false;
	int saved = 0;
	// By the time dataSaved is heard, the record must already have its model, so the flag is read
	// inside the slot and not after the wait, when it might have come later.
	connect(&record, &ConferenceInfoCore::dataSaved, this, [&]() {
		hadModel = record.getHaveModel();
		++saved;
	});
	QList<RecordSchedulerState> states;
	// Collects each state as it is announced: polling from outside could miss the short-lived
	// AllocationPending and see nothing but Ready.
	connect(&record, &ConferenceInfoCore::conferenceSchedulerStateChanged, this,
	        [&]() { states.append(record.getConferenceSchedulerState()); });
	record.save();
	QTRY_COMPARE_WITH_TIMEOUT(record.getConferenceSchedulerState(), RecordSchedulerState::Ready, 10000);
	// Ready and dataSaved are separate signals and may arrive in either order, so this one is
	// waited for too.
	QTRY_COMPARE(saved, 1);
	QVERIFY(hadModel);
	QCOMPARE(failed.count(), 0);
	QCOMPARE(states.first(), RecordSchedulerState::AllocationPending);
	QCOMPARE(announced.count->load(), 1);
	delete gui;

	struct Stored {
		bool text = false;
		vantrope::Conference::SecurityLevel level{};
		QString organizer;
		QString subject;
		bool found = false;
	};
	// getModel() is called here, in the record's thread, while everything asked of the model
	// happens in the SIP thread. The results come back together as plain values.
	const Stored stored = fromSipThread([model = record.getModel()]() {
		auto info = model->getConferenceInfo();
		return Stored{info->getCapability(int(vantrope::StreamType::Text)), info->getSecurityLevel(),
		              model->getOrganizerAddress(), model->getSubject(),
		              core()->findConferenceInformationFromUri(info->getUri()) != nullptr};
	});
	QVERIFY(stored.text);
	QCOMPARE(stored.level, vantrope::Conference::SecurityLevel::PointToPoint);
	QCOMPARE(stored.organizer, identityAddress());
	QCOMPARE(record.getOrganizerAddress(), identityAddress());
	QCOMPARE(stored.subject, QString("Review"));
	QVERIFY(stored.found);
	saved = 0;
	// The lambdas capture locals of this function by reference, but mSaved lives on. Left
	// connected, the save in the next test would write into variables that no longer exist.
	disconnect(&record, nullptr, this, nullptr);

	// With end-to-end meetings asked for, the next one is end to end.
	inSipThread([]() { SettingsModel::getInstance()->setCreateEndToEndEncryptedMeetingsAndGroupCalls(true); });
	ConferenceInfoGui secure;
	secure.getCore()->enableInvite(false);
	secure.getCore()->save();
	QTRY_COMPARE_WITH_TIMEOUT(secure.getCore()->getConferenceSchedulerState(), RecordSchedulerState::Ready, 10000);
	QCOMPARE(fromSipThread(
	             [model = secure.getCore()->getModel()]() { return model->getConferenceInfo()->getSecurityLevel(); }),
	         vantrope::Conference::SecurityLevel::EndToEnd);
	// The setting belongs to the whole program, so it is put back before other meetings are saved.
	inSipThread([]() { SettingsModel::getInstance()->setCreateEndToEndEncryptedMeetingsAndGroupCalls(false); });
	QSignalSpy removed(secure.getCore(), &ConferenceInfoCore::removed);
	emit secure.getCore()->lCancelCreation();
	QVERIFY(removed.wait(10000));
	// One for each meeting created so far; giving up the creation announces nothing.
	QCOMPARE(announced.count->load(), 2);
	// Its creation given up, the meeting saved again is created anew.
	QSignalSpy savedAgain(secure.getCore(), &ConferenceInfoCore::dataSaved);
	secure.getCore()->save();
	QVERIFY(savedAgain.wait(10000));
	QTRY_COMPARE_WITH_TIMEOUT(announced.count->load(), 3, 10000);
	QSignalSpy removedAgain(secure.getCore(), &ConferenceInfoCore::removed);
	// This second meeting is deleted at the end, while mSaved's stays for the tests that follow.
	emit secure.getCore()->lDeleteConferenceInfo();
	QVERIFY(removedAgain.wait(10000));
}

void TestMeetingRecord::existingMeetingIsUpdatedThenReloaded() {
	// Needs the meeting created by the previous test.
	QVERIFY(mSaved);
	Announcements announced;
	ConferenceInfoCore &record = *mSaved;
	QSignalSpy saved(&record, &ConferenceInfoCore::dataSaved);
	record.setSubject("Review, moved");
	record.addParticipant("sip:bob@127.0.0.1");
	// The identity, not this device's contact: the account's meetings are those of its identity.
	record.setOrganizerAddress("sip:alice@127.0.0.1");
	record.save();
	// Edited while the save is on its way: the reload that follows it wins.
	record.setSubject("Scratch");
	QVERIFY(saved.wait(10000));
	QTRY_COMPARE(record.getSubject(), QString("Review, moved"));
	QTRY_COMPARE_WITH_TIMEOUT(record.getConferenceSchedulerState(), RecordSchedulerState::Ready, 10000);
	QCOMPARE(saved.count(), 1);
	QCOMPARE(fromSipThread([model = record.getModel()]() { return model->getSubject(); }), QString("Review, moved"));
	// Carol from the creation and bob from this update.
	QCOMPARE(record.getParticipantCount(), 2);

	// Undo brings back what the model holds.
	QSignalSpy participants(&record, &ConferenceInfoCore::participantsChanged);
	// The removal gives the first participantsChanged and the reload by undo the second, which is
	// why two are awaited before looking for bob.
	record.removeParticipant(QString("sip:bob@127.0.0.1"));
	record.undo();
	QTRY_COMPARE(participants.count(), 2);
	QVERIFY(record.getParticipantIndex("sip:bob@127.0.0.1") >= 0);
	// An update is no new meeting.
	QCOMPARE(announced.count->load(), 0);
}

void TestMeetingRecord::meetingOfAnotherOrganizerIsOnlyDeletedHere() {
	// Shared with the lambda connected in the SIP thread, so the counter lives as long as that
	// connection even if this function has returned.
	struct Seen {
		std::atomic<int> canceled{0};
	};
	auto seen = std::make_shared<Seen>();
	// An organizer who matches no account here, and a meeting address on another host. The counter
	// is connected before the record leaves the SIP thread, so no cancellation can slip by it.
	auto record = fromSipThread([seen]() {
		auto info = std::make_shared<vantrope::ConferenceInfo>();
		info->setOrganizer(vantrope::Factory::get()->createAddress("sip:zoe@127.0.0.9"));
		info->setUri(vantrope::Factory::get()->createAddress("sip:meeting-elsewhere@127.0.0.9"));
		auto made = ConferenceInfoCore::create(info);
		QObject::connect(
		    made->getModel().get(), &ConferenceInfoModel::conferenceInfoCanceled, made->getModel().get(),
		    [seen]() { ++seen->canceled; }, Qt::DirectConnection);
		return made;
	});
	QCOMPARE(record->getUri(), QString("sip:meeting-elsewhere@127.0.0.9"));
	// No participant was given, yet the organizer is listed as one.
	QCOMPARE(addresses(*record), QStringList({"sip:zoe@127.0.0.9"}));
	QSignalSpy removed(record.get(), &ConferenceInfoCore::removed);
	// The cancel goes out before the delete, and the counter is read after `removed` has arrived,
	// so its zero covers both requests.
	emit record->lCancelConferenceInfo();
	emit record->lDeleteConferenceInfo();
	QVERIFY(removed.wait(10000));
	QCOMPARE(removed.first().first().value<ConferenceInfoCore *>(), record.get());
	QCOMPARE(seen->canceled.load(), 0);
}

void TestMeetingRecord::exportWritesTheCalendarFile() {
	// Touched by the SIP thread: on the heap, not on this thread's stack.
	auto catcher = std::make_unique<UrlCatcher>();
	// While this handler is set, opening a file link calls the catcher instead of starting a
	// desktop application.
	QDesktopServices::setUrlHandler("file", catcher.get(), "open");
	ConferenceInfoCore record(nullptr);
	record.setSubject("Review; all");
	record.resetParticipants({"sip:carol@127.0.0.1", ""});
	record.exportConferenceToICS();
	QTRY_COMPARE(catcher->opened().size(), 1);
	// Unset before the catcher is destroyed, since QDesktopServices would otherwise keep a pointer
	// to it.
	QDesktopServices::unsetUrlHandler("file");
	QFile file(catcher->opened().first().toLocalFile());
	// The name is appended directly, so the directory path must end with its separator.
	QCOMPARE(file.fileName(), AppPaths::getAppLocalDataDirPath() + "conference.ics");
	QVERIFY(file.open(QIODevice::ReadOnly));
	const QByteArray text = file.readAll();
	// iCalendar text puts a backslash before a semicolon and ends each line with CR LF; the C++
	// literal needs two backslashes to look for one.
	QVERIFY(text.contains("SUMMARY:Review\\; all\r\n"));
	// One for carol; the blank participant adds no line.
	QCOMPARE(text.count("ATTENDEE"), 1);
}

void TestMeetingRecord::invitationShowsTheStoredMeeting() {
	QVERIFY(mSaved);
	// An invitation tells the meeting as it was sent; the stored one is what acting on it changes.
	auto contents = fromSipThread([model = mSaved->getModel()]() {
		// A clone, so that renaming it leaves the stored meeting's subject alone and the two can
		// be told apart below.
		auto sent = model->getConferenceInfo()->clone();
		sent->setSubject("As sent");
		auto unknown = sent->clone();
		// An address that no stored meeting has, so nothing but the invitation itself can supply
		// the details.
		unknown->setUri(vantrope::Factory::get()->createAddress("sip:meeting-unknown@127.0.0.9"));
		auto invitation = [](const vantrope::ConferenceInfo &info) {
			return ChatMessageContentCore::create(
			    vantrope::internal::iCalendarContent(
			        vantrope::internal::iCalendarOf(info, vantrope::internal::ICalendarMethod::Request, time(nullptr))),
			    nullptr);
		};
		// A plain message, which must not be given a meeting.
		auto text = std::make_shared<vantrope::Content>();
		text->setType("text");
		text->setSubtype("plain");
		text->setUtf8Text("hello");
		return QList<QSharedPointer<ChatMessageContentCore>>{invitation(*sent), invitation(*unknown),
		                                                     ChatMessageContentCore::create(text, nullptr)};
	});
	// Goes through the property and a QObject pointer as QML does; the cast gives null when the
	// content has no meeting.
	auto meetingOf = [](const ChatMessageContentCore &content) {
		return qobject_cast<ConferenceInfoGui *>(content.property("conferenceInfo").value<QObject *>());
	};
	ConferenceInfoGui *stored = meetingOf(*contents[0]);
	QVERIFY(stored && stored->getCore());
	// The invitation says "As sent" but carries a known address, so the stored meeting is shown
	// with its current subject.
	QCOMPARE(stored->getCore()->getSubject(), mSaved->getSubject());
	// A second read must return the same handle, not a new one at each access.
	QCOMPARE(meetingOf(*contents[0]), stored);
	ConferenceInfoGui *unknown = meetingOf(*contents[1]);
	QVERIFY(unknown && unknown->getCore());
	QCOMPARE(unknown->getCore()->getSubject(), QString("As sent"));
	QVERIFY(!meetingOf(*contents[2]));
}

void TestMeetingRecord::listSelectsTheAccountsMeetings() {
	struct Listed {
		bool organized, invited, other, orphan;
	};
	const Listed listed = fromSipThread([]() {
		auto meeting = [](const char *organizer, const char *participant) {
			auto info = std::make_shared<vantrope::ConferenceInfo>();
			const auto factory = vantrope::Factory::get();
			if (organizer) info->setOrganizer(factory->createAddress(organizer));
			// The first participant has no address at all: the selection has to step over it and
			// still find the second.
			info->setParticipantInfos(
			    {std::make_shared<vantrope::ParticipantInfo>(nullptr),
			     std::make_shared<vantrope::ParticipantInfo>(factory->createAddress(participant))});
			// Whether a record was built is all that leaves the lambda; null means the meeting is
			// not for this account.
			return ConferenceInfoListBridge::build(info) != nullptr;
		};
		// The order matches the fields of Listed: alice as organizer, alice as participant,
		// neither, and no organizer with alice as participant.
		return Listed{meeting("sip:alice@127.0.0.1", "sip:zoe@127.0.0.9"),
		              meeting("sip:zoe@127.0.0.9", "sip:alice@127.0.0.1"),
		              meeting("sip:zoe@127.0.0.9", "sip:yann@127.0.0.9"), meeting(nullptr, "sip:alice@127.0.0.1")};
	});
	QVERIFY(listed.organized);
	QVERIFY(listed.invited);
	QVERIFY(!listed.other);
	QVERIFY(listed.orphan);
}

void TestMeetingRecord::listRebuildsWithTodaysRow() {
	mList = ConferenceInfoList::create();
	// Watches the model for the whole test and reports a failure when the row signals and the row
	// counts disagree.
	QAbstractItemModelTester tester(mList.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
	// The first rebuild runs after the list has been created. Two rows are the least to expect:
	// today's placeholder and tomorrow's meeting.
	QTRY_VERIFY2_WITH_TIMEOUT(mList->rowCount() >= 2, qPrintable(QString::number(mList->rowCount())), 10000);
	QVERIFY(mList->getAccountConnected());
	// The views' names, role 2 the week, and the same roles under identifier names for a delegate's
	// required properties.
	const auto roles = mList->roleNames();
	QCOMPARE(roles.size(), 5);
	QCOMPARE(roles.value(0), QByteArray("$modelData"));
	QCOMPARE(roles.value(1), QByteArray("$sectionMonth"));
	QCOMPARE(roles.value(2), QByteArray("$sectionWeek"));
	const int modelData = roles.key("modelData"), sectionWeek = roles.key("sectionWeek");
	// Row 0 stands for today: a handle without a record.
	auto *today = mList->data(mList->index(0), 0).value<ConferenceInfoGui *>();
	QVERIFY(today && !today->getCore());
	QCOMPARE(mList->data(mList->index(0), 0).value<ConferenceInfoGui *>(), today);
	QCOMPARE(mList->data(mList->index(0), modelData).value<ConferenceInfoGui *>(), today);
	QCOMPARE(mList->data(mList->index(1), sectionWeek), mList->data(mList->index(1), 2));
	// The list hands the same handle out again: an engine that saw it never collects it, or a row
	// made before its deletion ran would read null.
	{
		// Turns null if the handle is destroyed, which is how a collection would show.
		QPointer<ConferenceInfoGui> kept(today);
		QJSEngine engine;
		engine.globalObject().setProperty("today", engine.newQObject(today));
		// Without this reference the engine has no reason to keep the object, so the collection
		// that follows is free to take it if it owns it.
		engine.globalObject().deleteProperty("today");
		engine.collectGarbage();
		// A collected QObject is destroyed through deleteLater, and those events wait for an event
		// loop. They are sent by hand, or the pointer would still be set whatever the engine had
		// decided.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(kept);
	}
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	QCOMPARE(mList->data(mList->index(0), 0).value<ConferenceInfoGui *>(), today);
	QVERIFY(!mList->getHaveCurrentDate());
	// No meeting falls on today, so today's index is that of the placeholder.
	QCOMPARE(mList->getCurrentDateIndex(), 0);
	QVERIFY(!mList->getCurrentDateConfInfo(true));
	// The meeting saved earlier, tomorrow, is among the rows.
	QStringList subjects;
	// Starts at 1 because the placeholder in row 0 has no record to ask for a subject.
	for (int row = 1; row < mList->rowCount(); ++row)
		subjects << mList->data(mList->index(row), 0).value<ConferenceInfoGui *>()->getCore()->getSubject();
	QVERIFY2(subjects.contains("Review, moved"), qPrintable(subjects.join(", ")));

	// A rebuild is no reset: the rows that stay keep the records QML was given (a view keeps its
	// place, its rows and its selection), and a meeting that comes or goes is one row in or out.
	{
		// Compares the objects themselves: equal lists mean that the same records sit in the same
		// places, not merely similar ones.
		const auto rows = [this]() {
			QList<QObject *> objects;
			for (int i = 0; i < mList->rowCount(); ++i)
				objects << mList->getAt(i).get();
			return objects;
		};
		const QList<QObject *> shown = rows();
		QSignalSpy resets(mList.get(), &QAbstractItemModel::modelAboutToBeReset);
		QSignalSpy inserted(mList.get(), &QAbstractItemModel::rowsInserted);
		QSignalSpy removed(mList.get(), &QAbstractItemModel::rowsRemoved);
		QSignalSpy reloaded(mList.get(), &ConferenceInfoList::reloaded);
		emit mList->lUpdate();
		QVERIFY(reloaded.wait(10000));
		QCOMPARE(rows(), shown);
		const QString me = identityAddress();
		const auto stored = fromSipThread([me]() {
			const auto factory = vantrope::Factory::get();
			vantrope::ConferenceInfo info;
			info.setUri(factory->createAddress("sip:rebuilt@127.0.0.1"));
			info.setOrganizer(factory->createAddress(me.toStdString()));
			info.setSubject("Comes and goes");
			info.setDateTime(QDateTime::currentDateTime().addDays(2).toSecsSinceEpoch());
			info.setDuration(30);
			const auto live = core()->meetings().keep(info);
			// Announced by hand, because this signal is what makes the list look at the stored
			// meetings again.
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), live);
			return live;
		});
		QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, 10000);
		// rowsInserted carries the parent, the first row and the last; equal first and last mean a
		// single row. With that row taken out, the list must be the one seen before.
		const int at = inserted.first().at(1).toInt();
		QCOMPARE(inserted.first().at(2).toInt(), at);
		QList<QObject *> around = rows();
		around.removeAt(at);
		QCOMPARE(around, shown);
		inSipThread([stored]() {
			core()->deleteConferenceInformation(stored);
			// The announcement names no meeting, so the list can't learn from it which one went
			// and has to find out by comparing.
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), nullptr);
		});
		QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 10000);
		QCOMPARE(rows(), shown);
		// Covers all three rebuilds: the plain one, the arrival and the removal.
		QCOMPARE(resets.count(), 0);
	}

	// A listed meeting saved again is updated in place: its row alone changes.
	QVERIFY(mSaved);
	int row = -1;
	QSharedPointer<ConferenceInfoCore> listed;
	for (int i = 1; i < mList->rowCount() && !listed; ++i)
		if (auto *gui = mList->data(mList->index(i), 0).value<ConferenceInfoGui *>();
		    gui->getCore()->getSubject() == "Review, moved") {
			// Shares ownership of the record, so it can still be used, and looked for in the list,
			// after its row has been removed.
			listed = gui->getSharedCore();
			row = i;
		}
	QSignalSpy updated(mList.get(), &ConferenceInfoList::confInfoUpdated);
	QSignalSpy changed(mList.get(), &QAbstractItemModel::dataChanged);
	// A minute from now, which brings the meeting from tomorrow to today, so the list should then
	// have a meeting for the current date.
	listed->setDateTime(QDateTime::currentDateTime().addSecs(60));
	listed->setIsEnded(false);
	listed->save();
	// A rebuild may come before the save's answer (the core announces the meeting it stored): the
	// meeting's row is announced all the same.
	emit mList->lUpdate();
	QVERIFY(updated.wait(10000));
	QCOMPARE(changed.count(), 1);
	QCOMPARE(changed.first().first().toModelIndex().row(), row);
	// Not simply true: when the test runs in the last minute of a day, the meeting falls on
	// tomorrow and the list rightly has none for today.
	QTRY_COMPARE(mList->getHaveCurrentDate(), QDate::currentDate() == listed->getDateTime().date());

	// Deleted, its row goes.
	const int before = mList->rowCount();
	// This removes the stored meeting, not just the row, so later tests can't count on finding
	// "Review, moved".
	emit listed->lDeleteConferenceInfo();
	QTRY_COMPARE(mList->rowCount(), before - 1);
	QVERIFY(!mList->findItem(listed.get()));
}

// A listed record is made without its model; the model comes with the record's first handle, or
// with the first request made to it, which is then carried out.
void TestMeetingRecord::listedRecordIsWiredWhenShownOrUsed() {
	const QString me = identityAddress();
	const auto records = fromSipThread([me]() {
		QList<QSharedPointer<ConferenceInfoCore>> made;
		for (const char *name : {"sip:wired-1@127.0.0.1", "sip:wired-2@127.0.0.1"}) {
			vantrope::ConferenceInfo info;
			const auto factory = vantrope::Factory::get();
			info.setUri(factory->createAddress(name));
			info.setOrganizer(factory->createAddress(me.toStdString()));
			info.setParticipants({factory->createAddress("sip:zoe@127.0.0.9")});
			info.setSubject("Wired");
			info.setDateTime(kNine.toSecsSinceEpoch());
			info.setDuration(30);
			made << ConferenceInfoListBridge::build(core()->meetings().keep(info));
		}
		return made;
	});
	QCOMPARE(records.size(), 2);
	for (const auto &record : records) {
		// getHaveModel is already true because the meeting exists in the core, while getModel is
		// still null because nobody has asked for it yet.
		QVERIFY(record && !record->getModel() && record->getHaveModel());
		QCOMPARE(record->getDateTime(), kNine);
		QCOMPARE(record->getEndDateTime(), kNine.addSecs(1800));
		// The date comparison above accepts any zone; this one makes sure the record shows the
		// start in local time.
		QCOMPARE(record->getDateTime().time(), kNine.time());
	}

	// Shown: the model, the organizer's name and the participants follow.
	const auto shown = records[0];
	QSignalSpy participants(shown.get(), &ConferenceInfoCore::participantsChanged);
	{
		// Making a handle is what asks for the model. It comes later from the SIP thread, so the
		// handle is kept until it has arrived.
		ConferenceInfoGui handle(shown);
		QTRY_VERIFY(shown->getModel());
	}
	QCOMPARE(participants.count(), 1);
	// The organizer is added after the invited participant, although the meeting itself lists just
	// one.
	QCOMPARE(addresses(*shown), QStringList({"sip:zoe@127.0.0.9", me}));
	QVERIFY(!shown->getOrganizerName().isEmpty());

	// Deleted before it was ever shown: the deletion waits for the model, then is done.
	const auto unseen = records[1];
	QSignalSpy removed(unseen.get(), &ConferenceInfoCore::removed);
	emit unseen->lDeleteConferenceInfo();
	QVERIFY(removed.wait(10000));
	QVERIFY(unseen->getModel());
	// Read in the record's thread and passed on as text; the SIP thread does the lookup with its
	// own address object.
	const QString uri = unseen->getUri();
	QVERIFY(!fromSipThread(
	    [uri]() { return core()->findConferenceInformationFromUri(ToolModel::interpretUrl(uri)) != nullptr; }));
}

void TestMeetingRecord::listMergesRequestsDuringARebuild() {
	QVERIFY(mList);
	QSignalSpy updating(mList.get(), &ListProxy::isUpdatingChanged);
	// The first request turns the updating flag on at once, which is signal 1. The three that
	// follow arrive during that rebuild and together cause a single further one: on, off, on, off
	// make 4 signals, where four separate rebuilds would make 8.
	emit mList->lUpdate();
	QCOMPARE(updating.count(), 1);
	emit mList->lUpdate();
	emit mList->lUpdate();
	emit mList->lUpdate();
	QTRY_COMPARE_WITH_TIMEOUT(updating.count(), 4, 10000);
	// The count could reach 4 on its way to more, so it is checked again after a pause.
	settle();
	QCOMPARE(updating.count(), 4);
}

void TestMeetingRecord::listIsEmptyWhileOffline() {
	QVERIFY(mList);
	// This account becomes the default without being connected, which empties the list of its
	// meetings and of today's placeholder too; there is then no index for today.
	auto offline = fromSipThread([]() {
		auto account = addAccount({"sip:erin@127.0.0.1"});
		core()->setDefaultAccount(account);
		return account;
	});
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
	QVERIFY(!mList->getAccountConnected());
	QCOMPARE(mList->getCurrentDateIndex(), -1);
	// Alice is the default again before the other account goes; the list then fills by itself,
	// without a request from the test.
	inSipThread([offline, alice = mAlice]() {
		core()->setDefaultAccount(alice);
		core()->removeAccount(offline);
	});
	QTRY_VERIFY_WITH_TIMEOUT(mList->rowCount() >= 1, 10000);
	QVERIFY(mList->getAccountConnected());
	QVERIFY(!mList->data(mList->index(0), 0).value<ConferenceInfoGui *>()->getCore());
	mList.reset();
}

void TestMeetingRecord::proxyOrdersAndFilters() {
	// A list of our own, filled by hand: rows as a rebuild leaves them, today's placeholder first.
	ConferenceInfoList list;
	const QDateTime now = QDateTime::currentDateTime();
	// Neither sorted nor filtered on purpose: "Later" comes before "Sooner", and "Also later" has
	// the same start as "Later", which shows whether equal starts keep this order.
	list.appendItems({nullptr, listedMeeting("Later", now.addDays(3), 30),
	                  listedMeeting("Yesterday", now.addDays(-1), 30), listedMeeting("No length", now.addDays(1), 0),
	                  listedMeeting("Sooner", now.addDays(2), 30), listedMeeting("Also later", now.addDays(3), 30)});
	ConferenceInfoProxy::SortFilterList sorted(&list, Qt::AscendingOrder);
	sorted.invalidate();
	auto rows = [&sorted]() { return subjectsOf(sorted); };
	// Past meetings hidden, none without a length, equal starts in the list's order.
	QCOMPARE(rows(), QStringList({"today", "Sooner", "Later", "Also later"}));
	// Upper case still matches, so the search ignores case. Today's placeholder has no subject and
	// is filtered out with the rest.
	sorted.setFilterText("LATER");
	QCOMPARE(rows(), QStringList({"Later", "Also later"}));
	sorted.setFilterText("");
	// With this type just the placeholder remains, though two days from now there are meetings.
	sorted.setFilterType(2);
	QCOMPARE(rows(), QStringList({"today"}));
	sorted.setFilterType(ConferenceInfoProxy::Future);
	QCOMPARE(rows(), QStringList({"today", "Sooner", "Later", "Also later"}));
}

// Past meetings go by the user's day, wherever UTC's midnight falls: yesterday's last minute is
// gone, today's first stays.
void TestMeetingRecord::proxyHidesPastDaysByTheLocalDay() {
	ConferenceInfoList list;
	const QDate today = QDate::currentDate();
	// The first meeting ends exactly at today's midnight and still counts as yesterday's. The
	// second has normally been over for hours and stays: the day of the start decides, not whether
	// the meeting has ended.
	list.appendItems({nullptr, listedMeeting("Late yesterday", QDateTime(today.addDays(-1), QTime(23, 59)), 1),
	                  listedMeeting("Early today", QDateTime(today, QTime(0, 0)), 1)});
	ConferenceInfoProxy::SortFilterList sorted(&list, Qt::AscendingOrder);
	sorted.invalidate();
	QCOMPARE(subjectsOf(sorted), QStringList({"today", "Early today"}));
}

void TestMeetingRecord::proxyMovesARowWhoseStartChanged_data() {
	QTest::addColumn<int>("moved");
	QTest::addColumn<QList<QDateTime>>("starts");
	QTest::addColumn<QStringList>("order");
	// A, B and C start on days 2, 3 and 4 at 10:00 local time, clear of today in every zone even
	// once moved; `moved` takes `starts` in turn.
	const QDate today = QDate::currentDate();
	auto local = [today](int day, QTime time) { return QDateTime(today.addDays(day), time); };
	// The easternmost zone: its wall-clock time is hours before the same local one.
	auto east = [today](int day, QTime time) {
		return QDateTime(today.addDays(day), time, QTimeZone("Pacific/Kiritimati"));
	};
	QTest::newRow("earlier") << 2 << QList{local(2, QTime(9, 0))} << QStringList({"today", "C", "A", "B"});
	QTest::newRow("later") << 0 << QList{local(5, QTime(10, 0))} << QStringList({"today", "B", "C", "A"});
	QTest::newRow("a minute before") << 1 << QList{local(2, QTime(9, 59))} << QStringList({"today", "B", "A", "C"});
	// On a machine at UTC, B moves to 20:00 on day 1, because that zone is 14 hours ahead, while A
	// starts at 10:00 on day 2. Sorted by clock reading alone the two would tie and B would not
	// pass A.
	QTest::newRow("another zone") << 1 << QList{east(2, QTime(10, 0))} << QStringList({"today", "B", "A", "C"});
	// A leaves the local zone and returns, ending at 11:00 on day 3, between B at 10:00 that day
	// and C on day 4. A UTC value left over from the first move would put it in front.
	QTest::newRow("another zone and back")
	    << 0 << QList{east(2, QTime(10, 0)), local(3, QTime(11, 0))} << QStringList({"today", "B", "A", "C"});
}

void TestMeetingRecord::proxyMovesARowWhoseStartChanged() {
	QFETCH(int, moved);
	QFETCH(QList<QDateTime>, starts);
	QFETCH(QStringList, order);
	ConferenceInfoList list;
	QList<QSharedPointer<ConferenceInfoCore>> records;
	// The placeholder takes row 0, so the record at index n is in row n + 1 of the list.
	QList<QSharedPointer<QObject>> rows{nullptr};
	for (const QString subject : {"A", "B", "C"}) {
		auto record = QSharedPointer<ConferenceInfoCore>(new ConferenceInfoCore(nullptr), &QObject::deleteLater);
		record->setSubject(subject);
		// The list's size before the append gives the day: 0, 1 and 2 become days 2, 3 and 4.
		record->setDateTime(QDateTime(QDate::currentDate().addDays(records.size() + 2), QTime(10, 0)));
		record->setDuration(30);
		records << record;
		rows << record;
	}
	list.appendItems(rows);
	ConferenceInfoProxy::SortFilterList sorted(&list, Qt::AscendingOrder);
	sorted.invalidate();
	QCOMPARE(subjectsOf(sorted), QStringList({"today", "A", "B", "C"}));
	const auto &record = records.at(moved);
	for (const QDateTime &start : std::as_const(starts))
		record->setDateTime(start);
	// The record gives its start in UTC as well, and that value must follow every change of the
	// start, including a change of zone.
	QCOMPARE(record->getDateTimeUtc(), starts.last().toUTC());
	QCOMPARE(record->getEndDateTimeUtc(), record->getEndDateTime().toUTC());
	// As a save tells the list: the row takes its place again.
	emit list.dataChanged(list.index(moved + 1), list.index(moved + 1), {});
	QCOMPARE(subjectsOf(sorted), order);
	// Sorting everything afresh must give the same order as moving the one row did.
	sorted.invalidate();
	QCOMPARE(subjectsOf(sorted), order);
}

void TestMeetingRecord::proxySharesTheListAndFindsToday() {
	ConferenceInfoProxy first;
	ConferenceInfoProxy second;
	QAbstractItemModelTester tester(&first, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QTRY_VERIFY_WITH_TIMEOUT(first.rowCount() >= 1 && first.getAccountConnected(), 10000);
	QCOMPARE(second.rowCount(), first.rowCount());
	// Today's row, a meeting or the placeholder, brought into the page.
	first.setMaxDisplayItems(0);
	first.setDisplayItemsStep(5);
	// A null handle asks for today's row. The result is its index, and the page limit must end up
	// beyond that index for the row to be visible.
	const int today = first.loadUntil(static_cast<ConferenceInfoGui *>(nullptr));
	QVERIFY(today >= 0);
	QVERIFY(first.getMaxDisplayItems() > today);
	// Cleared through one proxy, the rows vanish from the other: both show the same list.
	first.clear();
	QCOMPARE(second.rowCount(), 0);
}

void TestMeetingRecord::sections_data() {
	QTest::addColumn<QDate>("date");
	QTest::addColumn<QString>("week");
	// Weeks run from Monday to Sunday but are cut at the month's edges. 2 October 2024 is a
	// Wednesday whose week began on 30 September, so the section starts at 1.
	QTest::newRow("month starts midweek") << QDate(2024, 10, 2) << QString("1-6 Oct");
	QTest::newRow("whole week") << QDate(2024, 10, 15) << QString("14-20 Oct");
	// The same cut at the other end: this week runs on to 3 November, but the section stops at 31.
	QTest::newRow("month ends midweek") << QDate(2024, 10, 31) << QString("28-31 Oct");
	QTest::newRow("month starts on Saturday") << QDate(2025, 3, 1) << QString("1-2 Mar");
	// A Monday that is also the month's last day leaves a single day, still written as a range.
	QTest::newRow("one day") << QDate(2024, 9, 30) << QString("30-30 Sep");
	QTest::newRow("February ends") << QDate(2025, 2, 28) << QString("24-28 Feb");
}

void TestMeetingRecord::sections() {
	QFETCH(QDate, date);
	QFETCH(QString, week);
	QCOMPARE(ConferenceInfoList::weekSection(date), week);
	// Built from the current year because the section names the year just for other years:
	// "October" now, and with the year added for three years ago.
	const QDateTime october(QDate(QDate::currentDate().year(), 10, 2), QTime(9, 0));
	QCOMPARE(ConferenceInfoList::monthSection(october), QString("October"));
	QCOMPARE(ConferenceInfoList::monthSection(october.addYears(-3)),
	         QString("October %1").arg(october.date().year() - 3));
}

int main(int argc, char *argv[]) {
	App app(argc, argv);
	// The core has to run with its own meeting database before any test sends work to the SIP
	// thread; if it can't start, no test is run.
	if (!accountfixture::start(QString("[storage]\nuri=%1/meetings.db\n").arg(QDir::homePath()) +
	                           callfixtures::kNullDevices))
		return 1;
	// Created after the application object and so destroyed before it, while Qt is still there for
	// the members that need it.
	TestMeetingRecord test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_meetings_record.moc"
