// The sign-in pages against real peers on the loopback: kamailio with its users,
// and a UDP socket that reads every request and never answers.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Kamailio.h"
#include "app/App.h"
#include "core/login/LoginPage.h"

#include <QNetworkDatagram>
#include <QQmlEngine>
#include <QUdpSocket>
#include <vector>

// What the QML tests ask of the peers (OrviaTest's SignInPeer).
class SignInPeer : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString domain READ domain CONSTANT)
public:
	testpeers::Kamailio kamailio;
	std::unique_ptr<QUdpSocket> silent;
	// The earlier servers' sockets, kept bound: a port let go of may be handed out again at once,
	// and an earlier attempt's retransmissions would then reach the new server.
	std::vector<std::unique_ptr<QUdpSocket>> retired;
	QList<QByteArray> datagrams;

	// A new port each time: what an earlier attempt still retransmits goes elsewhere.
	bool renewSilent() {
		datagrams.clear();
		if (silent) {
			silent->disconnect(this);
			retired.push_back(std::move(silent));
		}
		silent = std::make_unique<QUdpSocket>();
		connect(silent.get(), &QUdpSocket::readyRead, this, [this]() {
			while (silent->hasPendingDatagrams())
				datagrams << silent->receiveDatagram().data();
		});
		return silent->bind(QHostAddress::LocalHost, 0);
	}

	QString domain() const { return QString("127.0.0.1:%1").arg(kamailio.port); }
	Q_INVOKABLE QString silentDomain() const { return QString("127.0.0.1:%1").arg(silent->localPort()); }

	Q_INVOKABLE QString password(const QString &user) const { return testpeers::Kamailio::password(user); }
	// What reached the silent server, in order.
	Q_INVOKABLE int silentCount() const { return int(datagrams.size()); }
	Q_INVOKABLE QString silentRequest(int index) const {
		return index < datagrams.size() ? QString::fromUtf8(datagrams.at(index)) : QString();
	}
	// REGISTER requests of `user` that kamailio challenged.
	Q_INVOKABLE int challenged(const QString &user) const {
		return int(kamailio.log().count(("proxy: challenge REGISTER of " + user).toUtf8()));
	}
	Q_INVOKABLE int accountCount() const {
		return accountfixture::fromSipThread([]() { return int(accountfixture::core()->getAccountList().size()); });
	}
	Q_INVOKABLE int credentialCount() const {
		return accountfixture::fromSipThread([]() { return int(accountfixture::core()->getAuthInfoList().size()); });
	}
	// The SIP identity of the core's default account, empty without one.
	Q_INVOKABLE QString defaultIdentity() const {
		return accountfixture::fromSipThread([]() {
			const auto account = accountfixture::core()->getDefaultAccount();
			return account ? QString::fromStdString(account->getParams()->getIdentityAddress()->asString()) : QString();
		});
	}
	// An account of the core that never registers: a sign-in for the same identity is refused.
	Q_INVOKABLE void addUnregisteredAccount(const QString &identity) {
		accountfixture::inSipThread([identity]() {
			auto core = accountfixture::core();
			auto params = core->createAccountParams();
			params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity.toStdString()));
			params->enableRegister(false);
			core->addAccount(core->createAccount(params));
		});
	}
	// An outcome reported by the sign-in back end, as it reports one.
	Q_INVOKABLE void reportOutcome(QObject *page, int state, const QString &error) {
		if (auto *loginPage = qobject_cast<LoginPage *>(page)) {
			loginPage->setRegistrationState(vantrope::RegistrationState(state));
			loginPage->setErrorMessage(error);
		}
	}
	Q_INVOKABLE void setLoginTimeout(QObject *page, int milliseconds) {
		if (auto *loginPage = qobject_cast<LoginPage *>(page)) loginPage->setTimeoutInterval(milliseconds);
	}
	Q_INVOKABLE void reset() {
		accountfixture::removeEveryAccount();
		if (!renewSilent()) qWarning("The silent server did not start again");
	}
};

int main(int argc, char **argv) {
	// A server may be reached over TLS, as a user may choose it.
	peertest::Options options;
	options.tlsPort = -1;
	return peertest::run<SignInPeer>(
	    argc, argv, "SignInPeer", options,
	    [](SignInPeer &peer, const QString &folder) {
		    if (const QString error = peer.kamailio.start(folder + "/kamailio"); !error.isEmpty())
			    return "kamailio did not start: " + error;
		    return peer.renewSilent() ? QString() : QString("The silent server did not start");
	    },
	    [](SignInPeer &peer) { peer.reset(); });
}

#include "main.moc"
