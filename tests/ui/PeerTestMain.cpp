/*
 * Runs one test program from start to exit code: it writes the core's configuration, brings the
 * core up, and calls the caller's three callbacks around the Qt Quick tests.
 */
#include "PeerTestMain.h"

#include "QmlTestSetup.h"

#include "../common/FreePort.h"
#include "../vantrope/CallFixtures.h"
#include "app/App.h"

#include <QTemporaryDir>
#include <QtQuickTest>

namespace peertest {

int runWithHolder(int argc, char **argv, const Options &options, const std::function<QString(const QString &)> &start,
                  const std::function<void()> &stop, const std::function<void()> &release) {
	// The application sees only the program name; the full argument list goes to the test runner
	// below.
	int appArgc = 1;
	App app(appArgc, argv);
	QTemporaryDir folder;
	const quint16 port = testpeers::freePort();
	const QString contact = options.ownContact ? QString("contact=sip:me@127.0.0.1:%1\n").arg(port) : QString();
	// The last four texts go in through one arg() call, so a "%1" inside the added sections is not
	// replaced in turn.
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=%2\n%3"
	            "[storage]\nuri=%4/data.db\n%5%6")
	        .arg(port)
	        .arg(options.tlsPort)
	        .arg(contact, folder.path(), callfixtures::kNullDevices, options.configuration)
	        .toUtf8();
	QmlTestEnvironment environment;
	if (!folder.isValid() || !environment.start(configuration)) {
		qCritical("The SIP core did not start");
		return 1;
	}
	if (options.coreStarted) App::getInstance()->setCoreStarted(true);
	if (const QString error = start(folder.path()); !error.isEmpty()) {
		qCritical().noquote() << error;
		// A failed start may already have made the holder.
		release();
		return 1;
	}
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", nullptr, &setup);
	// The tests' windows are gone already.
	App::getInstance()->setMainWindow(nullptr);
	stop();
	const int code = WarningGuard::finish(result);
	// The holder lives in the caller's frame, so without this it would outlive `environment` and
	// `app`, which end at the return.
	release();
	return code;
}

} // namespace peertest
