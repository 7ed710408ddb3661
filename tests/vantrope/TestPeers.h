#pragma once

// Peers and helpers shared by the library's network tests: free loopback
// ports, sipp started and stopped by the test, certificates made on the spot,
// and a core driven the way the application drives it.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <memory>

#include "../common/FreePort.h"
#include "../common/TestPaths.h"
#include "vantrope/Core.h"

namespace testpeers {

// Whether a socket listens on `port` (TCP) or is bound to it (UDP), read from the kernel's
// tables. Probing by binding the port would hold it for a moment and could take it from the
// very server being waited for: kamailio binds its UDP listener, then its TCP one.
inline bool portTakenIn(const QStringList &tables, quint16 port, bool tcp) {
	const QByteArray wanted = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
	for (const auto &path : tables) {
		QFile table(path);
		if (!table.open(QIODevice::ReadOnly)) continue;
		table.readLine(); // the header
		for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
			// "sl local_address rem_address st …", addresses as "HEXADDR:PORT"
			const auto fields = line.simplified().split(' ');
			if (fields.size() < 4 || !fields[1].endsWith(":" + wanted)) continue;
			if (!tcp || fields[3] == "0A") return true; // 0A: listening
		}
	}
	return false;
}
inline bool portTaken(quint16 port, bool tcp) {
	return portTakenIn(tcp ? QStringList{"/proc/net/tcp", "/proc/net/tcp6"}
	                       : QStringList{"/proc/net/udp", "/proc/net/udp6"},
	                   port, tcp);
}

// sipp running one scenario on 127.0.0.1; stopped by its process id when the object goes.
class Sipp {
public:
	// scenario: a file of tests/vantrope/scenarios, or another by its absolute path.
	// transport: "u1", "t1" or "l1" (TLS, with `certificate` and `key`).
	bool start(const QString &scenario, const QString &transport, const QString &workFolder,
	           const QStringList &extra = {}) {
		// A fatal start (a port taken between our claim and sipp's bind, say) is tried again on
		// another port; what sipp said is shown when it never comes up.
		for (int attempt = 0; attempt < 3; ++attempt) {
			const auto outcome = startOnce(scenario, transport, workFolder, extra);
			if (outcome != Outcome::Fatal) return outcome == Outcome::Up;
		}
		QFile screen(workFolder + "/sipp-screen.log");
		if (screen.open(QIODevice::ReadOnly))
			qWarning("sipp did not start: %s", screen.readAll().right(2000).constData());
		return false;
	}
	~Sipp() {
		if (process.state() != QProcess::NotRunning) {
			process.terminate();
			if (!process.waitForFinished(3000)) process.kill();
			process.waitForFinished(3000);
		}
	}
	// How many requests of this kind sipp has received so far.
	int received(const QByteArray &startOfLine) const {
		QFile file(messages);
		if (!file.open(QIODevice::ReadOnly)) return 0;
		int count = 0;
		for (const auto &line : file.readAll().split('\n'))
			if (line.startsWith(startOfLine)) ++count;
		return count;
	}
	QByteArray trace() const {
		QFile file(messages);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}

	QProcess process;
	quint16 port = 0;
	QString messages;

private:
	enum class Outcome { Up, Fatal, Silent };
	Outcome startOnce(const QString &scenario, const QString &transport, const QString &workFolder,
	                  const QStringList &extra) {
		port = freePort();
		messages = workFolder + "/sipp-messages.log";
		QStringList arguments{"-sf",
		                      QDir(testpaths::sourcePath("tests/vantrope/scenarios")).filePath(scenario),
		                      "-i",
		                      "127.0.0.1",
		                      "-p",
		                      QString::number(port),
		                      "-t",
		                      transport,
		                      "-nostdin",
		                      "-trace_msg",
		                      "-message_file",
		                      messages};
		process.setWorkingDirectory(workFolder);
		process.setProcessChannelMode(QProcess::MergedChannels);
		process.setStandardOutputFile(workFolder + "/sipp-screen.log");
		process.start("sipp", arguments + extra);
		if (!process.waitForStarted(5000)) return Outcome::Fatal;
		const bool tcp = transport != "u1";
		// Generous: under the sanitizers, with every core busy, sipp can take seconds to bind.
		QDeadlineTimer deadline(20000);
		while (!portTaken(port, tcp)) {
			// A client scenario may be over before its port is seen: it ran if it ended on its own
			// with its calls done (0) or failed (1), not on a fatal error.
			if (process.state() == QProcess::NotRunning)
				return process.exitStatus() == QProcess::NormalExit &&
				               (process.exitCode() == 0 || process.exitCode() == 1)
				           ? Outcome::Up
				           : Outcome::Fatal;
			if (deadline.hasExpired()) return Outcome::Silent;
			QTest::qWait(50);
		}
		return Outcome::Up;
	}
};

// TLS in front of a plain TCP peer (sipp here is built without TLS): each TLS
// connection is relayed, byte for byte, to its own TCP connection to the backend.
class TlsRelay : public QTcpServer {
public:
	bool start(const QString &certificateFile, const QString &keyFile, quint16 backendPort) {
		QFile certificate(certificateFile), key(keyFile);
		if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) return false;
		mCertificate = QSslCertificate(certificate.readAll());
		mKey = QSslKey(key.readAll(), QSsl::Ec);
		mBackendPort = backendPort;
		setProxy(QNetworkProxy::NoProxy);
		return !mCertificate.isNull() && !mKey.isNull() && listen(QHostAddress::LocalHost, 0);
	}
	quint16 port() const { return serverPort(); }

protected:
	void incomingConnection(qintptr descriptor) override {
		auto *secure = new QSslSocket(this);
		auto *plain = new QTcpSocket(this);
		if (!secure->setSocketDescriptor(descriptor)) return;
		secure->setLocalCertificate(mCertificate);
		secure->setPrivateKey(mKey);
		connect(secure, &QSslSocket::readyRead, plain, [secure, plain] { plain->write(secure->readAll()); });
		connect(plain, &QTcpSocket::readyRead, secure, [secure, plain] { secure->write(plain->readAll()); });
		connect(secure, &QSslSocket::disconnected, plain, &QTcpSocket::disconnectFromHost);
		connect(plain, &QTcpSocket::disconnected, secure, &QSslSocket::disconnectFromHost);
		plain->connectToHost(QHostAddress::LocalHost, mBackendPort);
		secure->startServerEncryption();
	}

private:
	QSslCertificate mCertificate;
	QSslKey mKey;
	quint16 mBackendPort = 0;
};

// A test certificate authority and a server certificate for 127.0.0.1 it signed.
inline bool makeCertificates(const QString &folder) {
	const auto run = [&](const QStringList &arguments) {
		QProcess openssl;
		openssl.setWorkingDirectory(folder);
		openssl.start("openssl", arguments);
		return openssl.waitForFinished(20000) && openssl.exitCode() == 0;
	};
	QFile extension(folder + "/san.cnf");
	if (!extension.open(QIODevice::WriteOnly)) return false;
	extension.write("subjectAltName=IP:127.0.0.1\n");
	extension.close();
	QFile otherExtension(folder + "/other.cnf");
	if (!otherExtension.open(QIODevice::WriteOnly)) return false;
	otherExtension.write("subjectAltName=DNS:other.example\n");
	otherExtension.close();
	const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
	return run(QStringList{"req", "-x509"} + key +
	           QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-subj", "/CN=Test CA", "-days", "2"}) &&
	       run(QStringList{"req"} + key +
	           QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
	       run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
	            "server.pem", "-days", "2", "-extfile", "san.cnf"}) &&
	       // Signed by the same authority for a server that is not ours.
	       run(QStringList{"req"} + key +
	           QStringList{"-keyout", "other.key", "-out", "other.csr", "-subj", "/CN=other.example"}) &&
	       run({"x509", "-req", "-in", "other.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
	            "other.pem", "-days", "2", "-extfile", "other.cnf"}) &&
	       // A second authority nobody trusts, to play the wrong certificate.
	       run(QStringList{"req", "-x509"} + key +
	           QStringList{"-keyout", "rogue.key", "-out", "rogue.pem", "-subj", "/CN=127.0.0.1", "-addext",
	                       "subjectAltName=IP:127.0.0.1", "-days", "2"});
}

// What a browser gets at an HTTPS address, trusting the authority in `caFile`.
struct HttpsAnswer {
	bool ok = false;
	QByteArray body;
};
inline HttpsAnswer httpsGet(const QUrl &url, const QString &caFile) {
	QNetworkAccessManager network;
	QNetworkRequest request(url);
	QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
	tls.addCaCertificates(QSslCertificate::fromPath(caFile));
	request.setSslConfiguration(tls);
	std::unique_ptr<QNetworkReply> reply(network.get(request));
	if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000)) return {};
	return {reply->error() == QNetworkReply::NoError, reply->readAll()};
}

// Iterates a core every 20 ms, as the application's timer does.
class Driver {
public:
	explicit Driver(std::shared_ptr<vantrope::Core> core) : core(std::move(core)) {
		QObject::connect(&timer, &QTimer::timeout, [this] { this->core->iterate(); });
		timer.start(20);
	}
	~Driver() {
		timer.stop();
		if (core) core->stop();
	}
	std::shared_ptr<vantrope::Core> core;
	QTimer timer;
};

} // namespace testpeers
