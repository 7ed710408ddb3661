// The account views on real accounts: the application's core registers to
// kamailio on the loopback, which takes the presence it publishes; the core is
// restarted from its configuration on disk as the program restarts it.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Kamailio.h"
#include "app/App.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"

#include <QQmlEngine>
#include <QQuickWindow>

using namespace accountfixture;

// What the QML tests ask of the server and the core (OrviaTest's PresenceServer).
class PresenceServer : public QObject {
	Q_OBJECT
public:
	testpeers::Kamailio proxy;

	// "Alice Martin", registered to the proxy and publishing her presence there.
	Q_INVOKABLE AccountGui *registered() { return account("alice", "secret"); }
	// Bob with a password the proxy refuses: his registration fails.
	Q_INVOKABLE AccountGui *refused() { return account("bob", "not-his"); }
	// The presence documents the proxy took, in order.
	Q_INVOKABLE QString published() const {
		QString documents;
		const QByteArray log = proxy.log();
		for (int at = log.indexOf("proxy: PUBLISH from"); at >= 0; at = log.indexOf("proxy: PUBLISH from", at + 1))
			documents += QString::fromUtf8(log.mid(at, log.indexOf("</presence>", at) + 11 - at)) + "\n";
		return documents;
	}
	// What the proxy logged.
	Q_INVOKABLE QString log() const { return QString::fromUtf8(proxy.log()); }
	// The core stopped and made again from its configuration file; the account of
	// `identity` as the new core has it.
	Q_INVOKABLE AccountGui *restarted(const QString &identity) {
		inSipThread([]() {
			core()->stop();
			CoreModel::getInstance()->start();
		});
		QSharedPointer<AccountCore> found;
		inSipThread([&found, identity]() {
			for (const auto &account : core()->getAccountList())
				if (QString::fromStdString(account->getParams()->getIdentityAddress()->asStringUriOnly()) == identity)
					found = AccountCore::create(account);
		});
		return found ? new AccountGui(found) : nullptr;
	}
	// The window whose functions the back end calls as the main window's.
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }

private:
	// One account per user for the whole run, each test getting its own handle.
	AccountGui *account(const QString &user, const QString &password) {
		if (auto known = mAccounts.value(user)) return new AccountGui(known);
		const QString identity =
		    user == "alice" ? QString("\"Alice Martin\" <sip:alice@127.0.0.1>") : QString("sip:%1@127.0.0.1").arg(user);
		const QString registrar = proxy.uri("udp");
		const auto created = fromSipThread([user, password, identity, registrar]() {
			core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo(user.toStdString(), "", password.toStdString(),
			                                                             "", "", "127.0.0.1"));
			// Everything the account sends goes through the proxy, its publications included.
			const auto factory = vantrope::Factory::get();
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress(identity.toStdString()));
			params->setServerAddress(factory->createAddress(registrar.toStdString()));
			params->setRoutesAddresses({factory->createAddress(registrar.toStdString())});
			params->enableRegister(true);
			params->enablePublish(true);
			auto added = core()->createAccount(params);
			if (core()->addAccount(added) != 0) return QSharedPointer<AccountCore>();
			// Alice places the calls the views start.
			if (user == "alice") core()->setDefaultAccount(added);
			return AccountCore::create(added);
		});
		if (!created) return nullptr;
		const auto done = [&]() {
			const auto state = created->getRegistrationState();
			return state == VantropeEnums::RegistrationState::Ok || state == VantropeEnums::RegistrationState::Failed;
		};
		if (!QTest::qWaitFor(done, 10000)) qWarning("The registration did not end");
		mAccounts.insert(user, created);
		return new AccountGui(created);
	}

	QHash<QString, QSharedPointer<AccountCore>> mAccounts;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<PresenceServer>(argc, argv, "PresenceServer", options,
	                                     [](PresenceServer &server, const QString &folder) {
		                                     const QString error = server.proxy.start(folder + "/kamailio");
		                                     return error.isEmpty() ? error : "kamailio did not start: " + error;
	                                     });
}

#include "main.moc"
