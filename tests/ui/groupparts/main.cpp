// Groups of the application's user, alice registered at kamailio, with peer cores of our library at
// the tests' conference focus: the views change the members and their rights for real, and each
// peer's own room tells what the focus reported to everyone.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../participant/GroupChats.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/Kamailio.h"
#include "../../vantrope/TestPeers.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

using namespace accountfixture;

namespace {
std::shared_ptr<vantrope::Address> address(const QString &text) {
	return vantrope::Factory::get()->createAddress(text.toStdString());
}
} // namespace

// What the QML tests ask of the peers (OrviaTest's GroupPeers).
class GroupPeers : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer; // ann
	callfixtures::Peer bob;
	callfixtures::Peer cal;
	testpeers::Kamailio proxy;
	Focus focus;
	QSharedPointer<CallList> list;

	// The group `subject` of this user with `names`, once each of them is in it. Its conversation is
	// made from the joined room: one made before would take the state and the joined members in two
	// posts, and a view opened between them would see the members change.
	Q_INVOKABLE QObject *group(const QString &subject, const QStringList &names) {
		const auto members = addresses(names);
		const auto room =
		    fromSipThread([subject, members]() { return groupchats::createGroup(core(), subject, members); });
		if (!room) return nullptr;
		const auto state = [room]() { return fromSipThread([room]() { return room->getState(); }); };
		const bool joined = QTest::qWaitFor(
		    [&]() {
			    if (state() != vantrope::ChatRoom::State::Created) return false;
			    for (const auto &name : names)
				    if (!roomOf(name, subject)) return false;
			    return true;
		    },
		    30000);
		if (!joined) {
			qWarning() << "The group" << subject << "was not joined: state" << int(state());
			return nullptr;
		}
		return new ChatGui(fromSipThread([room]() { return ChatCore::create(room); }));
	}
	// The group `subject` that ann makes with this user (not its administrator) and `names`, once
	// this user is in it.
	Q_INVOKABLE QObject *joined(const QString &subject, const QStringList &names) {
		if (!groupchats::createGroup(peer.core(), subject, addresses(names + QStringList{"me"}))) return nullptr;
		const auto mine = [subject]() {
			return fromSipThread([subject]() { return groupchats::groupRoomOf(core(), subject.toStdString()); });
		};
		if (!QTest::qWaitFor([&]() { return mine() != nullptr; }, 10000)) return nullptr;
		return new ChatGui(fromSipThread([&]() { return ChatCore::create(mine()); }));
	}
	// The members the peer `who` sees in the group `subject`, by user name, sorted, an administrator
	// marked "*"; empty while it is not in it.
	Q_INVOKABLE QStringList seenBy(const QString &who, const QString &subject) {
		const auto room = roomOf(who, subject);
		QStringList members;
		if (!room) return members;
		for (const auto &participant : room->getParticipants())
			members << QString::fromStdString(participant->getAddress()->getUsername()) +
			               (participant->isAdmin() ? "*" : "");
		members.sort();
		return members;
	}
	Q_INVOKABLE QString uri(const QString &who) const {
		return who == "bob" ? bob.uri() : who == "cal" ? cal.uri() : who == "me" ? ownAddress() : peer.uri();
	}
	// The peer `who` becomes a contact of the application's address book, named `name` (its address
	// too: the participants take the name of the contact's address when it is saved).
	Q_INVOKABLE void addContact(const QString &who, const QString &name) {
		const QString target = uri(who);
		inSipThread([target, name]() {
			auto contact = core()->createFriend();
			contact->setName(name.toStdString());
			auto named = address(target);
			named->setDisplayName(name.toStdString());
			contact->addAddress(named);
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	Q_INVOKABLE void clearContacts() {
		inSipThread([]() {
			for (const auto &contacts : core()->getFriendsLists())
				for (const auto &contact : contacts->getFriends())
					contacts->removeFriend(contact);
		});
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
	Q_INVOKABLE QString shotPath(const QString &name) const {
		return calltest::shotPath("ORVIA_GROUPPARTS_SHOTS", name);
	}
	void hangUp() {}

	// This user, alice of the proxy, at the application's own port: the focus reaches it there.
	static QString ownAddress() { return QString("sip:alice@127.0.0.1:%1").arg(calltest::applicationPeer().port); }

private:
	std::list<std::shared_ptr<vantrope::Address>> addresses(const QStringList &names) const {
		std::list<std::shared_ptr<vantrope::Address>> members;
		for (const auto &name : names)
			members.push_back(address(uri(name)));
		return members;
	}
	// The group `subject` as the peer `who` knows it, once created there.
	std::shared_ptr<vantrope::ChatRoom> roomOf(const QString &who, const QString &subject) {
		const auto &member = who == "bob" ? bob : who == "cal" ? cal : peer;
		return groupchats::groupRoomOf(member.core(), subject.toStdString());
	}
};

int main(int argc, char **argv) {
	return calltest::run<GroupPeers>(argc, argv, "GroupPeers", [](GroupPeers &holder, const QString &folder) {
		if (!holder.bob.start(folder, "bob") || !holder.cal.start(folder, "cal")) qFatal("The peers did not start");
		if (!holder.focus.start()) qFatal("The conference focus did not start");
		if (QString error = holder.proxy.start(folder + "/kamailio"); !error.isEmpty()) qFatal("%s", qPrintable(error));
		const QString factory = holder.focus.factory();
		for (auto *member : {&holder.peer, &holder.bob, &holder.cal})
			if (!groupchats::useFactory(member->core(), member->uri(), factory)) qFatal("A peer has no account");
		const QString registrar = holder.proxy.uri("udp");
		const QString identity = GroupPeers::ownAddress();
		const auto account = fromSipThread([registrar, factory, identity]() {
			core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
			auto made = addAccount({identity, true, false, registrar});
			if (!made) return made;
			auto params = made->getParams()->clone();
			params->setConferenceFactoryAddress(address(factory));
			made->setParams(params);
			core()->setDefaultAccount(made);
			return made;
		});
		if (!account || !QTest::qWaitFor(
		                    [account]() {
			                    return fromSipThread(
			                        [account]() { return account->getState() == vantrope::RegistrationState::Ok; });
		                    },
		                    10000))
			qFatal("The account did not register");
		// The look-ups of names and contacts answer once the core counts as started.
		App::getInstance()->setCoreStarted(true);
	});
}

#include "main.moc"
