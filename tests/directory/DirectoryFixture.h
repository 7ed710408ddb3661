#pragma once

// The directory tests share one running core (the account fixture's) and the
// servers started once by main(): slapd, radicale and the phone-directory
// server, all trusting one test authority.

#include "../account/AccountFixture.h"
#include "../vantrope/Radicale.h"
#include "../vantrope/ServerProcess.h"
#include "../vantrope/Slapd.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace directorytests {

using accountfixture::core;
using accountfixture::fromSipThread;
using accountfixture::inSipThread;
using accountfixture::settle;

struct Servers {
	QTemporaryDir folder;
	testpeers::Slapd slapd;
	testpeers::Radicale radicale;
	testpeers::PythonServer phoneDirectory;
	QString docs() const { return folder.filePath("docs"); }
	QString caFile() const { return folder.filePath("ca.pem"); }
	QString phoneDirectoryUrl(const QString &path) const {
		return QString("https://127.0.0.1:%1%2").arg(phoneDirectory.port).arg(path);
	}
};
Servers &servers();

// A handle made as QML makes one, without arguments, once the SIP thread has made its configuration.
template <class Gui> bool coreMade(const Gui &gui) {
	return QTest::qWaitFor([&gui]() { return gui.getCore() != nullptr; }, 10000);
}

int runLdapTests(int argc, char *argv[]);
int runCarddavTests(int argc, char *argv[]);
int runServerDirectoryTests(int argc, char *argv[]);
int runCallLookupTests(int argc, char *argv[]);

} // namespace directorytests
