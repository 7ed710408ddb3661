#pragma once

// What an OpenID Connect sign-in meets on this machine: the provider, the
// user's browser and the desktop's secret service, each started by the test
// on the loopback interface or a private bus and stopped by its process id.

#include "../common/TestPaths.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace oidctest {

// Stops a process we started, by its id, and waits for it.
inline void stop(QProcess &process) {
	if (process.state() == QProcess::NotRunning) return;
	process.terminate();
	if (!process.waitForFinished(3000)) process.kill();
	process.waitForFinished(3000);
}

// GET with a bounded wait; empty on failure.
inline QByteArray fetch(const QUrl &url) {
	QNetworkAccessManager network;
	QNetworkRequest request(url);
	request.setTransferTimeout(5000);
	QNetworkReply *reply = network.get(request);
	QEventLoop loop;
	QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
	QTimer::singleShot(6000, &loop, &QEventLoop::quit);
	loop.exec();
	const QByteArray body = reply->isFinished() ? reply->readAll() : QByteArray();
	delete reply;
	return body;
}

// The provider of tests/oidc/provider.py.
class Provider {
public:
	bool start(const QString &clientId) {
		process.start("python3", {testpaths::sourcePath("tests/oidc/provider.py"), clientId});
		if (!process.waitForStarted(5000)) return false;
		for (int wait = 0; wait < 100 && !process.canReadLine(); ++wait)
			process.waitForReadyRead(100);
		port = process.readLine().trimmed().toUShort();
		return port != 0;
	}
	~Provider() { stop(process); }
	QString server(const QString &mode) const { return QString("http://127.0.0.1:%1/%2").arg(port).arg(mode); }
	QJsonObject stats() const {
		return QJsonDocument::fromJson(fetch(QUrl(QString("http://127.0.0.1:%1/stats").arg(port)))).object();
	}
	// Every token it gave, access and refresh, oldest first.
	QStringList issued() const {
		QStringList tokens;
		for (const auto &token : stats().value("issued").toArray())
			tokens << token.toString();
		return tokens;
	}
	QString lastAccessToken() const {
		const QStringList tokens = issued();
		return tokens.size() >= 2 ? tokens[tokens.size() - 2] : QString();
	}

	QProcess process;
	quint16 port = 0;
};

// Stands in for the system browser: QDesktopServices hands it the sign-in page,
// which it loads and whose redirects it follows, as a user who signs in would.
class Browser : public QObject {
	Q_OBJECT
public:
	// False: the page is only noted, as by a user who walked away.
	bool follow = true;
	QList<QUrl> opened;
	QList<QNetworkReply::NetworkError> results;

	// Loads a page, following its redirects; the result lands in `results`.
	void load(const QUrl &url) {
		QNetworkRequest request(url);
		request.setTransferTimeout(5000);
		request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
		QNetworkReply *reply = mNetwork.get(request);
		connect(reply, &QNetworkReply::finished, this, [this, reply] {
			results << reply->error();
			reply->deleteLater();
		});
	}

public slots:
	void openUrl(const QUrl &url) {
		opened << url;
		if (follow) load(url);
	}

private:
	QNetworkAccessManager mNetwork;
};

// A private session bus without service activation, and gnome-keyring's secret
// service on it, unlocked with a password given on its standard input.
class SecretService {
public:
	bool start(const QString &folder) {
		QFile config(folder + "/bus.conf");
		if (!config.open(QIODevice::WriteOnly)) return false;
		config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
		             "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
		             "<busconfig><type>session</type><listen>unix:tmpdir=" +
		             folder.toUtf8() +
		             "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
		             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
		config.close();
		bus.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
		if (!bus.waitForStarted(5000)) return false;
		for (int wait = 0; wait < 50 && !bus.canReadLine(); ++wait)
			bus.waitForReadyRead(100);
		const QByteArray address = bus.readLine().trimmed();
		if (address.isEmpty()) return false;
		qputenv("DBUS_SESSION_BUS_ADDRESS", address);
		QDir(folder).mkpath("keyring-data");
		auto environment = QProcessEnvironment::systemEnvironment();
		environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address));
		environment.insert("XDG_DATA_HOME", folder + "/keyring-data");
		keyring.setProcessEnvironment(environment);
		keyring.setProcessChannelMode(QProcess::MergedChannels);
		keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
		if (!keyring.waitForStarted(5000)) return false;
		keyring.write("test-keyring-password");
		keyring.closeWriteChannel();
		// Ready once it owns its name on the bus.
		for (int wait = 0; wait < 100; ++wait) {
			QProcess names;
			names.setProcessEnvironment(environment);
			names.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
			                          "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"});
			if (names.waitForFinished(3000) && names.readAll().contains("org.freedesktop.secrets")) return true;
			QTest::qWait(100);
		}
		return false;
	}
	~SecretService() {
		stop(keyring);
		stop(bus);
	}

	QProcess bus;
	QProcess keyring;
};

} // namespace oidctest
