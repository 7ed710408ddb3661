// The contact views on a running core with real directories: local contacts in
// the store, slapd as an LDAP server and radicale as a CardDAV book, both on
// the loopback and trusted through the test authority.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/CallFixtures.h"
#include "../../vantrope/Kamailio.h"
#include "../../vantrope/Radicale.h"
#include "../../vantrope/Slapd.h"
#include "../../vantrope/TestPeers.h"
#include "app/App.h"
#include "base/paths/AppPaths.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"
#include "core/friend/FriendGui.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendList.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

using namespace accountfixture;

// What the QML tests ask of the store and the servers (OrviaTest's ContactPeers).
class ContactPeers : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString ldapUrl READ ldapUrl CONSTANT)
	Q_PROPERTY(QString ldapBase READ ldapBase CONSTANT)
	Q_PROPERTY(QString ldapReader READ ldapReader CONSTANT)
	Q_PROPERTY(QString ldapPassword READ ldapPassword CONSTANT)
	Q_PROPERTY(QString carddavUrl READ carddavUrl CONSTANT)
	Q_PROPERTY(QString carddavUser READ carddavUser CONSTANT)
	Q_PROPERTY(QString carddavPassword READ carddavPassword CONSTANT)
	Q_PROPERTY(QString carddavRealm READ carddavRealm CONSTANT)
public:
	QString folder;
	testpeers::Slapd slapd;
	testpeers::Radicale radicale;
	testpeers::Kamailio proxy;
	// Bob on kamailio, with ZRTP secrets of his own: the device a call with him records.
	callfixtures::Peer bob;

	QString ldapUrl() const { return slapd.url(); }
	QString ldapBase() const { return testpeers::Slapd::kBase; }
	QString ldapReader() const { return testpeers::Slapd::kReaderDn; }
	QString ldapPassword() const { return testpeers::Slapd::kReaderPassword; }
	QString carddavUrl() const { return radicale.url(); }
	QString carddavUser() const { return testpeers::Radicale::kUser; }
	QString carddavPassword() const { return testpeers::Radicale::kPassword; }
	QString carddavRealm() const { return testpeers::Radicale::kRealm; }

	// A handle that holds no contact, as a list may hand one to a row.
	Q_INVOKABLE FriendGui *handleWithoutContact() { return new FriendGui(QSharedPointer<FriendCore>()); }
	// A contact of the local list, stored as the program stores one.
	Q_INVOKABLE void addContact(const QString &name, const QStringList &addresses, bool starred = false,
	                            const QString &organization = {}) {
		inSipThread([name, addresses, starred, organization]() {
			auto contact = core()->createFriend();
			contact->setName(name.toStdString());
			for (const auto &text : addresses)
				contact->addAddress(vantrope::Factory::get()->createAddress(text.toStdString()));
			contact->setStarred(starred);
			if (!organization.isEmpty()) contact->setOrganization(organization.toStdString());
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	// The contacts of this full name gone from every list.
	Q_INVOKABLE void removeContact(const QString &fullName) {
		inSipThread([fullName]() {
			for (const auto &list : core()->getFriendsLists())
				for (const auto &contact : list->getFriends())
					if (QString::fromStdString(contact->getName()) == fullName) list->removeFriend(contact);
		});
	}
	// Every contact of every list gone.
	Q_INVOKABLE void clearContacts() {
		inSipThread([]() {
			for (const auto &list : core()->getFriendsLists())
				for (const auto &contact : list->getFriends())
					list->removeFriend(contact);
		});
	}
	// The cards radicale keeps in its book, each file's text.
	Q_INVOKABLE QStringList bookCards() const {
		QStringList cards;
		const QDir book(radicale.bookFolder());
		for (const auto &name : book.entryList({"*.vcf"}, QDir::Files)) {
			QFile file(book.filePath(name));
			if (file.open(QIODevice::ReadOnly)) cards << QString::fromUtf8(file.readAll());
		}
		return cards;
	}
	Q_INVOKABLE bool writeCard(const QString &name, const QString &vcard) const {
		return radicale.writeCard(name, vcard.toUtf8());
	}
	Q_INVOKABLE void clearBook() const {
		QDir book(radicale.bookFolder());
		for (const auto &name : book.entryList({"*.vcf"}, QDir::Files))
			book.remove(name);
	}
	// The text of a file the program wrote, empty when there is none.
	Q_INVOKABLE QString readFile(const QString &path) const {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
	}
	// A vCard file as another program reads it: Python's vobject, as Debian ships it.
	Q_INVOKABLE QVariantMap readCardElsewhere(const QString &path) const {
		static const char *script = "import json, sys, vobject\n"
		                            "card = vobject.readOne(open(sys.argv[1], encoding='utf-8').read())\n"
		                            "values = lambda name: [str(line.value) for line in card.contents.get(name, [])]\n"
		                            "n = card.contents.get('n', [None])[0]\n"
		                            "print(json.dumps({'fn': values('fn'), 'given': n.value.given if n else '',\n"
		                            "                  'family': n.value.family if n else '', 'tel': values('tel'),\n"
		                            "                  'impp': values('impp'), 'org': [' '.join(line.value) for line "
		                            "in card.contents.get('org', [])]}))\n";
		QProcess python;
		python.start("/usr/bin/python3", {"-c", script, path});
		if (!python.waitForFinished(10000) || python.exitCode() != 0) {
			qWarning().noquote() << "vobject could not read" << path << python.readAllStandardError();
			return {};
		}
		return QJsonDocument::fromJson(python.readAllStandardOutput()).object().toVariantMap();
	}
	// The list that holds the contact of this full name, and the list new contacts go to.
	Q_INVOKABLE QString whereIs(const QString &fullName) const {
		return fromSipThread([fullName]() {
			QString found = "none";
			for (const auto &list : core()->getFriendsLists())
				for (const auto &contact : list->getFriends())
					if (QString::fromStdString(contact->getName()) == fullName)
						found = QString::fromStdString(list->getDisplayName());
			return found + " / " +
			       QString::fromStdString(
			           core()->getConfig()->getString("ui", "friend_list_to_store_newly_created_contacts", "?"));
		});
	}
	// Where the pictures of the views go: the folder ORVIA_SHOTS_DIR names; none when it is unset.
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_SHOTS_DIR");
		if (folder.isEmpty()) return {};
		QDir().mkpath(folder);
		return QDir(folder).filePath(name);
	}
	// A picture file as a user would choose one, as the file dialog gives it.
	Q_INVOKABLE QUrl writePicture() const {
		QImage picture(64, 64, QImage::Format_RGB32);
		picture.fill(Qt::darkCyan);
		const QString path = folder + "/face.png";
		return picture.save(path) ? QUrl::fromLocalFile(path) : QUrl();
	}
	Q_INVOKABLE QString vcardsFolder() const { return AppPaths::getVcardsDirPath(); }
	// Alice registered to kamailio, the default account: the calls the views start go out.
	Q_INVOKABLE AccountGui *registered() {
		if (mAlice && fromSipThread([this]() {
			    const auto accounts = core()->getAccountList();
			    return std::find(accounts.begin(), accounts.end(), mAliceAccount) != accounts.end();
		    }))
			return new AccountGui(mAlice);
		const QString registrar = proxy.uri("udp");
		mAlice = fromSipThread([this, registrar]() {
			const auto factory = vantrope::Factory::get();
			core()->addAuthInfo(factory->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress("sip:alice@127.0.0.1"));
			params->setServerAddress(factory->createAddress(registrar.toStdString()));
			params->setRoutesAddresses({factory->createAddress(registrar.toStdString())});
			params->enableRegister(true);
			auto added = core()->createAccount(params);
			if (core()->addAccount(added) != 0) return QSharedPointer<AccountCore>();
			core()->setDefaultAccount(added);
			mAliceAccount = added;
			return AccountCore::create(added);
		});
		if (!mAlice) return nullptr;
		if (!QTest::qWaitFor(
		        [this]() { return mAlice->getRegistrationState() == VantropeEnums::RegistrationState::Ok; }, 10000))
			qWarning("alice did not register");
		return new AccountGui(mAlice);
	}
	// An account on a sipp registrar and voicemail server that reports `voices` new voice
	// messages; with `withAddress` its voicemail can be called.
	Q_INVOKABLE AccountGui *voicemailAccount(const QString &user, int voices, bool withAddress) {
		auto server = std::make_unique<testpeers::Sipp>();
		if (!server->start("voicemail_server.xml", "u1", folder, {"-key", "voice", QString::number(voices)})) {
			qWarning("sipp did not start");
			return nullptr;
		}
		const QString host = QString("127.0.0.1:%1").arg(server->port);
		mVoicemailServers.push_back(std::move(server));
		const auto created = fromSipThread([user, host, withAddress]() {
			const auto factory = vantrope::Factory::get();
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress(QString("sip:%1@%2").arg(user, host).toStdString()));
			params->setServerAddress(factory->createAddress(QString("sip:%1").arg(host).toStdString()));
			params->setMwiServerAddress(factory->createAddress(QString("sip:voicemail@%1").arg(host).toStdString()));
			if (withAddress)
				params->setVoicemailAddress(
				    factory->createAddress(QString("sip:voicemail@%1").arg(host).toStdString()));
			params->enableRegister(true);
			auto added = core()->createAccount(params);
			if (core()->addAccount(added) != 0) return QSharedPointer<AccountCore>();
			// The first one places the calls, as the program's first account does.
			if (core()->getAccountList().size() == 1) core()->setDefaultAccount(added);
			return AccountCore::create(added);
		});
		if (!created) return nullptr;
		// A window takes its first page from the application's list, which hears of the account after
		// the core: a window made before that opens on the sign-in page and stays there.
		const int accounts = fromSipThread([]() { return int(core()->getAccountList().size()); });
		if (!QTest::qWaitFor([accounts]() { return App::getInstance()->getAccountList()->rowCount() == accounts; },
		                     10000))
			qWarning("The application's account list did not follow the core's");
		return new AccountGui(created);
	}
	Q_INVOKABLE void stopVoicemailServers() { mVoicemailServers.clear(); }
	// Every call the core has made or taken since the start, as "address encryption video".
	Q_INVOKABLE QStringList calls() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mCalls;
	}
	Q_INVOKABLE void endCalls() {
		inSipThread([]() { core()->terminateAllCalls(); });
	}
	void recordCalls() {
		inSipThread([this]() {
			mSipContext = new QObject();
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::callCreated, mSipContext,
			                 [this](const std::shared_ptr<vantrope::Call> &call) {
				                 const auto params = call->getParams();
				                 const QString line =
				                     QString("%1 %2 %3")
				                         .arg(QString::fromStdString(call->getRemoteAddress()->asStringUriOnly()))
				                         .arg(static_cast<int>(params->getMediaEncryption()))
				                         .arg(params->videoEnabled() ? "video" : "audio");
				                 std::lock_guard<std::mutex> lock(mMutex);
				                 mCalls << line;
			                 });
		});
	}
	Q_INVOKABLE QString bobDevice() const { return bob.uri(); }
	Q_INVOKABLE int bobCallCount() const { return int(bob.events->created.size()); }
	// A ZRTP call from alice to bob, answered, hung up once both ends hold their codes.
	Q_INVOKABLE bool secureCallWithBob() {
		const int before = bobCallCount();
		inSipThread([]() {
			auto params = core()->createCallParams(nullptr);
			params->setMediaEncryption(vantrope::MediaEncryption::ZRTP);
			core()->inviteAddressWithParams(vantrope::Factory::get()->createAddress("sip:bob@127.0.0.1"), params);
		});
		if (bobAnswers(before).isEmpty()) return false;
		endCalls();
		return callsEnded();
	}
	// Bob answers the call after the first `before`; the code he reads aloud once both ends have theirs.
	Q_INVOKABLE QString bobAnswers(int before) {
		if (!QTest::qWaitFor([&]() { return bobCallCount() > before; }, 10000)) return {};
		const auto call = bob.events->created.at(size_t(before));
		if (!QTest::qWaitFor([&]() { return call->getState() == vantrope::Call::State::IncomingReceived; }, 5000))
			return {};
		if (call->accept() != 0) return {};
		const auto aliceHasCodes = []() {
			return fromSipThread([]() {
				const auto calls = core()->getCalls();
				return !calls.empty() && !calls.front()->getRemoteAuthenticationTokens().empty();
			});
		};
		if (!QTest::qWaitFor([&]() { return !call->getLocalAuthenticationToken().empty() && aliceHasCodes(); }, 10000))
			return {};
		return QString::fromStdString(call->getLocalAuthenticationToken());
	}
	// Alice picks `token` among her call's codes, as the calls window's dialog does; true once her
	// side holds bob's device verified, which the contact reads again when the call ends.
	Q_INVOKABLE bool alicePicks(const QString &token) {
		inSipThread([token]() {
			const auto calls = core()->getCalls();
			if (!calls.empty()) calls.front()->checkAuthenticationTokenSelected(token.toStdString());
		});
		return QTest::qWaitFor(
		    []() {
			    return fromSipThread([]() {
				    const auto contact =
				        core()->findFriend(vantrope::Factory::get()->createAddress("sip:bob@127.0.0.1"));
				    if (!contact) return false;
				    for (const auto &device : contact->getDevices())
					    if (device->getSecurityLevel() == vantrope::SecurityLevel::EndToEndEncryptedAndVerified)
						    return true;
				    return false;
			    });
		    },
		    10000);
	}
	Q_INVOKABLE bool callsEnded() {
		return QTest::qWaitFor(
		    [this]() {
			    return bob.core()->getCallsNb() == 0 && fromSipThread([]() { return core()->getCallsNb() == 0; });
		    },
		    10000);
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	// Keys for a window of the test's own, as TestCase sends them to its own window only.
	Q_INVOKABLE void keyClick(QQuickWindow *window, int key, int modifiers = 0) {
		QTest::keyClick(window, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
	}
	Q_INVOKABLE void keyClicks(QQuickWindow *window, const QString &text) {
		for (const char c : text.toLatin1())
			QTest::keyClick(window, c);
	}

	void stopRecording() {
		inSipThread([this]() { delete mSipContext; });
	}

private:
	// The call recorder's connection context, made and dropped in the SIP thread.
	QObject *mSipContext = nullptr;
	QSharedPointer<AccountCore> mAlice;
	std::shared_ptr<vantrope::Account> mAliceAccount;
	std::vector<std::unique_ptr<testpeers::Sipp>> mVoicemailServers;
	mutable std::mutex mMutex;
	QStringList mCalls;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<ContactPeers>(
	    argc, argv, "ContactPeers", options,
	    [](ContactPeers &peers, const QString &folder) {
		    peers.folder = folder;
		    // One authority for both servers: made by the first.
		    QString error = peers.slapd.start(folder, 30);
		    if (error.isEmpty()) error = peers.radicale.start(folder);
		    if (error.isEmpty() && !QDir().mkpath(folder + "/kamailio")) error = "cannot make the proxy's folder";
		    if (error.isEmpty()) error = peers.proxy.start(folder + "/kamailio");
		    if (!error.isEmpty()) return error;
		    inSipThread([&peers]() { core()->setRootCa(peers.radicale.caFile().toStdString()); });
		    if (!peers.bob.start(folder, "bob", peers.proxy.peerSettings())) return QString("bob did not start");
		    peers.bob.core()->setZrtpSecretsFile((folder + "/zid-bob").toStdString());
		    const auto bobAccount = peers.proxy.registerPeer(peers.bob, "udp");
		    if (!bobAccount ||
		        !QTest::qWaitFor([&]() { return bobAccount->getState() == vantrope::RegistrationState::Ok; }, 10000))
			    return QString("bob did not register");
		    const QString secrets = folder + "/zid-alice";
		    inSipThread([secrets]() { core()->setZrtpSecretsFile(secrets.toStdString()); });
		    peers.recordCalls();
		    return QString();
	    },
	    [](ContactPeers &peers) {
		    peers.stopRecording();
		    peers.stopVoicemailServers();
		    peers.slapd.stop();
		    peers.radicale.stop();
	    });
}

#include "main.moc"
