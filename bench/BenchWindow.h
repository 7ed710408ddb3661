#pragma once

// The window the views' benchmarks draw in, and their run.

#include "QmlTestEnvironment.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

// The environment's core with no network port open, its store the SQLite file `store`.
inline bool startPortlessCore(QmlTestEnvironment &environment, const QString &store) {
	return environment.start(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\n"
	                                 "sip_tls_port=0\n[storage]\nuri=%1\n")
	                             .arg(store)
	                             .toUtf8());
}

// The environment's core on 127.0.0.1 over UDP `port`, on the null sound devices (`nullDevices`, the
// peers' section), its store in `folder`: as peer cores call it.
inline bool startLoopbackCore(QmlTestEnvironment &environment, int port, const QString &folder,
                              const QString &nullDevices) {
	return environment.start(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	                                 "[storage]\nuri=%2/calls.db\n%3")
	                             .arg(port)
	                             .arg(folder, nullDevices)
	                             .toUtf8());
}

// Runs the registered benchmarks while `engine` points at an engine set up by `environment` and
// `window` at a shown window of `size` (600×700 when not given). `registerCases`, when given, runs
// once the window shows, before the run: for cases that need the engine to be known. 1 when the
// window does not show or an argument is unknown.
inline int runInWindow(QmlTestEnvironment &environment, int &argc, char **argv, QQmlEngine *&engine,
                       QQuickWindow *&window, QSize size = QSize(600, 700),
                       const std::function<void()> &registerCases = {}) {
	QQmlEngine ownEngine;
	environment.setUpEngine(&ownEngine);
	QQuickWindow ownWindow;
	ownWindow.resize(size);
	ownWindow.show();
	if (!QTest::qWaitForWindowExposed(&ownWindow, 10000)) return 1;
	engine = &ownEngine;
	window = &ownWindow;
	if (registerCases) registerCases();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

} // namespace bench
