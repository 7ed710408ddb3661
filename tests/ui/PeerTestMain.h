#pragma once

// The body of main() for Qt Quick Test programs whose views meet real peers on the loopback
// (peer cores, kamailio, sipp, servers of the tests). In main.cpp:
//
//   int main(int argc, char **argv) {
//       peertest::Options options; // set field by field: GCC 12 warns of designated initializers
//       options.coreStarted = true;
//       return peertest::run<Peers>(argc, argv, "Peers", options,
//           [](Peers &peers, const QString &folder) -> QString { ...; return error; },
//           [](Peers &peers) { ... });
//   }
//
// In that order it makes the application object, a temporary folder, and the application's
// core: on 127.0.0.1 over UDP on a free port (no TCP, no TLS unless asked), its store in
// the folder, on the null sound devices, with `Options::configuration` added. It then makes
// the holder `Peers` (default-constructed, so after the core and destroyed before it), and
// calls `start` with the folder: the holder starts its peers there, and answers an error text
// to stop the program, or an empty one. The holder is the QML singleton `name` of OrviaTest
// for the tests; after them the main window is let go, then `stop` (when given) ends what the
// holder runs. Programs with calls use calltest::run (CallTestMain.h), built on this one.

#include "QmlTestSetup.h"

#include "../vantrope/CallFixtures.h"
#include "app/App.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <functional>

namespace peertest {

struct Options {
	// Sections added to the application core's configuration.
	QString configuration;
	// The core's own address is sip:me@127.0.0.1 on its port, for peers that write to it
	// without an account.
	bool ownContact = false;
	// The core counts as started, as the program marks it once it is On: the views' look-ups
	// of names, contacts and own addresses answer from then on.
	bool coreStarted = false;
	// 0: no TLS; -1: TLS from a free port, opened when a server is reached over it.
	int tlsPort = 0;
};

// A handle over `core` for the views, which the JS engine deletes when they let it go.
template <class Gui, class Core> Gui *handle(const QSharedPointer<Core> &core) {
	auto *gui = new Gui(core);
	QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
	return gui;
}

template <class Holder>
int run(int argc, char **argv, const char *name, const Options &options,
        const std::function<QString(Holder &, const QString &)> &start,
        const std::function<void(Holder &)> &stop = {}) {
	int appArgc = 1;
	App app(appArgc, argv);
	QTemporaryDir folder;
	const quint16 port = testpeers::freePort();
	const QString contact = options.ownContact ? QString("contact=sip:me@127.0.0.1:%1\n").arg(port) : QString();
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
	Holder holder;
	if (const QString error = start ? start(holder, folder.path()) : QString(); !error.isEmpty()) {
		qCritical().noquote() << error;
		return 1;
	}
	qmlRegisterSingletonInstance<Holder>("OrviaTest", 1, 0, name, &holder);
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", nullptr, &setup);
	// The tests' windows are gone already.
	App::getInstance()->setMainWindow(nullptr);
	if (stop) stop(holder);
	return WarningGuard::finish(result);
}

} // namespace peertest
