#pragma once

// The base of the holders (peertest::run) whose views meet peer cores of our library, one to one
// with the application and in groups at the conference focus, each peer reached at its own
// address. It has Q_OBJECT: list it in the test's sources; FOCUS names the focus program.

#include "PeerTestMain.h"

#include "../chat-message/ChatMessageFixture.h"
#include "../participant/GroupChats.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/FocusProcess.h"
#include "../vantrope/TestPeers.h"
#include "app/App.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QQuickWindow>
#include <list>
#include <map>
#include <optional>

class ChatPeerHolder : public QObject {
	Q_OBJECT
public:
	QString folder;
	Focus focus;
	// Where startAtRegistrar signs the application in.
	testpeers::Sipp registrar;

	// In `sandbox`: the focus, the registrar, and the application's default account at its own
	// address, registered there (so that it knows its contact address); an error text, empty once
	// it is registered.
	QString startAtRegistrar(const QString &sandbox) {
		folder = sandbox;
		if (!focus.start() || !registrar.start("registrar_ok.xml", "u1", folder))
			return "The conference focus or the registrar did not start";
		const QString server = QString("sip:127.0.0.1:%1").arg(registrar.port);
		return signIn(chatmessagefixture::ownAddress(), server) ? QString() : "The account did not register";
	}

	// The peer `name` (started when new) becomes a contact of the application, named `fullName`.
	Q_INVOKABLE void addContact(const QString &name, const QString &fullName) {
		const QString uri = address(name);
		accountfixture::inSipThread([uri, fullName]() {
			auto contact = accountfixture::core()->createFriend();
			contact->setName(fullName.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(uri.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	// The address of the peer `name`, started when new; empty when it did not start.
	Q_INVOKABLE QString address(const QString &name) {
		auto *peer = startPeer(name);
		return peer ? peer->uri() : QString();
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }

protected:
	// The application's default account `identity`, registered at `server` and making its groups
	// at the focus, replies, edits and forwards in CPIM headers; true once it is registered.
	bool signIn(const QString &identity, const QString &server) {
		const QString factory = focus.factory();
		auto account = accountfixture::fromSipThread([identity, server, factory]() {
			const auto library = vantrope::Factory::get();
			auto core = accountfixture::core();
			auto params = core->createAccountParams();
			params->setIdentityAddress(library->createAddress(identity.toStdString()));
			params->setServerAddress(library->createAddress(server.toStdString()));
			params->setConferenceFactoryAddress(library->createAddress(factory.toStdString()));
			params->enableRegister(true);
			params->enableCpimInBasicChatRoom(true);
			auto account = core->createAccount(params);
			if (core->addAccount(account) != 0) return std::shared_ptr<vantrope::Account>();
			core->setDefaultAccount(account);
			return account;
		});
		return account && QTest::qWaitFor(
		                      [account]() {
			                      return accountfixture::fromSipThread([account]() { return account->getState(); }) ==
			                             vantrope::RegistrationState::Ok;
		                      },
		                      10000);
	}

	// The peer `name`, started when new: at its own address, unregistered, joining groups at the
	// focus; null when it did not start.
	callfixtures::Peer *startPeer(const QString &name) {
		auto &peer = mPeers[name];
		if (peer.driver) return &peer;
		if (!peer.start(folder, name)) return nullptr;
		const auto library = vantrope::Factory::get();
		auto params = peer.core()->createAccountParams();
		params->setIdentityAddress(library->createAddress(peer.uri().toStdString()));
		params->setConferenceFactoryAddress(library->createAddress(focus.factory().toStdString()));
		params->enableRegister(false);
		params->enableCpimInBasicChatRoom(true);
		auto account = peer.core()->createAccount(params);
		if (peer.core()->addAccount(account) != 0) return nullptr;
		peer.core()->setDefaultAccount(account);
		return &peer;
	}
	// The addresses of the peers `names`, each started when new; none when one did not start.
	std::optional<std::list<std::shared_ptr<vantrope::Address>>> peerAddresses(const QStringList &names) {
		std::list<std::shared_ptr<vantrope::Address>> addresses;
		for (const auto &name : names) {
			auto *peer = startPeer(name);
			if (!peer) return std::nullopt;
			addresses.push_back(vantrope::Factory::get()->createAddress(peer->uri().toStdString()));
		}
		return addresses;
	}
	// The peer `name` if it was started.
	callfixtures::Peer *findPeer(const QString &name) {
		auto found = mPeers.find(name);
		return found == mPeers.end() || !found->second.driver ? nullptr : &found->second;
	}
	// The group `subject` as the peer `name` knows it once created there; null before.
	std::shared_ptr<vantrope::ChatRoom> groupOf(const QString &name, const QString &subject) {
		auto *peer = findPeer(name);
		return peer ? groupchats::groupRoomOf(peer->core(), subject.toStdString()) : nullptr;
	}

	std::map<QString, callfixtures::Peer> mPeers;
};
