// The participant lists on real peers: cores of our library on the loopback call the
// application, whose calls are merged into a conference, and make a group conversation with it
// at the tests' conference focus. The local account registers, so that the lists tell its rows.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/TestPeers.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Participant.h"

using namespace accountfixture;

namespace {
std::shared_ptr<vantrope::Address> address(const QString &text) {
	return vantrope::Factory::get()->createAddress(text.toStdString());
}

// A core in group conversations of the focus at `factory`.
bool useFactory(const std::shared_ptr<vantrope::Core> &core, const QString &identity, const QString &factory) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(address(identity));
	params->setConferenceFactoryAddress(address(factory));
	params->enableRegister(false);
	auto account = core->createAccount(params);
	if (core->addAccount(account) != 0) return false;
	core->setDefaultAccount(account);
	return true;
}

std::shared_ptr<vantrope::ChatRoom> groupRoomOf(const std::shared_ptr<vantrope::Core> &core) {
	for (const auto &room : core->getChatRooms())
		if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created) return room;
	return nullptr;
}
} // namespace

// What the QML tests ask of the peers (OrviaTest's Participants).
class Participants : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	callfixtures::Peer bob;
	callfixtures::Peer cal;
	testpeers::Sipp registrar;
	Focus focus;
	QSharedPointer<CallList> list;

	// Ann's and Bob's calls, answered and merged: Ann's call, once both are in the conference.
	Q_INVOKABLE QObject *conferenceCall() {
		auto ann = calltest::answer(*list, [&]() { peer.call(calltest::applicationPeer()); });
		auto withBob = calltest::answer(*list, [&]() { bob.call(calltest::applicationPeer()); });
		using State = VantropeEnums::CallState;
		const auto running = [](const QSharedPointer<CallCore> &call) {
			return call && QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000);
		};
		if (!running(ann) || !running(withBob)) return nullptr;
		emit list->lMergeAll();
		if (!QTest::qWaitFor([&]() { return ann->getConferenceCore() && withBob->getConferenceCore(); }, 10000))
			return nullptr;
		return new CallGui(ann);
	}
	// A call from Ann alone, outside any conference.
	Q_INVOKABLE QObject *plainCall() {
		return calltest::answerRunning(*list, [&]() { peer.call(calltest::applicationPeer()); });
	}
	Q_INVOKABLE QString uri(const QString &who) const { return caller(who).uri(); }
	// Calls the peer has been told of.
	Q_INVOKABLE int callsTo(const QString &who) const { return int(caller(who).events->created.size()); }
	// Whether the library's conference counts the peer as an administrator.
	Q_INVOKABLE bool isAdmin(const QString &who) const {
		return fromSipThread([who]() {
			for (const auto &call : core()->getCalls())
				if (const auto conference = call->getConference())
					for (const auto &participant : conference->getParticipantList())
						if (QString::fromStdString(participant->getAddress()->getUsername()) == who)
							return participant->isAdmin();
			return false;
		});
	}

	// Ann makes a group with Bob and this user: this user's conversation, once joined.
	Q_INVOKABLE QObject *groupChat() {
		if (!focus.start()) return nullptr;
		const QString factory = focus.factory();
		if (!fromSipThread([factory]() {
			    auto account = core()->getDefaultAccount();
			    auto params = account->getParams()->clone();
			    params->setConferenceFactoryAddress(address(factory));
			    account->setParams(params);
			    return true;
		    }))
			return nullptr;
		if (!useFactory(peer.core(), peer.uri(), factory) || !useFactory(bob.core(), bob.uri(), factory))
			return nullptr;
		auto params = peer.core()->createConferenceParams(nullptr);
		params->enableChat(true);
		params->enableGroup(true);
		params->setSubject("Team");
		params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
		if (!peer.core()->createChatRoom(params, {address(bob.uri()), address(calltest::ownAddress())})) return nullptr;
		if (!QTest::qWaitFor([]() { return fromSipThread([]() { return groupRoomOf(core()) != nullptr; }); }, 10000))
			return nullptr;
		if (!QTest::qWaitFor([&]() { return groupRoomOf(peer.core()) != nullptr; }, 10000)) return nullptr;
		return new ChatGui(fromSipThread([]() { return ChatCore::create(groupRoomOf(core())); }));
	}
	// Ann takes Bob out of the group, or brings him back.
	Q_INVOKABLE bool setBobInGroup(bool in) {
		const auto room = groupRoomOf(peer.core());
		if (!room) return false;
		if (in) return room->addParticipants({address(bob.uri())});
		const auto participant = room->findParticipant(address(bob.uri()));
		if (!participant) return false;
		room->removeParticipant(participant);
		return true;
	}
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_PARTICIPANT_SHOTS");
		return folder.isEmpty() ? QString() : folder + "/" + name + ".png";
	}
	Q_INVOKABLE void hangUp() {
		inSipThread([]() { core()->terminateAllCalls(); });
		if (!QTest::qWaitFor(
		        [&]() {
			        return list->rowCount() == 0 && peer.core()->getCallsNb() == 0 && bob.core()->getCallsNb() == 0 &&
			               cal.core()->getCallsNb() == 0;
		        },
		        10000))
			qWarning("The calls did not end");
	}

private:
	const callfixtures::Peer &caller(const QString &who) const {
		return who == "bob" ? bob : who == "cal" ? cal : peer;
	}
};

int main(int argc, char **argv) {
	return calltest::run<Participants>(argc, argv, "Participants", [](Participants &holder, const QString &folder) {
		if (!holder.bob.start(folder, "bob") || !holder.cal.start(folder, "cal")) qFatal("The peers did not start");
		if (!holder.registrar.start("registrar_ok.xml", "u1", folder)) qFatal("The registrar did not start");
		const quint16 port = holder.registrar.port;
		const auto account = fromSipThread([port]() {
			auto made = addAccount({calltest::ownAddress(), true, false, QString("sip:127.0.0.1:%1").arg(port)});
			if (made) core()->setDefaultAccount(made);
			return made;
		});
		if (!account || !QTest::qWaitFor(
		                    [account]() {
			                    return fromSipThread(
			                        [account]() { return account->getState() == vantrope::RegistrationState::Ok; });
		                    },
		                    10000))
			qFatal("The account did not register");
	});
}

#include "main.moc"
