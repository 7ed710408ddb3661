#pragma once

#include <QProcess>
#include <QTest>

#include "../common/TestPaths.h"
#include "TestPeers.h"

// The conference focus program (the test's build file FOCUS), on a free port of 127.0.0.1, stopped by its process id.
struct Focus {
	QProcess process;
	quint16 port = 0;
	bool start() {
		port = testpeers::freePort();
		process.start(testpaths::buildPath(FOCUS), {QString::number(port)});
		return process.waitForStarted(5000) &&
		       QTest::qWaitFor([&] { return process.readAllStandardOutput().contains("ready"); }, 5000);
	}
	QString factory() const { return QString("sip:factory@127.0.0.1:%1").arg(port); }
	~Focus() {
		if (process.state() == QProcess::NotRunning) return;
		process.terminate();
		if (!process.waitForFinished(3000)) process.kill(), process.waitForFinished(3000);
	}
};
