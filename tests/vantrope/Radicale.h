#pragma once

// radicale, the CardDAV server of the tests and benchmarks, on 127.0.0.1 over
// TLS with a certificate made for the run; its own storage folder and users;
// stopped by its process id.

#include <QDir>
#include <QFile>
#include <QTest>

#include "ServerProcess.h"
#include "TestPeers.h"

namespace testpeers {

class Radicale {
public:
	static constexpr const char *kRealm = "Orvia test";
	static constexpr const char *kUser = "alice";
	static constexpr const char *kPassword = "alice-secret";
	static constexpr const char *kBook = "contacts";

	// Empty when it runs, else what went wrong.
	QString start(const QString &folder) {
		mFolder = folder;
		if (!QDir().mkpath(bookFolder())) return "cannot make " + bookFolder();
		if (!QFile::exists(folder + "/server.pem") && !makeCertificates(folder)) return "no test certificates";
		if (!QFile::exists("/usr/bin/radicale")) return "radicale is not installed (scripts/install-deps installs it)";
		QFile props(bookFolder() + "/.Radicale.props");
		if (!props.open(QIODevice::WriteOnly)) return "cannot write the address book";
		props.write(R"({"D:displayname": "Contacts", "tag": "VADDRESSBOOK"})");
		props.close();
		QFile users(folder + "/users");
		if (!users.open(QIODevice::WriteOnly)) return "cannot write the users";
		users.write(QByteArray(kUser) + ":" + kPassword + "\n");
		users.close();
		port = freePort();
		const QString config = folder + "/radicale.conf";
		QFile file(config);
		if (!file.open(QIODevice::WriteOnly)) return "cannot write " + config;
		file.write(QString("[server]\nhosts = 127.0.0.1:%2\nssl = True\ncertificate = %1/server.pem\n"
		                   "key = %1/server.key\n"
		                   "[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\nhtpasswd_encryption = plain\n"
		                   "realm = %3\ndelay = 0\n"
		                   "[rights]\ntype = owner_only\n"
		                   "[storage]\nfilesystem_folder = %1/storage\n"
		                   "[web]\ntype = none\n"
		                   "[logging]\nlevel = warning\n")
		               .arg(folder)
		               .arg(port)
		               .arg(kRealm)
		               .toUtf8());
		file.close();
		return server.launch("/usr/bin/radicale", {"--config", config}, folder + "/radicale.log", {{port}});
	}

	void stop() { server.stop(); }

	QString url() const { return QString("https://127.0.0.1:%1/").arg(port); }
	QString caFile() const { return mFolder + "/ca.pem"; }
	// Where radicale keeps the cards of the book, one file each: the tests edit them there.
	QString bookFolder() const { return mFolder + "/storage/collection-root/" + kUser + "/" + kBook; }
	bool writeCard(const QString &name, const QByteArray &vcard) const {
		QFile file(bookFolder() + "/" + name);
		return file.open(QIODevice::WriteOnly) && file.write(vcard) == vcard.size();
	}

	quint16 port = 0;
	ServerProcess server;

private:
	QString mFolder;
};

} // namespace testpeers
