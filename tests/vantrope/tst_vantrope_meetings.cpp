#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <atomic>
#include <chrono>
#include <map>

#include "CallFixtures.h"
#include "FocusProcess.h"
#include "Kamailio.h"
#include "MeetingFixtures.h"
#include "VideoTiles.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Content.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SubscribeResponder.h"

#include <re.h>

using namespace vantrope;
using namespace callfixtures;
using namespace meetingfixtures;

namespace {
// Who a core is told is in a conference, from the conference-state notifications it subscribed to.
class ConferenceWatch {
public:
	ConferenceWatch(const std::shared_ptr<Core> &core, const std::string &uri) : mCore(core) {
		const auto route = core->routeFor(core->getDefaultAccount(), uri);
		// Shared with the network thread, where the notifications arrive, until it lets go.
		auto heard = mHeard;
		core->runInNetwork([heard, route](internal::SipServices &services) {
			services.conferenceSubscriptions().subscribe(kKey, route, 600, [heard](const std::string &body) {
				internal::wire::ConferenceState state;
				if (!internal::wire::parseConferenceInfo(body, state)) return;
				QMutexLocker locker(&heard->mutex);
				heard->users.clear();
				for (const auto &user : state.users)
					heard->users.push_back(user.entity);
			});
		});
	}
	~ConferenceWatch() {
		mCore->runInNetwork(
		    [](internal::SipServices &services) { services.conferenceSubscriptions().unsubscribe(kKey); });
	}
	std::vector<std::string> users() const {
		QMutexLocker locker(&mHeard->mutex);
		return mHeard->users;
	}

private:
	// Far from the keys of chat rooms.
	static constexpr int kKey = 1 << 30;
	struct Heard {
		QMutex mutex;
		std::vector<std::string> users;
	};
	std::shared_ptr<Core> mCore;
	std::shared_ptr<Heard> mHeard = std::make_shared<Heard>();
};

// Who a call's conference says is in besides us, and how many devices it shows with ours.
std::vector<std::string> othersIn(const std::shared_ptr<Call> &call, size_t *devices = nullptr) {
	std::vector<std::string> uris;
	const auto conference = call->getConference();
	if (!conference) return uris;
	for (const auto &participant : conference->getParticipantList())
		uris.push_back(participant->getAddress()->asStringUriOnly());
	std::sort(uris.begin(), uris.end());
	if (devices) *devices = conference->getParticipantDeviceList().size();
	return uris;
}

class LeaveEvents : public ConferenceListener {
public:
	std::vector<std::string> removed;
	// For each device told added: whether the conference lists it already, as listeners read it then.
	std::vector<bool> listedWhenAdded;
	void onParticipantDeviceAdded(const Conf &conference, const std::shared_ptr<ParticipantDevice> &device) override {
		const auto devices = conference->getParticipantDeviceList();
		listedWhenAdded.push_back(std::find(devices.begin(), devices.end(), device) != devices.end());
	}
	void onParticipantRemoved(const Conf &, const std::shared_ptr<const Participant> &participant) override {
		removed.push_back(participant->getAddress()->asStringUriOnly());
	}
};

// A focus on a core of our library whose conference state the test writes: it answers calls as
// the focus of the address called and takes every SUBSCRIBE to the conference package there.
// Lives in that core's network thread.
class ScriptedFocus : public internal::SubscriptionHost {
public:
	// `subscribed` is set once a SUBSCRIBE was taken: the test's thread reads it.
	ScriptedFocus(internal::SipStack &stack, std::shared_ptr<std::atomic<bool>> subscribed) :
	    mStack(stack), mSubscribed(std::move(subscribed)) {}
	bool take(const struct sip_msg *msg) override {
		const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_EVENT);
		struct sipevent_event event;
		if (!header || sipevent_event_decode(&event, &header->val) != 0) return false;
		(void)sipevent_accept(mNotifier.out(), mStack.events(), msg, nullptr, &event, 200, "OK", 60, 600, 3600, "focus",
		                      internal::wire::kConferenceInfoType, nullptr, nullptr, false, nullptr, nullptr, "");
		*mSubscribed = mNotifier.get() != nullptr;
		return true;
	}
	void send(const std::string &body) {
		internal::ReHandle<struct mbuf> mb(mbuf_alloc(body.size() + 1));
		mbuf_write_mem(mb.get(), reinterpret_cast<const uint8_t *>(body.data()), body.size());
		mbuf_set_pos(mb.get(), 0);
		(void)sipevent_notify(mNotifier.get(), mb.get(), SIPEVENT_ACTIVE, SIPEVENT_NORESOURCE, 0);
	}

private:
	internal::SipStack &mStack;
	std::shared_ptr<std::atomic<bool>> mSubscribed;
	internal::ReHandle<struct sipnot> mNotifier;
};

// Each hears the two others, each for a second and a half once the mix has settled, and never itself.
// Listened to until then: a singer the machine stalls is heard for less of the time, not less clearly.
void eachHearsTheOthers(Singers &singers) {
	std::vector<double> marks;
	for (auto &singer : singers)
		marks.push_back(heardSeconds(singer.attendee.peer));
	for (size_t i = 0; i < singers.size(); ++i) {
		const auto &peer = singers[i].attendee.peer;
		QVERIFY(hearFor(peer, marks[i], 3));
		const auto hearsTheOthers = [&] {
			const HeardTones heard(peer, marks[i] + 1.5);
			for (size_t j = 0; j < singers.size(); ++j)
				if (j != i && heard.secondsOf(singers[j].frequency) < 1.5) return false;
			return true;
		};
		QVERIFY2(QTest::qWaitFor(hearsTheOthers, 10000),
		         QByteArray(singers[i].name) + " " + HeardTones(peer, marks[i] + 1.5).levels());
		const HeardTones heard(peer, marks[i] + 1.5);
		QVERIFY2(heard.lacks(singers[i].frequency), QByteArray(singers[i].name) + " " + heard.levels());
	}
}

std::shared_ptr<ChatMessage> sendCalendar(Attendee &from, const Attendee &to, const std::string &calendar) {
	auto room = basicChatRoom(from.peer.core(), to.peer.uri().toStdString());
	auto message = room->createEmptyMessage();
	message->addContent(internal::iCalendarContent(calendar));
	message->send();
	return message;
}

std::string calendarText(const std::string &uri, const std::string &organizer, int sequence, const std::string &summary,
                         const std::string &method = "REQUEST") {
	return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nMETHOD:" + method +
	       "\r\nBEGIN:VEVENT\r\nUID:" + uri + "\r\nCONFERENCE:" + uri + "\r\nDTSTAMP:20260101T000000Z\r\n" +
	       "DTSTART:20260105T140000Z\r\nDURATION:PT30M\r\nSUMMARY:" + summary + "\r\nORGANIZER:" + organizer +
	       "\r\nSEQUENCE:" + std::to_string(sequence) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

uint32_t nowMs() {
	return uint32_t(
	    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
	        .count());
}

// Waits until `tile` got `count` more numbered pictures; fails when more than 1 % were lost.
void expectTilePictures(const Tile &tile, uint32_t count) {
	const auto stampOf = [&] { return media::TestPattern::read(tile.renderer->output()->frame()); };
	QTRY_VERIFY_WITH_TIMEOUT(stampOf(), 10000);
	const uint64_t shownBefore = tile.renderer->output()->presented();
	const uint32_t first = stampOf()->number;
	QTRY_VERIFY_WITH_TIMEOUT(stampOf() && stampOf()->number >= first + count, 20000);
	const uint32_t last = stampOf()->number;
	const uint64_t shown = tile.renderer->output()->presented() - shownBefore;
	// The count and the last picture are read a moment apart: one picture of slack.
	const double lost = 1.0 - double(shown + 1) / double(last - first);
	QVERIFY2(lost <= 0.01, qPrintable(QString("%1 of %2 pictures shown").arg(shown).arg(last - first)));
}

// What a device's listeners last heard of its video.
struct CapabilityEvents : ParticipantDeviceListener {
	MediaDirection video = MediaDirection::SendRecv;
	void onStreamCapabilityChanged(const Device &, MediaDirection direction, StreamType type) override {
		if (type == StreamType::Video) video = direction;
	}
};

// Counts the offers the peer sent to change the call.
struct Renewals : CallListener {
	int renewed = 0;
	void onStateChanged(const CallPtr &, Call::State state, const std::string &) override {
		if (state == Call::State::UpdatedByRemote) ++renewed;
	}
};
} // namespace

// Meetings scheduled at the test conference server, sent as chat invitations and kept in the store.
class TestMeetings : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void scheduledUpdatedAndCancelled();
	void callsOfAMeetingAreLoggedWithIt();
	void joinedThroughTheProxy();
	void eachOnesVideoGoesToTheOthers();
	void adHocConferenceThroughTheFactory();
	void withoutServerSchedulingFails();
	void focusStateDrivesTheParticipants();
	void invitationsFromOthersAreRefused_data();
	void invitationsFromOthersAreRefused();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

void TestMeetings::scheduledUpdatedAndCancelled() {
	AliceBobCarol three;
	QVERIFY(three.start(folder()));
	Focus &focus = three.focus;
	Attendee &alice = three.alice, &bob = three.bob, &carol = three.carol;

	Scheduling scheduling(alice);
	const time_t start = 1767621600; // 2026-01-05 14:00 UTC
	scheduling.scheduler->setInfo(meeting("Planning", start, 45, {bob.address(), carol.address()}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	QCOMPARE(scheduling.events->states.front(), ConferenceScheduler::State::AllocationPending);
	const auto allocated = scheduling.scheduler->getInfo();
	QVERIFY(allocated && allocated->getUri());
	QVERIFY(
	    QString::fromStdString(allocated->getUri()->asStringUriOnly()).endsWith(QString::number(focus.meetingPort)));
	QVERIFY(allocated->getOrganizer()->weakEqual(alice.address()));
	// The organizer keeps it too.
	QCOMPARE(alice.account->getConferenceInformationList().size(), size_t(1));

	scheduling.invite();
	QVERIFY(QTest::qWaitFor([&] { return !scheduling.events->rounds.empty(); }, 10000));
	QVERIFY(scheduling.events->rounds.front().empty());
	for (Attendee *invitee : {&bob, &carol}) {
		QVERIFY(QTest::qWaitFor([&] { return !invitee->meetings->received.empty(); }, 10000));
		const auto info = invitee->meetings->received.back();
		QCOMPARE(info->getSubject(), std::string("Planning"));
		QCOMPARE(info->getDateTime(), start);
		QCOMPARE(info->getDuration(), 45u);
		QVERIFY(info->getOrganizer()->weakEqual(alice.address()));
		QCOMPARE(info->getParticipants().size(), size_t(2));
		QCOMPARE(invitee->account->getConferenceInformationList().size(), size_t(1));
		QCOMPARE(invitee->stored(allocated->getUri()).get(), info.get());
	}

	// An update changes the invitees' own object in place; a cancellation follows.
	const auto bobs = bob.stored(allocated->getUri());
	auto changed = allocated->clone();
	changed->setSubject("Planning, second round");
	scheduling.scheduler->setInfo(changed);
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	scheduling.invite();
	QVERIFY(QTest::qWaitFor([&] { return bobs->getSubject() == "Planning, second round"; }, 10000));
	QCOMPARE(bobs->getState(), ConferenceInfo::State::Updated);

	scheduling.scheduler->cancelConference(scheduling.scheduler->getInfo()->clone());
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	scheduling.invite();
	QVERIFY(QTest::qWaitFor(
	    [&] { return carol.stored(allocated->getUri())->getState() == ConferenceInfo::State::Cancelled; }, 10000));
	QVERIFY(QTest::qWaitFor([&] { return bobs->getState() == ConferenceInfo::State::Cancelled; }, 10000));

	// The server forgot it: changing it again is refused.
	scheduling.scheduler->setInfo(scheduling.scheduler->getInfo()->clone());
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Error));

	// Every meeting survives a restart, with what its last version said.
	QVERIFY(bob.restart());
	const auto restored = bob.stored(allocated->getUri());
	QVERIFY(restored);
	QCOMPARE(restored->getSubject(), std::string("Planning, second round"));
	QCOMPARE(restored->getState(), ConferenceInfo::State::Cancelled);
	QCOMPARE(restored->getDateTime(), start);
	QCOMPARE(restored->getParticipants().size(), size_t(2));
	QVERIFY(restored->getOrganizer()->weakEqual(alice.address()));

	// Deleted, it is gone for good.
	bob.peer.core()->deleteConferenceInformation(restored);
	QVERIFY(!bob.stored(allocated->getUri()));
	QVERIFY(bob.restart());
	QVERIFY(!bob.stored(allocated->getUri()));
}

// A call to a kept meeting's address, and one from a peer whose address a kept meeting names, are
// logged as that meeting's; a plain call is not. The next core finds each meeting again by the address
// the log's record keeps; a meeting deleted since leaves a log that still was a meeting's.
void TestMeetings::callsOfAMeetingAreLoggedWithIt() {
	AliceBobCarol three;
	QVERIFY(three.start(folder()));
	Attendee &alice = three.alice, &bob = three.bob, &carol = three.carol;
	Scheduling scheduling(alice);
	scheduling.scheduler->setInfo(meeting("Logged", 1767621600, 30, {bob.address()}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	const auto address = scheduling.scheduler->getInfo()->getUri();
	scheduling.invite();
	QVERIFY(QTest::qWaitFor([&] { return bob.stored(address) != nullptr; }, 10000));
	// Another of Alice's meetings lives at Carol's own address, written with a parameter that the calls
	// from there do not carry.
	const auto carolsMeeting = carol.address();
	sendCalendar(alice, bob,
	             calendarText(carolsMeeting->asStringUriOnly() + ";transport=udp", alice.address()->asStringUriOnly(),
	                          0, "At Carol's"));
	QVERIFY(QTest::qWaitFor([&] { return bob.stored(carolsMeeting) != nullptr; }, 10000));

	// Bob joins the meeting at the server: his log knows it from the start.
	const auto joined = bob.peer.core()->inviteAddress(address);
	QVERIFY(joined);
	QVERIFY(joined->getCallLog()->wasConference());
	QCOMPARE(joined->getCallLog()->getConferenceInfo(), bob.stored(address));
	QTRY_COMPARE_WITH_TIMEOUT(joined->getState(), Call::State::StreamsRunning, 10000);
	joined->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(joined->getState(), Call::State::Released, 10000);
	// Carol, then Alice, call Bob, who declines.
	const auto ringing = [&](Attendee &caller) -> std::shared_ptr<Call> {
		const size_t before = bob.peer.events->created.size();
		if (!caller.peer.call(bob.peer) ||
		    !QTest::qWaitFor([&] { return bob.peer.events->created.size() > before; }, 10000))
			return nullptr;
		auto incoming = bob.peer.events->created.back();
		incoming->decline(Reason::Declined);
		return QTest::qWaitFor([&] { return incoming->getState() == Call::State::Released; }, 10000) ? incoming
		                                                                                             : nullptr;
	};
	const auto fromCarol = ringing(carol);
	const auto fromAlice = ringing(alice);
	QVERIFY(fromCarol && fromAlice);

	// The subject of the meeting each of Bob's logs names, newest first: "-" for a plain call, "?" for a
	// meeting no longer kept, "!" for a meeting that is not the one the core keeps.
	const auto subjects = [&bob]() {
		QStringList found;
		for (const auto &log : bob.peer.core()->getCallLogs()) {
			const auto info = log->getConferenceInfo();
			if (info && info != bob.stored(info->getUri()))
				found << "!";
			else
				found << (!log->wasConference() ? "-" : info ? QString::fromStdString(info->getSubject()) : "?");
		}
		return found;
	};
	QCOMPARE(subjects(), QStringList({"-", "At Carol's", "Logged"}));
	QCOMPARE(fromCarol->getCallLog()->getConferenceInfo(), bob.stored(carolsMeeting));
	QVERIFY(!fromAlice->getCallLog()->wasConference());

	QVERIFY(bob.restart());
	QCOMPARE(subjects(), QStringList({"-", "At Carol's", "Logged"}));
	bob.peer.core()->deleteConferenceInformation(bob.stored(carolsMeeting));
	QVERIFY(bob.restart());
	QCOMPARE(subjects(), QStringList({"-", "?", "Logged"}));
}

// Three accounts registered at a proxy: the invitees find the meeting at its instant, all three
// call its address and hear each other through the server, which tells each who is in.
void TestMeetings::joinedThroughTheProxy() {
	Gathering gathering;
	const QString problem = gathering.start(folder());
	QVERIFY2(problem.isEmpty(), qPrintable(problem));
	auto &focus = gathering.focus;
	auto &singers = gathering.singers;
	Attendee &alice = singers[0].attendee, &bob = singers[1].attendee, &carol = singers[2].attendee;
	const auto identity = [](const Attendee &attendee) {
		return attendee.account->getParams()->getIdentityAddress()->clone();
	};

	// 09:30 in Tokyo, which is the evening before in New York.
	const QDateTime tokyo(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Asia/Tokyo"));
	const time_t start = tokyo.toSecsSinceEpoch();
	Scheduling scheduling(alice);
	scheduling.scheduler->setInfo(meeting("Across zones", start, 60, {identity(bob), identity(carol)}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	const auto address = scheduling.scheduler->getInfo()->getUri();
	QVERIFY(address);
	scheduling.invite();
	QVERIFY(QTest::qWaitFor([&] { return !scheduling.events->rounds.empty(); }, 10000));
	QVERIFY(scheduling.events->rounds.front().empty());
	for (Attendee *invitee : {&bob, &carol}) {
		QVERIFY2(QTest::qWaitFor([&] { return invitee->stored(address) != nullptr; }, 10000),
		         qPrintable(QString::number(invitee->meetings->received.size())));
		const auto info = invitee->stored(address);
		QCOMPARE(info->getSubject(), std::string("Across zones"));
		QCOMPARE(QDateTime::fromSecsSinceEpoch(info->getDateTime(), QTimeZone("America/New_York")),
		         QDateTime(QDate(2026, 3, 9), QTime(20, 30), QTimeZone("America/New_York")));
		QCOMPARE(info->getDuration(), 60u);
	}

	// All three join through the proxy.
	std::vector<std::shared_ptr<Call>> calls;
	for (auto &singer : singers)
		calls.push_back(singer.attendee.peer.core()->inviteAddress(address));
	for (const auto &call : calls) {
		QVERIFY(call);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 10000);
	}
	eachHearsTheOthers(singers);
	if (QTest::currentTestFailed()) return;

	// Each is told the three are in, by the address they called from.
	const std::string state = "sip:" + address->getUsername() + "@127.0.0.1:" + std::to_string(focus.port);
	std::vector<std::string> expected;
	for (auto &singer : singers)
		expected.push_back(identity(singer.attendee)->asStringUriOnly());
	std::sort(expected.begin(), expected.end());
	for (auto &singer : singers) {
		ConferenceWatch watch(singer.attendee.peer.core(), state);
		QVERIFY2(QTest::qWaitFor(
		             [&] {
			             auto users = watch.users();
			             std::sort(users.begin(), users.end());
			             return users == expected;
		             },
		             10000),
		         singer.name);
	}

	// Each call is in the server's conference at the meeting's address, whose participants are the two others.
	for (size_t i = 0; i < singers.size(); ++i) {
		std::vector<std::string> others;
		for (size_t j = 0; j < singers.size(); ++j)
			if (j != i) others.push_back(identity(singers[j].attendee)->asStringUriOnly());
		std::sort(others.begin(), others.end());
		size_t devices = 0;
		QVERIFY2(QTest::qWaitFor([&] { return othersIn(calls[i], &devices) == others && devices == 3; }, 10000),
		         singers[i].name);
		const auto conference = calls[i]->getConference();
		QCOMPARE(conference->getCall(), calls[i]);
		QVERIFY(conference->getConferenceAddress()->weakEqual(address));
		QCOMPARE(conference->getSubject(), std::string("Across zones"));
		QVERIFY(conference->getMe()->getAddress()->weakEqual(identity(singers[i].attendee)));
		for (const auto &device : conference->getParticipantDeviceList())
			QVERIFY(device->isInConference());
	}
	// Carol leaves: the two others are told, and their conferences go on with each other.
	auto aliceHears = std::make_shared<LeaveEvents>();
	calls[0]->getConference()->addListener(aliceHears);
	calls[2]->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(calls[2]->getState(), Call::State::Released, 10000);
	QVERIFY(!calls[2]->getConference());
	const std::string carolUri = identity(carol)->asStringUriOnly();
	QVERIFY(QTest::qWaitFor([&] { return aliceHears->removed == std::vector<std::string>{carolUri}; }, 10000));
	QCOMPARE(othersIn(calls[0]), std::vector<std::string>{identity(bob)->asStringUriOnly()});
	QVERIFY(QTest::qWaitFor(
	    [&] { return othersIn(calls[1]) == std::vector<std::string>{identity(alice)->asStringUriOnly()}; }, 10000));
	calls[0]->getConference()->removeListener(aliceHears);

	// The organizer renames it, then cancels it: the invitees follow, and the server ends the calls.
	auto changed = scheduling.scheduler->getInfo()->clone();
	changed->setSubject("Across zones, moved on");
	scheduling.scheduler->setInfo(changed);
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	scheduling.invite();
	for (Attendee *invitee : {&bob, &carol})
		QVERIFY(
		    QTest::qWaitFor([&] { return invitee->stored(address)->getSubject() == "Across zones, moved on"; }, 10000));
	scheduling.scheduler->cancelConference(scheduling.scheduler->getInfo()->clone());
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	scheduling.invite();
	for (Attendee *invitee : {&bob, &carol})
		QVERIFY(QTest::qWaitFor(
		    [&] { return invitee->stored(address)->getState() == ConferenceInfo::State::Cancelled; }, 10000));
	for (const auto &call : calls)
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
	// Its address takes no more calls.
	const auto late = bob.peer.core()->inviteAddress(address);
	QVERIFY(late);
	QTRY_COMPARE_WITH_TIMEOUT(late->getState(), Call::State::Released, 10000);
	QCOMPARE(late->getReason(), Reason::NotFound);
}

// A call to a focus is in its conference, whose participants follow each state the focus writes:
// full states replace, partial ones change the users they name, stale or broken ones change nothing,
// and we are never our own participant.
void TestMeetings::focusStateDrivesTheParticipants() {
	const QString base = folder();
	Attendee alice, focus;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(focus.start(base, "room"));
	// Written and read in the focus's network thread only.
	auto scripted = std::make_shared<std::weak_ptr<ScriptedFocus>>();
	auto subscribed = std::make_shared<std::atomic<bool>>(false);
	auto ready = std::make_shared<std::atomic<bool>>(false);
	focus.peer.core()->runInNetwork([scripted, subscribed, ready](internal::SipServices &services) {
		auto host = std::make_shared<ScriptedFocus>(services.stack(), subscribed);
		*scripted = host;
		services.calls().answerAsFocus(true);
		services.subscriptions().serve(host);
		*ready = true;
	});
	// Only a call that arrives after that is answered by a focus.
	QVERIFY(QTest::qWaitFor([&] { return ready->load(); }, 10000));
	const auto call = alice.peer.call(focus.peer);
	QVERIFY(call);
	QVERIFY(QTest::qWaitFor([&] { return !focus.peer.events->created.empty(); }, 10000));
	focus.peer.events->created.back()->accept();
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 10000);
	const auto conference = call->getConference();
	QVERIFY(conference);
	QCOMPARE(conference->getCall(), call);
	QVERIFY(conference->getConferenceAddress()->weakEqual(focus.address()));
	auto told = std::make_shared<LeaveEvents>();
	conference->addListener(told);
	// Nobody yet but us.
	QVERIFY(conference->getParticipantList().empty());
	QCOMPARE(conference->getParticipantDeviceList().size(), size_t(1));
	QVERIFY(QTest::qWaitFor([&] { return subscribed->load(); }, 10000));

	const auto send = [&](const std::string &body) {
		focus.peer.core()->runInNetwork([scripted, body](internal::SipServices &) {
			if (const auto host = scripted->lock()) host->send(body);
		});
	};
	using User = internal::wire::ConferenceUser;
	const auto state = [&](int64_t version, bool full, const std::vector<User> &users) {
		internal::wire::ConferenceState written;
		written.entity = focus.peer.uri().toStdString();
		written.version = version;
		written.full = full;
		written.hasSubject = full;
		written.subject = "Scripted";
		written.users = users;
		return internal::wire::buildConferenceInfo(written);
	};
	const std::string me = alice.peer.uri().toStdString();
	const auto uri = [](const char *name) { return std::string("sip:") + name + "@127.0.0.1"; };
	const User ann{uri("ann"),
	               "Ann",
	               true,
	               User::State::Full,
	               {{uri("ann") + ";gr=desk", "", "connected", {{"audio", "sendrecv"}, {"video", "sendrecv"}}}}};
	const User bob{uri("bob"), "", false, User::State::Full, {}};
	const User self{me, "", false, User::State::Full, {}};

	send(state(1, true, {ann, bob, self}));
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), (QStringList{"ann(1)", "bob(1)"}), 10000);
	QCOMPARE(conference->getSubject(), std::string("Scripted"));
	QCOMPARE(conference->getParticipantDeviceList().size(), size_t(3));
	const auto annDevice = conference->getParticipantList().front()->getDevices().front();
	QVERIFY(annDevice->getStreamAvailability(StreamType::Video));
	QCOMPARE(annDevice->getName(), std::string("Ann"));
	QVERIFY(!annDevice->getIsMuted());
	QVERIFY(conference->getParticipantList().front()->isAdmin());

	// Carol comes and Bob goes; then a change of the same version, an older one and a broken one
	// are dropped, which the next good one shows: Ann on a second device, on hold, and her first
	// one muted (it only receives the sound).
	send(state(2, false,
	           {{uri("carol"), "", false, User::State::Full, {}}, {uri("bob"), "", false, User::State::Deleted, {}}}));
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), (QStringList{"ann(1)", "carol(1)"}), 10000);
	send(state(2, false, {{uri("dave"), "", false, User::State::Full, {}}}));
	send(state(1, false, {{uri("erin"), "", false, User::State::Full, {}}}));
	send("<conference-info");
	User annTwice = ann;
	annTwice.endpoints.front().media.front().status = "recvonly";
	annTwice.endpoints.push_back({uri("ann") + ";gr=phone", "", "on-hold", {{"audio", "sendrecv"}}});
	send(state(3, false, {annTwice}));
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), (QStringList{"ann(2)", "carol(1)"}), 10000);
	const auto annDevices = conference->getParticipantList().front()->getDevices();
	QCOMPARE(annDevices.front(), annDevice);
	QCOMPARE(annDevices.back()->getState(), ParticipantDevice::State::OnHold);
	QVERIFY(annDevice->getIsMuted());
	QVERIFY(!annDevices.back()->getIsMuted());
	QCOMPARE(told->listedWhenAdded, std::vector<bool>(4, true));

	// A full state names everyone: Ann is gone.
	send(state(4, true, {{uri("carol"), "", false, User::State::Full, {}}, self}));
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), QStringList{"carol(1)"}, 10000);
	QCOMPARE(annDevice->getState(), ParticipantDevice::State::Left);
	QCOMPARE(told->removed, (std::vector<std::string>{uri("bob"), uri("ann")}));
	conference->removeListener(told);

	// The call ends, and so does the conference.
	call->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
	QVERIFY(!call->getConference());
	QCOMPARE(conference->getState(), Conference::State::Terminated);
}

// Three participants filming, each with a pattern of its own: each one's video reaches the two
// others as a stream of its own, drawn at its device, whoever speaks; the speaker's is on the
// call's own line too. A camera turned off leaves its device without video, and one who leaves
// takes its stream away.
void TestMeetings::eachOnesVideoGoesToTheOthers() {
	Focus focus;
	QVERIFY(focus.start());
	const QString base = folder();
	QVERIFY(QDir().mkpath(base));
	std::array<Attendee, 3> attendees;
	for (int i = 0; i < 3; ++i) {
		const QString tone = base + QString("/tone%1.wav").arg(i);
		QVERIFY(writeToneWav(tone, 8000, 500 + 300 * i, 6000));
		// Pictures stamped 2, 3 and 4.
		QVERIFY(attendees[i].start(base, QString("p%1").arg(i), i == 0 ? focus.factory() : QString(),
		                           videoOf(2 + i) + QString("[sound]\nnull_capture_wav=%1\n").arg(tone)));
	}
	Scheduling scheduling(attendees[0]);
	scheduling.scheduler->setInfo(meeting("Seen", 1767621600, 30, {attendees[1].address(), attendees[2].address()}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Ready));
	const auto address = scheduling.scheduler->getInfo()->getUri();

	// All join with video, their microphones muted, one after the other: each join brings the
	// others' offers a new stream.
	std::vector<std::shared_ptr<Call>> calls;
	for (auto &attendee : attendees) {
		// Encrypted, as the program calls a meeting: each stream is protected on each leg.
		auto params = withVideo(attendee.peer);
		params->setMediaEncryption(MediaEncryption::ZRTP);
		calls.push_back(attendee.peer.core()->inviteAddressWithParams(address, params));
		QVERIFY(calls.back());
		calls.back()->setMicrophoneMuted(true);
		QTRY_COMPARE_WITH_TIMEOUT(calls.back()->getState(), Call::State::StreamsRunning, 10000);
	}
	std::vector<std::unique_ptr<Tile>> screens;
	// Each one's tiles of the two others' devices, by the pattern their camera stamps.
	std::vector<std::map<int, std::pair<std::shared_ptr<ParticipantDevice>, std::unique_ptr<Tile>>>> tiles(3);
	for (size_t i = 0; i < calls.size(); ++i) {
		const auto &call = calls[i];
		QVERIFY(call->getCurrentParams()->videoEnabled());
		screens.push_back(std::make_unique<Tile>(call));
		QTRY_COMPARE_WITH_TIMEOUT(othersIn(call).size(), size_t(2), 10000);
		for (const auto &device : call->getConference()->getParticipantDeviceList()) {
			const auto name = device->getAddress()->getUsername();
			if (name == attendees[i].address()->getUsername()) continue;
			tiles[i][2 + (name.back() - '0')] = {device, std::make_unique<Tile>(device)};
		}
		QCOMPARE(tiles[i].size(), size_t(2));
		// Our own device films with us.
		const auto mine = call->getConference()->getMe()->getDevices();
		QVERIFY(!mine.empty());
		QVERIFY(mine.front()->getStreamAvailability(StreamType::Video));
	}
	// Every tile draws its own participant, all of its pictures: six streams at once.
	for (const auto &own : tiles)
		for (const auto &[stamp, tile] : own) {
			QTRY_COMPARE_WITH_TIMEOUT(tile.second->showing(), stamp, 10000);
			// Said by the focus's state notification, which is on its way apart from the pictures: a
			// busy machine draws the first of them before the notification that the device is in.
			QTRY_VERIFY_WITH_TIMEOUT(tile.first->getStreamAvailability(StreamType::Video), 10000);
			QCOMPARE(tile.first->getStreamCapability(StreamType::Video), MediaDirection::SendRecv);
		}
	// Each is in the meeting's conversation with the two others, brought in at its call's Contact
	// while the joins renewed the offers; the streams go on.
	for (auto &attendee : attendees) {
		const auto room = [&] { return attendee.peer.core()->meetings().conversation(address, attendee.address()); };
		QTRY_VERIFY_WITH_TIMEOUT(room() && room()->getState() == ChatRoom::State::Created, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(room()->getParticipants().size(), size_t(2), 10000);
	}
	for (const auto &own : tiles)
		for (const auto &[stamp, tile] : own)
			expectTilePictures(*tile.second, 60);
	// The age of each forwarded picture on screen: shown, not judged (it depends on the machine's load).
	QStringList ages;
	for (size_t i = 0; i < tiles.size(); ++i)
		for (const auto &[stamp, tile] : tiles[i]) {
			const auto shown = media::TestPattern::read(tile.second->renderer->output()->frame());
			QVERIFY(shown);
			ages << QString("p%1 at p%2 %3 ms").arg(stamp - 2).arg(i).arg(nowMs() - shown->captureMs);
		}
	qInfo("pictures on the tiles captured: %s", qPrintable(ages.join(", ")));

	// The first speaks: the two others see it on their call too, and name it the active speaker;
	// every tile still draws its own.
	calls[0]->setMicrophoneMuted(false);
	for (int i : {1, 2}) {
		QTRY_COMPARE_WITH_TIMEOUT(screens[i]->showing(), 2, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(calls[i]->getConference()->getActiveSpeakerParticipantDevice(), tiles[i].at(2).first,
		                          10000);
	}
	calls[0]->setMicrophoneMuted(true);
	for (const auto &own : tiles)
		for (const auto &[stamp, tile] : own)
			QCOMPARE(tile.second->showing(), stamp);

	// The last turns its camera off: the two others' devices of it show no video, and tell so.
	std::vector<std::shared_ptr<CapabilityEvents>> told;
	for (int i : {0, 1}) {
		told.push_back(std::make_shared<CapabilityEvents>());
		tiles[i].at(4).first->addListener(told.back());
	}
	auto cameraOff = calls[2]->getParams()->clone();
	cameraOff->enableCamera(false);
	cameraOff->setVideoDirection(MediaDirection::RecvOnly);
	QCOMPARE(calls[2]->update(cameraOff), 0);
	for (int i : {0, 1}) {
		const auto &device = tiles[i].at(4).first;
		QTRY_COMPARE_WITH_TIMEOUT(device->getStreamCapability(StreamType::Video), MediaDirection::RecvOnly, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(told[i]->video, MediaDirection::RecvOnly, 10000);
		device->removeListener(told[i]);
	}
	// It still sees the others.
	for (const auto &[stamp, tile] : tiles[2])
		expectTilePictures(*tile.second, 30);

	// The second leaves: the others' offers take its stream away; no picture of it comes after,
	// while the first's still do.
	auto renewals = std::make_shared<Renewals>();
	calls[2]->addListener(renewals);
	calls[1]->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(calls[1]->getState(), Call::State::Released, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(othersIn(calls[2]).size(), size_t(1), 10000);
	QTRY_VERIFY_WITH_TIMEOUT(renewals->renewed > 0, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(calls[2]->getState(), Call::State::StreamsRunning, 10000);
	const auto &gone = *tiles[2].at(3).second;
	const uint64_t goneShown = gone.renderer->output()->presented();
	expectTilePictures(*tiles[2].at(2).second, 30);
	QCOMPARE(gone.renderer->output()->presented(), goneShown);
	calls[2]->removeListener(renewals);

	// It comes back: its new stream takes the line it left, at each of the two others, who draw it
	// from its first key frame on; nothing of another lands on its new tile meanwhile.
	auto again = withVideo(attendees[1].peer);
	again->setMediaEncryption(MediaEncryption::ZRTP);
	calls[1] = attendees[1].peer.core()->inviteAddressWithParams(address, again);
	QVERIFY(calls[1]);
	calls[1]->setMicrophoneMuted(true);
	for (int i : {0, 2}) {
		QTRY_COMPARE_WITH_TIMEOUT(othersIn(calls[i]).size(), size_t(2), 10000);
		std::shared_ptr<ParticipantDevice> back;
		for (const auto &device : calls[i]->getConference()->getParticipantDeviceList())
			if (device->getAddress()->getUsername() == "p1") back = device;
		QVERIFY(back);
		const Tile tile(back);
		QTRY_VERIFY_WITH_TIMEOUT(tile.showing() != -1, 10000);
		QCOMPARE(tile.showing(), 3);
		expectTilePictures(tile, 30);
		QCOMPARE(tile.showing(), 3);
	}

	for (const auto &call : calls)
		call->terminate();
	for (const auto &call : calls)
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 10000);
}

// One of three creates a conference of the two others at the factory: the server answers it at a
// conference address of its own, calls the two, and mixes them; it is over once all have left.
void TestMeetings::adHocConferenceThroughTheFactory() {
	Gathering gathering;
	const QString problem = gathering.start(folder());
	QVERIFY2(problem.isEmpty(), qPrintable(problem));
	auto &focus = gathering.focus;
	auto &singers = gathering.singers;
	Attendee &alice = singers[0].attendee;

	auto params = alice.peer.core()->createConferenceParams(nullptr);
	params->setAccount(alice.account);
	params->setSubject("Quick sync");
	const auto conference = alice.peer.core()->createConferenceWithParams(params);
	QVERIFY(conference);
	std::list<std::shared_ptr<Address>> others;
	for (size_t i = 1; i < singers.size(); ++i)
		others.push_back(singers[i].attendee.account->getParams()->getIdentityAddress()->clone());
	QCOMPARE(conference->inviteParticipants(others, nullptr), 0);
	const auto call = conference->getCall();
	QVERIFY(call);
	QCOMPARE(call->getConference(), conference);

	// Both others are called by the server, and answer.
	std::vector<std::shared_ptr<Call>> calls{call};
	for (size_t i = 1; i < singers.size(); ++i) {
		auto &events = *singers[i].attendee.peer.events;
		QVERIFY2(QTest::qWaitFor([&] { return events.saw(Call::State::IncomingReceived); }, 10000), singers[i].name);
		calls.push_back(events.created.back());
		QCOMPARE(calls.back()->acceptWithParams(singers[i].attendee.peer.core()->createCallParams(calls.back())), 0);
	}
	for (const auto &each : calls)
		QTRY_COMPARE_WITH_TIMEOUT(each->getState(), Call::State::StreamsRunning, 10000);
	// The creator talks to the conference itself, at an address of its own.
	const auto address = Factory::get()->createAddress(call->getRemoteContact());
	QVERIFY2(address && address->getUsername().rfind("adhoc-", 0) == 0, call->getRemoteContact().c_str());
	QCOMPARE(address->getPort(), int(focus.meetingPort));
	// The conference made at the factory is the one that address tells of: one object, whose
	// participants are the others the server says are in.
	QTRY_VERIFY_WITH_TIMEOUT(conference->getConferenceAddress(), 10000);
	QCOMPARE(conference->getConferenceAddress()->getUsername(), address->getUsername());
	QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), QStringList({"bob(1)", "carol(1)"}), 10000);
	QCOMPARE(alice.peer.core()->getConferences().size(), size_t(1));
	QCOMPARE(call->getConference(), conference);
	eachHearsTheOthers(singers);
	if (QTest::currentTestFailed()) return;

	// One by one they leave, the creator last: it sees each go, its conference ends with its call,
	// and the address with the last.
	for (auto each = calls.rbegin(); each != calls.rend(); ++each) {
		QCOMPARE((*each)->terminate(), 0);
		QTRY_COMPARE_WITH_TIMEOUT((*each)->getState(), Call::State::Released, 10000);
		if (*each == calls[2]) QTRY_COMPARE_WITH_TIMEOUT(participantsOf(conference), QStringList({"bob(1)"}), 10000);
	}
	QCOMPARE(conference->getState(), Conference::State::Terminated);
	QVERIFY(alice.peer.core()->getConferences().empty());
	const auto late = singers[1].attendee.peer.core()->inviteAddress(address);
	QVERIFY(late);
	QTRY_COMPARE_WITH_TIMEOUT(late->getState(), Call::State::Released, 10000);
	QCOMPARE(late->getReason(), Reason::NotFound);
}

void TestMeetings::withoutServerSchedulingFails() {
	Attendee alice;
	QVERIFY(alice.start(folder(), "alice"));
	Scheduling scheduling(alice);
	scheduling.scheduler->setInfo(meeting("Alone", 1767621600, 30, {}));
	QVERIFY(scheduling.settles(ConferenceScheduler::State::Error));
	QVERIFY(!scheduling.scheduler->getInfo());
	QVERIFY(alice.peer.core()->getConferenceInformationList().empty());
}

void TestMeetings::invitationsFromOthersAreRefused_data() {
	QTest::addColumn<QString>("calendar");
	// Placeholders: %ORG% the true organizer, %SENDER% who sends, %URI% the meeting's address.
	QTest::newRow("organizer is someone else") << QString::fromStdString(calendarText("%URI%", "%ORG%", 5, "Hijacked"));
	QTest::newRow("sender names herself organizer")
	    << QString::fromStdString(calendarText("%URI%", "%SENDER%", 0, "Stale"));
	QTest::newRow("no address") << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Nowhere\r\n"
	                               "ORGANIZER:%SENDER%\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
	QTest::newRow("not a calendar") << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:unterminated";
}

void TestMeetings::invitationsFromOthersAreRefused() {
	QFETCH(QString, calendar);
	const QString base = folder();
	Attendee alice, bob, mallory;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	QVERIFY(mallory.start(base, "mallory"));
	// Bob holds Alice's meeting at version 1.
	const std::string uri = "sip:meeting-1@127.0.0.1:5999";
	sendCalendar(alice, bob, calendarText(uri, alice.address()->asStringUriOnly(), 1, "Original"));
	QVERIFY(QTest::qWaitFor([&] { return !bob.meetings->received.empty(); }, 10000));

	calendar.replace("%URI%", QString::fromStdString(uri))
	    .replace("%ORG%", QString::fromStdString(alice.address()->asStringUriOnly()))
	    .replace("%SENDER%", QString::fromStdString(mallory.address()->asStringUriOnly()));
	// Mallory speaks for a meeting: what she sends is a message at most, never a meeting. Bob
	// answers once he has dealt with it, the 200 (or the 400 of what is no calendar) ends the wait.
	const auto sent = sendCalendar(mallory, bob, calendar.toStdString());
	QVERIFY(QTest::qWaitFor(
	    [&] {
		    return sent->getState() == ChatMessage::State::Delivered ||
		           sent->getState() == ChatMessage::State::NotDelivered;
	    },
	    10000));
	QCOMPARE(bob.meetings->received.size(), size_t(1));
	const auto kept = bob.stored(Address::create(uri));
	QVERIFY(kept);
	QCOMPARE(kept->getSubject(), std::string("Original"));
	QVERIFY(kept->getOrganizer()->weakEqual(alice.address()));
	QCOMPARE(bob.peer.core()->getConferenceInformationList().size(), size_t(1));
}

QTEST_GUILESS_MAIN(TestMeetings)
#include "tst_vantrope_meetings.moc"
