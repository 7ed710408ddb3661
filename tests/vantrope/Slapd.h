#pragma once

// slapd on 127.0.0.1 for the tests and benchmarks: a directory built at start
// from generated entries, plain LDAP on one free port and LDAPS on another with
// a certificate made for the run, the process stopped by its id.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include "ServerProcess.h"
#include "TestPeers.h"
#include "vantrope/Core.h"
#include "vantrope/LdapParams.h"
#include "vantrope/RemoteContactDirectory.h"

namespace testpeers {

class Slapd {
public:
	static constexpr const char *kBase = "dc=orvia,dc=test";
	static constexpr const char *kReaderDn = "uid=reader,ou=people,dc=orvia,dc=test";
	static constexpr const char *kReaderPassword = "reader-secret";

	// A JPEG: of a few hundred bytes, or of noise, too large for a contact's photo.
	static QByteArray photo(int side = 24, bool noise = false) {
		QImage image(side, side, QImage::Format_RGB32);
		image.fill(QColor(40, 90, 200));
		QRandomGenerator random(7);
		for (int y = 0; noise && y < side; ++y)
			for (int x = 0; x < side; ++x)
				image.setPixel(x, y, random.generate());
		QByteArray jpeg;
		QBuffer buffer(&jpeg);
		buffer.open(QIODevice::WriteOnly);
		image.save(&buffer, "JPEG", 95);
		return jpeg;
	}

	// `people` entries "Person N" (uid personN, two numbers each), then those the
	// tests look for: accents, a photo, a huge name and photo, binary junk for a photo.
	static QByteArray ldif(int people) {
		QByteArray text = QByteArray("dn: ") + kBase +
		                  "\nobjectClass: dcObject\nobjectClass: organization\n"
		                  "o: Orvia\ndc: orvia\n\ndn: ou=people," +
		                  kBase + "\nobjectClass: organizationalUnit\nou: people\n\n";
		const auto person = [&](const QByteArray &uid, const QByteArray &attributes) {
			text += "dn: uid=" + uid + ",ou=people," + kBase + "\nobjectClass: inetOrgPerson\nuid: " + uid + "\n" +
			        attributes + "\n";
		};
		person("reader", QByteArray("cn: Reader\nsn: Reader\nuserPassword: ") + kReaderPassword + "\n");
		for (int i = 0; i < people; ++i)
			person("person" + QByteArray::number(i),
			       "cn: Person " + QByteArray::number(i) + "\nsn: " + QByteArray::number(i) +
			           "\ntelephoneNumber: +33 1 00 00 " + QByteArray::number(10000 + i) + "\nmobile: +33 6 00 " +
			           QByteArray::number(100000 + i) + "\n");
		person("zoe", "cn:: " + QByteArray("Zoë Ångström").toBase64() + "\nsn:: " + QByteArray("Ångström").toBase64() +
		                  "\ntelephoneNumber: +46 8 123 45 67\nmobile: +46 70 123 45 67\njpegPhoto:: " +
		                  photo().toBase64() + "\n");
		person("huge",
		       "cn: Huge " + QByteArray(20000, 'x') + "\nsn: Huge\njpegPhoto:: " + photo(600, true).toBase64() + "\n");
		QByteArray junk(4096, '\0');
		for (int i = 0; i < junk.size(); ++i)
			junk[i] = static_cast<char>((i * 7919) & 0xff);
		person("junk", "cn: Junk Photo\nsn: Junk\njpegPhoto:: " + junk.toBase64() + "\n");
		return text;
	}

	// Empty when it runs, else what went wrong.
	QString start(const QString &folder, int people = 300) {
		mFolder = folder;
		if (!QDir().mkpath(folder + "/db")) return "cannot make " + folder;
		if (!QFile::exists(folder + "/server.pem") && !makeCertificates(folder)) return "no test certificates";
		const QString slapd = "/usr/sbin/slapd";
		if (!QFile::exists(slapd)) return "slapd is not installed (scripts/install-deps installs it)";
		port = freePort();
		do
			tlsPort = freePort();
		while (tlsPort == port);
		const QString config = folder + "/slapd.conf";
		QFile file(config);
		if (!file.open(QIODevice::WriteOnly)) return "cannot write " + config;
		file.write(QString("include /etc/ldap/schema/core.schema\n"
		                   "include /etc/ldap/schema/cosine.schema\n"
		                   "include /etc/ldap/schema/inetorgperson.schema\n"
		                   "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
		                   "pidfile %1/slapd.pid\n"
		                   "TLSCACertificateFile %1/ca.pem\nTLSCertificateFile %1/server.pem\n"
		                   "TLSCertificateKeyFile %1/server.key\n"
		                   "sizelimit unlimited\n"
		                   "database mdb\nmaxsize 1073741824\nsuffix \"%2\"\n"
		                   "rootdn \"cn=admin,%2\"\nrootpw admin-secret\ndirectory %1/db\n"
		                   "access to attrs=userPassword by anonymous auth by * none\n"
		                   "access to * by * read\n")
		               .arg(folder, kBase)
		               .toUtf8());
		file.close();
		QFile data(folder + "/data.ldif");
		if (!data.open(QIODevice::WriteOnly) || data.write(ldif(people)) < 0) return "cannot write the entries";
		data.close();
		QProcess add;
		add.setProcessChannelMode(QProcess::MergedChannels);
		add.start("/usr/sbin/slapadd", {"-q", "-f", config, "-l", data.fileName()});
		if (!add.waitForFinished(120000) || add.exitCode() != 0)
			return "slapadd failed: " + QString::fromUtf8(add.readAll());

		// "stats" logs every operation, the tests read it.
		return server.launch(slapd,
		                     {"-f", config, "-h",
		                      QString("ldap://127.0.0.1:%1/ ldaps://127.0.0.1:%2/").arg(port).arg(tlsPort), "-d",
		                      "256"},
		                     logFile(), {{port}, {tlsPort}});
	}

	void stop() { server.stop(); }

	QString url() const { return QString("ldap://127.0.0.1:%1").arg(port); }
	// A directory of this server as a user would set it up: plain LDAP, the reader's
	// login, SIP addresses from the uid, no delay. Not yet added to the core.
	std::shared_ptr<vantrope::RemoteContactDirectory> directory(const std::shared_ptr<vantrope::Core> &core) const {
		auto params = core->createLdapParams();
		params->setServerUrl(url().toStdString());
		params->setBaseObject(kBase);
		params->setBindDn(kReaderDn);
		params->setPassword(kReaderPassword);
		params->setSipAttribute("uid");
		params->setSipDomain("orvia.test");
		params->setDelay(0);
		params->enableTls(false);
		return core->createLdapRemoteContactDirectory(params);
	}
	QString tlsUrl() const { return QString("ldaps://127.0.0.1:%1").arg(tlsPort); }
	QString caFile() const { return mFolder + "/ca.pem"; }
	QString logFile() const { return mFolder + "/slapd.log"; }
	QByteArray log() const { return server.log(); }

	quint16 port = 0;
	quint16 tlsPort = 0;
	ServerProcess server;

private:
	QString mFolder;
};

} // namespace testpeers
