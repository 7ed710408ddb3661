// The SIP-thread models of a meeting over the application's running core: scheduled at the test
// conference server, invitations to two peer cores of our library, all on the loopback.
#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/FocusProcess.h"
#include "MeetingInvitee.h"

#include "model/conference/ConferenceInfoModel.h"
#include "model/conference/ConferenceSchedulerModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/conference/MeetingBook.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <tuple>

using namespace accountfixture;
using SchedulerState = vantrope::ConferenceScheduler::State;

namespace {
// SIP thread: a model of a new meeting with a scheduler of the default account, its signals noted.
// What the SIP thread touches lives on the heap, never on this thread's stack.
struct MeetingState {
	std::shared_ptr<ConferenceInfoModel> model;
	std::shared_ptr<ConferenceSchedulerModel> scheduler;
	// Every state the model has signalled, in order and across saves, so a test can check the
	// whole sequence and not just the last state.
	std::vector<SchedulerState> states;
	int deleted = 0;
};

// The test thread's handle on one meeting. The models are reached through read() and run(), which
// carry a copy of the shared state into the SIP thread, so the state lives as long as a job needs
// it.
struct Meeting {
	std::shared_ptr<MeetingState> state = std::make_shared<MeetingState>();

	// Uses the core directly, so it is called only from jobs that already run in the SIP thread.
	static std::shared_ptr<ConferenceSchedulerModel> newScheduler() {
		return makeQObject_ptr<ConferenceSchedulerModel>(
		    core()->createConferenceScheduler(core()->getDefaultAccount()));
	}
	// Runs `job` on the state in the SIP thread and gives its result.
	template <class Job> auto read(Job job) {
		// The result crosses back by value: a job returns a copy of what it read, such as the list
		// of states, while the SIP thread may go on adding to the original.
		return fromSipThread([state = state, job]() { return job(*state); });
	}
	template <class Job> void run(Job job) {
		inSipThread([state = state, job]() { job(*state); });
	}
	// Builds the meeting without saving it. With an empty list it has no participants, which suits
	// the tests that look only at the model.
	void create(const QStringList &invitees) {
		run([invitees](MeetingState &m) {
			auto info = std::make_shared<vantrope::ConferenceInfo>();
			std::list<std::shared_ptr<const vantrope::Address>> addresses;
			for (const auto &invitee : invitees)
				addresses.push_back(vantrope::Factory::get()->createAddress(invitee.toStdString()));
			info->setParticipants(addresses);
			m.model = makeQObject_ptr<ConferenceInfoModel>(info);
			// Connected before the scheduler is attached, so that no state is missed. The model is
			// also the context object, which ends the connections when the model goes.
			QObject::connect(m.model.get(), &ConferenceInfoModel::schedulerStateChanged, m.model.get(),
			                 [&m](SchedulerState state) { m.states.push_back(state); });
			QObject::connect(m.model.get(), &ConferenceInfoModel::conferenceInfoDeleted, m.model.get(),
			                 [&m]() { ++m.deleted; });
			m.scheduler = newScheduler();
			m.model->setConferenceScheduler(m.scheduler);
			m.model->setSubject("Review");
			m.model->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(15, 0), Qt::UTC));
			m.model->setDuration(30);
		});
	}
	// Saves and waits for the server's answer: true when it was `expected`.
	bool save(SchedulerState expected) {
		// Earlier saves leave their states in the list, so only what comes after this count may
		// settle the wait. After a first save the list holds AllocationPending and Ready; the
		// second starts looking at index 2 and does not take the old Ready for its own.
		const size_t before = read([](MeetingState &m) { return m.states.size(); });
		run([](MeetingState &m) { m.model->updateConferenceInfo(); });
		const bool settled = QTest::qWaitFor(
		    [&]() {
			    // Polled from the test thread, one short job at a time, which leaves the SIP
			    // thread free to handle the server's answer in between. Error ends the wait too,
			    // so a refusal is reported at once rather than after ten seconds.
			    return read([before](MeetingState &m) {
				    return std::any_of(m.states.begin() + long(before), m.states.end(), [](SchedulerState s) {
					    return s == SchedulerState::Ready || s == SchedulerState::Error;
				    });
			    });
		    },
		    10000);
		// On a timeout the result is false whatever was expected.
		return settled && read([](MeetingState &m) { return m.states.back(); }) == expected;
	}
	// The models belong to the SIP thread and are released there, the model before the scheduler
	// it was attached to.
	~Meeting() {
		run([](MeetingState &m) {
			m.model.reset();
			m.scheduler.reset();
		});
	}
};
} // namespace

// The tests share one server, one default account and two peers, set up once by initTestCase.
// QTest runs the slots in the order declared here, and the invitation counts in the first test
// start from nothing: a test placed before it that invites the same peers would change them.
class TestMeetingModels : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void savedMeetingInvitesOnceReady();
	void schedulersAreAttachedOnce();
	void datesCrossInWholeSeconds();
	void organizerIsAnAddressOrNothing();
	void receivedInvitationReachesTheCoreModel();
	void laterVersionsReachTheModels();

private:
	// Declared first and so destroyed last: the peers go before the server, and both before the
	// folder the peers were started in.
	QTemporaryDir mDir;
	Focus mFocus;
	Invitee mBob;
	Invitee mCarol;
};

void TestMeetingModels::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mFocus.start());
	QVERIFY(mBob.start(mDir.path(), "bob"));
	QVERIFY(mCarol.start(mDir.path(), "carol"));
	const QString factory = mFocus.factory();
	QVERIFY(fromSipThread([factory]() {
		// The account's address carries the port the core listens on, so that a peer can reach it
		// directly; the received-invitation test builds the same address again.
		const int port = core()->getConfig()->getInt("sip", "sip_udp_port", 0);
		auto account = addAccount({QString("sip:me@127.0.0.1:%1").arg(port)});
		if (!account) return false;
		// The change is made on a clone of the parameters and takes effect when they are set on
		// the account again.
		auto params = account->getParams()->clone();
		params->setAudioVideoConferenceFactoryAddress(vantrope::Factory::get()->createAddress(factory.toStdString()));
		account->setParams(params);
		core()->setDefaultAccount(account);
		return true;
	}));
}

void TestMeetingModels::savedMeetingInvitesOnceReady() {
	Meeting meeting;
	meeting.create({mBob.peer.uri(), mCarol.peer.uri()});
	QVERIFY(meeting.save(SchedulerState::Ready));
	// The exact list also shows that one save gives each state once.
	QCOMPARE(meeting.read([](MeetingState &m) { return m.states; }),
	         (std::vector<SchedulerState>{SchedulerState::AllocationPending, SchedulerState::Ready}));
	// The model now reads the server's meeting, with its address.
	const QString uri = meeting.read([](MeetingState &m) { return m.model->getUri(); });
	QVERIFY(uri.startsWith("sip:meeting-"));
	// Model and scheduler must agree on the address the server gave, not just each have one.
	QCOMPARE(meeting.read([](MeetingState &m) { return m.scheduler->getUri(); }), uri);
	// The server's answer and the invitations come separately, so Ready does not mean that the
	// peers have heard already.
	for (Invitee *invitee : {&mBob, &mCarol}) {
		QVERIFY(QTest::qWaitFor([&]() { return !invitee->meetings->received().empty(); }, 10000));
		QCOMPARE(invitee->meetings->received().back()->getSubject(), std::string("Review"));
	}

	// Saved again without invitations, then with them: the invitees hear of the second save only.
	meeting.run([](MeetingState &m) {
		// The switch belongs to the model and is read at the next save, so it is set before
		// updateConferenceInfo and stays until changed.
		m.model->enableInvite(false);
		m.model->setSubject("Review, silent");
	});
	QVERIFY(meeting.save(SchedulerState::Ready));
	meeting.run([](MeetingState &m) {
		m.model->enableInvite(true);
		m.model->setSubject("Review, told");
	});
	QVERIFY(meeting.save(SchedulerState::Ready));
	// The first save left one version with each peer. Had the silent save been sent as well, it
	// would have been the second to arrive, and the subject below would be the silent one.
	QVERIFY(QTest::qWaitFor([&]() { return mBob.meetings->received().size() == 2; }, 10000));
	QCOMPARE(mBob.meetings->received().back()->getSubject(), std::string("Review, told"));
	QVERIFY(QTest::qWaitFor([&]() { return mCarol.meetings->received().size() == 2; }, 10000));

	// An empty scheduler deletes the meeting; a second one changes nothing.
	meeting.run([](MeetingState &m) { m.model->setConferenceScheduler(nullptr); });
	QCOMPARE(meeting.read([](MeetingState &m) { return m.deleted; }), 1);
	// The deletion reaches the core's own record too: looking up the address the model still holds
	// finds nothing.
	QVERIFY(!meeting.read([](MeetingState &m) {
		return core()->findConferenceInformationFromUri(m.model->getConferenceInfo()->getUri());
	}));
	meeting.run([](MeetingState &m) { m.model->setConferenceScheduler(nullptr); });
	QCOMPARE(meeting.read([](MeetingState &m) { return m.deleted; }), 1);
	// Without a scheduler, a cancellation does nothing.
	QVERIFY(!meeting.read([](MeetingState &m) {
		bool canceled = false;
		// Connected without a context object, the lambda runs directly within the emission, so a
		// local flag is enough as long as the connection is cut before the job returns.
		auto connection = QObject::connect(m.model.get(), &ConferenceInfoModel::conferenceInfoCanceled,
		                                   [&canceled]() { canceled = true; });
		m.model->cancelConference();
		QObject::disconnect(connection);
		return canceled;
	}));
}

void TestMeetingModels::schedulersAreAttachedOnce() {
	Meeting meeting;
	meeting.create({});
	// The same scheduler again: no second connection, one signal per state.
	meeting.run([](MeetingState &m) { m.model->setConferenceScheduler(m.scheduler); });
	QVERIFY(meeting.save(SchedulerState::Ready));
	// AllocationPending and Ready, once each; a doubled connection would have given four.
	QCOMPARE(meeting.read([](MeetingState &m) { return m.states.size(); }), size_t(2));

	// A replaced scheduler is heard no more: its own save does not reach the model, the new one's does.
	auto old = meeting.read([](MeetingState &m) {
		// Keeps the replaced scheduler alive after the swap, so that it can still run a save of
		// its own, on the same meeting, while the model listens to the new one.
		auto previous = m.scheduler;
		m.scheduler = Meeting::newScheduler();
		m.model->setConferenceScheduler(m.scheduler);
		previous->setInfo(m.model->getConferenceInfo());
		return previous;
	});
	QVERIFY(meeting.save(SchedulerState::Ready));
	// The old scheduler's own states never reached the model.
	QCOMPARE(meeting.read([](MeetingState &m) { return m.states; }),
	         (std::vector<SchedulerState>{SchedulerState::AllocationPending, SchedulerState::Ready,
	                                      SchedulerState::Updating, SchedulerState::Ready}));
	// The reference is moved into the job, so that the test thread holds none and the old
	// scheduler is let go in the SIP thread.
	inSipThread([old = std::move(old)]() mutable { old.reset(); });
}

void TestMeetingModels::datesCrossInWholeSeconds() {
	Meeting meeting;
	meeting.create({});
	// Sets a start through the model and gives back the raw seconds kept in the library's record,
	// which shows the conversion itself rather than a round trip.
	const auto stored = [&meeting](const QDateTime &date) {
		return meeting.read([date](MeetingState &m) {
			m.model->setDateTime(date);
			return qint64(m.model->getConferenceInfo()->getDateTime());
		});
	};
	// An invalid date is stored as -1, the mark for no start; the end of this test reads it back.
	QCOMPARE(stored(QDateTime()), qint64(-1));
	// The 999 milliseconds are cut off, not rounded up to the next second.
	QCOMPARE(stored(QDateTime(QDate(2026, 5, 4), QTime(12, 0, 0, 999), Qt::UTC)),
	         QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
	// The same instant written from another zone is the same start.
	QCOMPARE(stored(QDateTime(QDate(2026, 5, 4), QTime(14, 0), QTimeZone("Europe/Paris"))),
	         QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
	// Read back, it is that instant in local time.
	const QDateTime read = meeting.read([](MeetingState &m) { return m.model->getDateTime(); });
	QCOMPARE(read.timeSpec(), Qt::LocalTime);
	// The last start stored was 14:00 in Paris, two hours ahead of UTC in May. Comparing in UTC
	// makes the result independent of the machine's own zone.
	QCOMPARE(read.toUTC(), QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC));
	// Across the change to summer time a meeting keeps its length: two hours from 01:30 end at 04:30.
	const QTimeZone paris("Europe/Paris");
	// Clocks in Paris go from 02:00 to 03:00 that night. 01:30 is 00:30 UTC, two hours later is
	// 02:30 UTC, and that reads 04:30 on the new time; adding to the wall clock would give 03:30.
	stored(QDateTime(QDate(2026, 3, 29), QTime(1, 30), paris));
	const QDateTime end = meeting.read([](MeetingState &m) {
		m.model->setDuration(120);
		return m.model->getEndTime();
	});
	QCOMPARE(end.toTimeZone(paris).time(), QTime(4, 30));
	QCOMPARE(meeting.read([](MeetingState &m) { return m.model->getDateTime(); }).secsTo(end), qint64(7200));
	// A meeting without start reads as none, not as one of 1969.
	stored(QDateTime());
	// The duration of 120 minutes is still set here, yet without a start there is no end either.
	QVERIFY(!meeting.read([](MeetingState &m) { return m.model->getDateTime(); }).isValid());
	QVERIFY(!meeting.read([](MeetingState &m) { return m.model->getEndTime(); }).isValid());
}

void TestMeetingModels::organizerIsAnAddressOrNothing() {
	Meeting meeting;
	meeting.create({});
	// Counts the organizerChanged signals of one setOrganizer call. The connection lasts only for
	// that call, so each count starts at zero.
	const auto changes = [&meeting](const QString &text) {
		return meeting.read([text](MeetingState &m) {
			int emitted = 0;
			auto connection = QObject::connect(m.model.get(), &ConferenceInfoModel::organizerChanged,
			                                   [&emitted](const QString &) { ++emitted; });
			m.model->setOrganizer(text);
			QObject::disconnect(connection);
			return emitted;
		});
	};
	// Empty text is no address: nothing is signalled, and the organizer stays unset.
	QCOMPARE(changes(""), 0);
	QCOMPARE(meeting.read([](MeetingState &m) { return m.model->getOrganizerAddress(); }), QString());
	QCOMPARE(meeting.read([](MeetingState &m) { return m.model->getOrganizerName(); }), QString());
	QCOMPARE(changes("sip:dana@example.org"), 1);
	QCOMPARE(meeting.read([](MeetingState &m) { return m.model->getOrganizerAddress(); }),
	         QString("sip:dana@example.org"));
	// Empty text does not clear an organizer either: the address set before remains.
	QCOMPARE(changes(""), 0);
	QCOMPARE(meeting.read([](MeetingState &m) { return m.model->getOrganizerAddress(); }),
	         QString("sip:dana@example.org"));
	// invite starts on: switching it on again tells nothing.
	QVERIFY(!meeting.read([](MeetingState &m) {
		bool told = false;
		auto connection =
		    QObject::connect(m.model.get(), &ConferenceInfoModel::inviteEnabledChanged, [&told](bool) { told = true; });
		m.model->enableInvite(true);
		QObject::disconnect(connection);
		return told;
	}));
}

void TestMeetingModels::receivedInvitationReachesTheCoreModel() {
	// On the heap because the connection below is not cut: it lasts as long as the core model, and
	// the announcements of the next test still append to this list after this function has
	// returned.
	auto subjects = std::make_shared<QStringList>();
	inSipThread([subjects]() {
		QObject::connect(CoreModel::getInstance().get(), &CoreModel::conferenceInfoReceived,
		                 CoreModel::getInstance().get(),
		                 [subjects](auto, const std::shared_ptr<const vantrope::ConferenceInfo> &info) {
			                 *subjects << QString::fromStdString(info->getSubject());
		                 });
	});
	const int port = fromSipThread([]() { return core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
	// Written by hand, so that what arrives does not depend on the library's own writer. The
	// address in UID and CONFERENCE is the one looked up at the end.
	const std::string calendar =
	    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nMETHOD:REQUEST\r\nBEGIN:VEVENT\r\nUID:sip:meeting-99@127.0.0.1\r\n"
	    "CONFERENCE:sip:meeting-99@127.0.0.1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260105T140000Z\r\n"
	    "DURATION:PT30M\r\nSUMMARY:From Bob\r\nORGANIZER:" +
	    mBob.peer.uri().toStdString() + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
	// Sent from the peer's core to the application's account, so the invitation takes the whole
	// way: message, calendar, core, then the signal of the core model.
	auto room = callfixtures::basicChatRoom(mBob.peer.core(), QString("sip:me@127.0.0.1:%1").arg(port).toStdString());
	auto message = room->createEmptyMessage();
	message->addContent(vantrope::internal::iCalendarContent(calendar));
	message->send();
	QVERIFY(QTest::qWaitFor([&]() { return fromSipThread([subjects]() { return *subjects; }).size() == 1; }, 10000));
	QCOMPARE(fromSipThread([subjects]() { return *subjects; }), QStringList{"From Bob"});
	// The meeting is not only announced: the core has also kept it under its address.
	QVERIFY(fromSipThread([]() {
		return core()->findConferenceInformationFromUri(
		           vantrope::Factory::get()->createAddress("sip:meeting-99@127.0.0.1")) != nullptr;
	}));
}

// A meeting's models follow the versions the core announces: one over the stored meeting (changed
// in place) is told; one over a copy, as one message's calendar gives it, takes a version no older
// than its own, but not its own announcement.
void TestMeetingModels::laterVersionsReachTheModels() {
	struct Models {
		std::shared_ptr<ConferenceInfoModel> stored, copy;
		int storedTold = 0, copyTold = 0;
	};
	auto models = std::make_shared<Models>();
	// Versions of one meeting share the address and differ in their sequence number, which is what
	// decides the older from the newer.
	const auto version = [](const std::string &subject, unsigned sequence) {
		vantrope::ConferenceInfo info;
		info.setUri(vantrope::Factory::get()->createAddress("sip:meeting-7@127.0.0.1"));
		info.setOrganizer(vantrope::Factory::get()->createAddress("sip:dana@127.0.0.1"));
		info.setSubject(subject);
		info.setIcsSequence(sequence);
		return info;
	};
	inSipThread([models, version]() {
		// keep() returns the core's live record. The first model wraps that very object and the
		// second a clone, so a later keep() changes the first model's data by itself, while the
		// copy must take the new version over.
		const auto live = core()->meetings().keep(version("First", 1));
		models->stored = makeQObject_ptr<ConferenceInfoModel>(live);
		models->copy = makeQObject_ptr<ConferenceInfoModel>(live->clone());
		QObject::connect(models->stored.get(), &ConferenceInfoModel::conferenceInfoUpdated, models->stored.get(),
		                 [models]() { ++models->storedTold; });
		QObject::connect(models->copy.get(), &ConferenceInfoModel::conferenceInfoUpdated, models->copy.get(),
		                 [models]() { ++models->copyTold; });
	});
	struct Row {
		const char *tag;
		// Makes the version to announce. It runs in the SIP thread as part of the emission, so a
		// row that calls keep() changes the stored record before the models are told.
		std::function<std::shared_ptr<const vantrope::ConferenceInfo>(Models &)> announced;
		QString copySubject;
		// Totals since the start, not per row: the rows build on one another, and their order
		// matters.
		int storedTold, copyTold;
	};
	// The copy holds sequence 2 after the first row, so the older version with 0 leaves it alone,
	// though the stored model is told again. The copy's own announcement reaches the stored model
	// only, another address reaches neither, and the cancellation with 3 reaches both.
	const std::vector<Row> rows{
	    {"an update, stored", [version](Models &) { return core()->meetings().keep(version("Moved", 2)); }, "Moved", 1,
	     1},
	    {"an older version", [version](Models &) { return version("Old", 0).clone(); }, "Moved", 2, 1},
	    {"the copy's own", [](Models &m) { return m.copy->getConferenceInfo(); }, "Moved", 3, 1},
	    {"another meeting",
	     [version](Models &) {
		     // Sequence 9 is above all the others here, so only the address can keep this version
		     // away from the models.
		     auto other = version("Elsewhere", 9);
		     other.setUri(vantrope::Factory::get()->createAddress("sip:meeting-8@127.0.0.1"));
		     return other.clone();
	     },
	     "Moved", 3, 1},
	    {"a cancellation, stored",
	     [version](Models &) {
		     // The subject stays the same on purpose of the count: here the copy shows the change
		     // only by being told and by its state, checked after the loop.
		     auto cancelled = version("Moved", 3);
		     cancelled.setState(vantrope::ConferenceInfo::State::Cancelled);
		     return core()->meetings().keep(cancelled);
	     },
	     "Moved", 4, 2},
	};
	for (const auto &row : rows) {
		// The row can be captured by reference since fromSipThread returns only once it has the
		// result.
		const auto seen = fromSipThread([models, &row]() {
			// The signal is emitted by hand, without a message, and the counts are read in the
			// same job: the models must have followed before the emission returns.
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), row.announced(*models));
			return std::make_tuple(models->copy->getSubject(), models->storedTold, models->copyTold);
		});
		QCOMPARE(std::get<0>(seen), row.copySubject);
		QVERIFY2(std::get<1>(seen) == row.storedTold, row.tag);
		QVERIFY2(std::get<2>(seen) == row.copyTold, row.tag);
	}
	QVERIFY(
	    fromSipThread([models]() { return models->copy->getState() == vantrope::ConferenceInfo::State::Cancelled; }));
	// Takes the meeting out of the core's book while the stored model can still name it, then
	// releases both models in their own thread.
	inSipThread([models]() {
		core()->meetings().remove(*models->stored->getConferenceInfo());
		models->stored.reset();
		models->copy.reset();
	});
}

int main(int argc, char *argv[]) {
	App app(argc, argv);
	// The core must be running before the tests, as their first setup step already uses it; if it
	// does not start, the program ends with 1 and no test runs.
	if (!accountfixture::start(QString("[storage]\nuri=%1/meetings.db\n").arg(QDir::homePath()) +
	                           callfixtures::kNullDevices))
		return 1;
	TestMeetingModels test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_meetings_models.moc"
