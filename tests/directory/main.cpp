#include "../common/TestPaths.h"
#include "DirectoryFixture.h"

#include "app/App.h"
#include "core/setting/SettingsCore.h"
#include "vantrope/Core.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace directorytests {
Servers &servers() {
	static Servers instance;
	return instance;
}
} // namespace directorytests

using namespace directorytests;

// ORVIA_DIRECTORY_TESTS, when set, names the groups to run (ldap, carddav, phone, calls), comma separated.
int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!accountfixture::start()) return 1;
	// The settings object the directory objects announce their changes through.
	app.setSettings(fromSipThread([]() { return SettingsCore::create(); }));
	Servers &peers = servers();
	const QString folder = peers.folder.path();
	// One authority for the three servers: made by the first.
	QString error = peers.slapd.start(folder);
	if (error.isEmpty()) error = peers.radicale.start(folder);
	if (error.isEmpty() && !QDir().mkpath(peers.docs())) error = "cannot make " + peers.docs();
	if (error.isEmpty() &&
	    !peers.phoneDirectory.start(testpaths::sourcePath("tests/directory/phone_directory_server.py"),
	                                {folder + "/server.pem", folder + "/server.key", peers.docs()}))
		error = "the phone directory server does not start";
	if (!error.isEmpty()) {
		qCritical().noquote() << error;
		return 1;
	}
	inSipThread([&]() { core()->setRootCa(peers.caFile().toStdString()); });
	// The phone directory goes through Qt's own TLS settings.
	QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
	tls.addCaCertificates(QSslCertificate::fromPath(peers.caFile()));
	QSslConfiguration::setDefaultConfiguration(tls);

	const QStringList only = qEnvironmentVariable("ORVIA_DIRECTORY_TESTS").split(',', Qt::SkipEmptyParts);
	int failures = 0;
	if (only.isEmpty() || only.contains("ldap")) failures += runLdapTests(argc, argv);
	if (only.isEmpty() || only.contains("carddav")) failures += runCarddavTests(argc, argv);
	if (only.isEmpty() || only.contains("phone")) failures += runServerDirectoryTests(argc, argv);
	if (only.isEmpty() || only.contains("calls")) failures += runCallLookupTests(argc, argv);
	app.setSettings(nullptr);
	peers.slapd.stop();
	peers.radicale.stop();
	return failures;
}
