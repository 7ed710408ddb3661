#pragma once

// kamailio as registrar and record-routing proxy on 127.0.0.1, for the tests
// and benchmarks: UDP and TCP on one free port, TLS on another with a
// certificate made for the run, and the process stopped by its id.

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "../common/TestPaths.h"
#include "CallFixtures.h"
#include "ServerProcess.h"
#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AuthInfo.h"

namespace testpeers {

class Kamailio {
public:
	// The users it knows, all in realm "kamailio.test".
	struct User {
		const char *name;
		const char *password;
	};
	// "conference": the tests' conference server, calling out through the proxy.
	static constexpr User kUsers[] = {{"alice", "secret"},       {"bob", "bob-secret"},
	                                  {"carol", "carol-secret"}, {"dora", "dora-secret"},
	                                  {"emil", "emil-secret"},   {"conference", "conference-secret"}};

	static QString password(const QString &user) {
		for (const auto &known : kUsers)
			if (user == QLatin1String(known.name)) return QString::fromLatin1(known.password);
		return {};
	}

	static QString executable() {
		const QString inPath = QStandardPaths::findExecutable("kamailio");
		return inPath.isEmpty() ? QStandardPaths::findExecutable("kamailio", {"/usr/sbin", "/usr/local/sbin"}) : inPath;
	}

	Kamailio() = default;
	Kamailio(const Kamailio &) = delete;
	Kamailio &operator=(const Kamailio &) = delete;
	~Kamailio() { stop(); }

	// algorithm: the hash its challenges ask for, "MD5" or "SHA-256". Empty when it
	// runs, else what went wrong.
	QString start(const QString &folder, const QString &algorithm = "MD5") {
		mFolder = folder;
		mAlgorithm = algorithm;
		if (!QDir().mkpath(folder)) return "cannot make " + folder;
		if (!makeCertificates(folder)) return "the test certificates cannot be made";
		port = freePort();
		do
			tlsPort = freePort();
		while (tlsPort == port);
		return launch();
	}

	// Stopped and started again on the same ports, with the passwords changed since.
	QString restart() {
		stop();
		// Its workers may hold the ports a moment after the main process has gone: a new
		// server started meanwhile would fail to bind while the old ports still look taken.
		const auto taken = [this]() {
			return portTaken(port, false) || portTaken(port, true) || portTaken(tlsPort, true);
		};
		for (int wait = 0; wait < 800 && taken(); ++wait) // a loaded machine may take seconds
			QTest::qWait(25);
		if (taken()) return "the ports of the previous server are still taken";
		return launch();
	}

	void stop() { server.stop(); }

	// What a peer's configuration needs to talk to the proxy: every transport, and
	// trust in the authority that signed its certificate.
	QString peerSettings(const QString &extra = {}) const {
		return QString("[sip]\nsip_tcp_port=-1\nsip_tls_port=-1\nroot_ca=%1\n%2").arg(caFile(), extra);
	}

	// The peer's user registers over `transport`, its default account: its calls and
	// messages go through the proxy. Null when the account is refused.
	std::shared_ptr<vantrope::Account> registerPeer(callfixtures::Peer &peer, const QString &transport,
	                                                QString password = {}) const {
		return registerUser(peer.core(), peer.user, transport, password);
	}
	// `peer` started in `parent` as the user `name` and registered over UDP; true once the proxy
	// has taken the registration.
	bool startRegistered(callfixtures::Peer &peer, const QString &parent, const QString &name) const {
		return peer.start(parent, name, peerSettings()) && registerPeer(peer, "udp") &&
		       QTest::qWaitFor(
		           [&peer]() {
			           return peer.core()->getDefaultAccount()->getState() == vantrope::RegistrationState::Ok;
		           },
		           10000);
	}
	// The same for any core, in the thread that runs it (the application's core in the SIP thread).
	std::shared_ptr<vantrope::Account> registerUser(const std::shared_ptr<vantrope::Core> &core, const QString &user,
	                                                const QString &transport, QString password = {}) const {
		if (password.isEmpty()) password = Kamailio::password(user);
		const auto factory = vantrope::Factory::get();
		core->addAuthInfo(factory->createAuthInfo(user.toStdString(), "", password.toStdString(), "", "", "127.0.0.1"));
		auto params = core->createAccountParams();
		params->setIdentityAddress(factory->createAddress(QString("sip:%1@127.0.0.1").arg(user).toStdString()));
		const auto server = factory->createAddress(uri(transport).toStdString());
		params->setServerAddress(server);
		params->setRoutesAddresses({server->clone()});
		auto account = core->createAccount(params);
		if (core->addAccount(account) != 0) return nullptr;
		core->setDefaultAccount(account);
		return account;
	}

	// The proxy's own address for "udp", "tcp" or "tls".
	QString uri(const QString &transport) const {
		return QString("sip:127.0.0.1:%1;transport=%2").arg(transport == "tls" ? tlsPort : port).arg(transport);
	}
	QString caFile() const { return mFolder + "/ca.pem"; }
	QString logFile() const { return mFolder + "/kamailio.log"; }
	QByteArray log() const { return server.log(); }

	quint16 port = 0;
	quint16 tlsPort = 0;
	ServerProcess server;
	// Passwords other than the built-in ones, by user, for the next start.
	QHash<QString, QString> changedPasswords;

private:
	QString launch() {
		const QString program = executable();
		if (program.isEmpty()) return "kamailio is not installed (scripts/install-deps installs it)";
		QFile source(testpaths::sourcePath("tests/vantrope/kamailio/proxy.cfg"));
		if (!source.open(QIODevice::ReadOnly)) return "cannot read " + source.fileName();
		QByteArray users;
		for (const auto &user : kUsers) {
			const QByteArray password = changedPasswords.value(user.name, user.password).toUtf8();
			users += QByteArray("\tif ($au == \"") + user.name + "\") $var(password) = \"" + password + "\";\n";
		}
		QByteArray config = source.readAll();
		config.replace("@PORT@", QByteArray::number(port))
		    .replace("@TLS_PORT@", QByteArray::number(tlsPort))
		    .replace("@ALGORITHM@", mAlgorithm.toUtf8())
		    .replace("@CERTIFICATE@", (mFolder + "/server.pem").toUtf8())
		    .replace("@PRIVATE_KEY@", (mFolder + "/server.key").toUtf8())
		    .replace("@USERS@", users);
		const QString configPath = mFolder + "/kamailio.cfg";
		QFile target(configPath);
		if (!target.open(QIODevice::WriteOnly) || target.write(config) != config.size())
			return "cannot write the config";
		target.close();

		// In the foreground, its runtime files in the test's folder.
		return server.launch(
		    program,
		    {"-f", configPath, "-DD", "-E", "-m", "32", "-M", "4", "-Y", mFolder, "-P", mFolder + "/kamailio.pid"},
		    logFile(), {{port, false}, {port, true}, {tlsPort, true}});
	}

	QString mFolder;
	QString mAlgorithm;
};

} // namespace testpeers
