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

#include <QQmlEngine>
#include <QString>
#include <functional>
#include <optional>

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

// The body of run() but the holder, compiled once for every program (PeerTestMain.cpp):
// `start` makes and starts the holder once the core is up (an error text stops the program),
// `stop` runs after the tests, and `release` destroys the holder before the core.
int runWithHolder(int argc, char **argv, const Options &options, const std::function<QString(const QString &)> &start,
                  const std::function<void()> &stop, const std::function<void()> &release);

template <class Holder>
int run(int argc, char **argv, const char *name, const Options &options,
        const std::function<QString(Holder &, const QString &)> &start,
        const std::function<void(Holder &)> &stop = {}) {
	std::optional<Holder> holder;
	return runWithHolder(
	    argc, argv, options,
	    [&](const QString &folder) {
		    holder.emplace();
		    if (const QString error = start ? start(*holder, folder) : QString(); !error.isEmpty()) return error;
		    qmlRegisterSingletonInstance<Holder>("OrviaTest", 1, 0, name, &*holder);
		    return QString();
	    },
	    [&]() {
		    if (stop) stop(*holder);
	    },
	    [&]() { holder.reset(); });
}

} // namespace peertest
