#pragma once

#include <QTest>
#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <vector>

#include "CallFixtures.h"
#include "FocusProcess.h"
#include "Kamailio.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Participant.h"

// Cores of ours that schedule and join meetings at the tests' conference server.
namespace meetingfixtures {

using namespace vantrope;
using callfixtures::Peer;

class SchedulerEvents : public ConferenceSchedulerListener {
public:
	std::vector<ConferenceScheduler::State> states;
	std::vector<std::list<std::shared_ptr<Address>>> rounds;
	void onStateChanged(const std::shared_ptr<ConferenceScheduler> &, ConferenceScheduler::State state) override {
		states.push_back(state);
	}
	void onInvitationsSent(const std::shared_ptr<ConferenceScheduler> &,
	                       const std::list<std::shared_ptr<Address>> &failed) override {
		rounds.push_back(failed);
	}
	bool reached(ConferenceScheduler::State state) const {
		return std::find(states.begin(), states.end(), state) != states.end();
	}
};

class MeetingEvents : public CoreListener {
public:
	std::vector<std::shared_ptr<const ConferenceInfo>> received;
	void onConferenceInfoReceived(const std::shared_ptr<Core> &,
	                              const std::shared_ptr<const ConferenceInfo> &info) override {
		received.push_back(info);
	}
};

struct Attendee {
	Peer peer;
	std::shared_ptr<MeetingEvents> meetings = std::make_shared<MeetingEvents>();
	std::shared_ptr<Account> account;

	// An account of this core's own address; `factory` empty: it names no conference server.
	bool start(const QString &base, const QString &user, const QString &factory = {}, const QString &extra = {}) {
		if (!peer.start(base, user, extra)) return false;
		return addAccount(factory);
	}
	bool restart(const QString &factory = {}) { return peer.restart() && addAccount(factory); }
	// Registered at the proxy as `user`, singing `frequency` and keeping what it hears; its meetings
	// at `factory`.
	bool startRegistered(const testpeers::Kamailio &proxy, const QString &base, const QString &user,
	                     const QString &factory, const QString &tone) {
		const QString sound =
		    QString("[sound]\nnull_capture_wav=%1\nnull_playback_wav=%2/%3/heard.wav\n").arg(tone, base, user);
		if (!peer.start(base, user, proxy.peerSettings(sound))) return false;
		peer.core()->addListener(meetings);
		account = proxy.registerPeer(peer, "udp");
		if (!account) return false;
		auto params = account->getParams()->clone();
		params->setAudioVideoConferenceFactoryAddress(Factory::get()->createAddress(factory.toStdString()));
		account->setParams(params);
		return QTest::qWaitFor([&] { return account->getState() == RegistrationState::Ok; }, 10000);
	}
	bool addAccount(const QString &factory) {
		auto core = peer.core();
		core->addListener(meetings);
		for (const auto &existing : core->getAccountList())
			core->removeAccount(existing);
		auto params = core->createAccountParams();
		params->setIdentityAddress(address());
		if (!factory.isEmpty())
			params->setAudioVideoConferenceFactoryAddress(Factory::get()->createAddress(factory.toStdString()));
		params->enableRegister(false);
		account = core->createAccount(params);
		if (core->addAccount(account) != 0) return false;
		core->setDefaultAccount(account);
		return true;
	}
	std::shared_ptr<Address> address() const { return Factory::get()->createAddress(peer.uri().toStdString()); }
	std::shared_ptr<ConferenceInfo> stored(const std::shared_ptr<const Address> &uri) const {
		return peer.core()->findConferenceInformationFromUri(uri);
	}
};

// The conference server, Alice, whose meetings it keeps, and Bob and Carol, each on a core of their own.
struct AliceBobCarol {
	Focus focus;
	Attendee alice, bob, carol;
	bool start(const QString &base) {
		return focus.start() && alice.start(base, "alice", focus.factory()) && bob.start(base, "bob") &&
		       carol.start(base, "carol");
	}
};

// The organizer's scheduler and what it told.
struct Scheduling {
	std::shared_ptr<ConferenceScheduler> scheduler;
	std::shared_ptr<SchedulerEvents> events = std::make_shared<SchedulerEvents>();
	explicit Scheduling(Attendee &organizer) {
		scheduler = organizer.peer.core()->createConferenceScheduler(organizer.account);
		scheduler->addListener(events);
	}
	// Waits for the next Ready or Error after the states seen so far.
	bool settles(ConferenceScheduler::State expected) {
		const size_t before = events->states.size();
		return QTest::qWaitFor(
		           [&] {
			           for (size_t i = before; i < events->states.size(); ++i)
				           if (events->states[i] == ConferenceScheduler::State::Ready ||
				               events->states[i] == ConferenceScheduler::State::Error)
					           return true;
			           return false;
		           },
		           10000) &&
		       events->states.back() == expected;
	}
	void invite() {
		auto params = scheduler->getAccount()->getCore()->createConferenceParams(nullptr);
		params->enableChat(true);
		scheduler->sendInvitations(params);
	}
};

inline std::shared_ptr<ConferenceInfo> meeting(const std::string &subject, time_t start, unsigned minutes,
                                               const std::list<std::shared_ptr<const Address>> &invitees) {
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject(subject);
	info->setDateTime(start);
	info->setDuration(minutes);
	info->setParticipants(invitees);
	return info;
}

// Three accounts at the proxy, each singing its own tone.
struct Singer {
	const char *name;
	int frequency;
	Attendee attendee;
};
using Singers = std::array<Singer, 3>;

// The three at a proxy, and the conference server behind it, calling out through it.
struct Gathering {
	testpeers::Kamailio proxy;
	Focus focus;
	Singers singers{{{"alice", 500, {}}, {"bob", 800, {}}, {"carol", 1200, {}}}};
	// Empty once all run, else what did not.
	QString start(const QString &base) {
		const QString problem = proxy.start(base + "/proxy");
		if (!problem.isEmpty()) return problem;
		if (!focus.start(proxy.uri("udp"), "conference", testpeers::Kamailio::password("conference")))
			return "the conference server does not start";
		for (auto &singer : singers) {
			const QString tone = base + QString("/tone%1.wav").arg(singer.frequency);
			if (!callfixtures::writeToneWav(tone, 8000, singer.frequency, 6000) ||
			    !singer.attendee.startRegistered(proxy, base, singer.name, focus.factory(), tone))
				return QString(singer.name) + " does not start";
		}
		return {};
	}
};

// The text of the last message a room holds; empty for none.
inline std::string lastTextIn(const std::shared_ptr<ChatRoom> &room) {
	const auto last = room ? room->getLastMessageInHistory() : nullptr;
	return last ? last->getUtf8Text() : std::string();
}

// A conference's participants as "user(devices)", sorted.
inline QStringList participantsOf(const std::shared_ptr<Conference> &conference) {
	QStringList shown;
	for (const auto &participant : conference->getParticipantList())
		shown << QString("%1(%2)")
		             .arg(QString::fromStdString(participant->getAddress()->getUsername()))
		             .arg(participant->getDevices().size());
	shown.sort();
	return shown;
}

// Everyone a conference shows, itself included, by user name, an admin marked with a star.
inline QStringList rolesIn(const std::shared_ptr<Conference> &conference) {
	QStringList shown;
	if (!conference) return shown;
	auto people = conference->getParticipantList();
	people.push_back(conference->getMe());
	for (const auto &participant : people)
		shown << QString::fromStdString(participant->getAddress()->getUsername()) + (participant->isAdmin() ? "*" : "");
	shown.sort();
	return shown;
}

} // namespace meetingfixtures
