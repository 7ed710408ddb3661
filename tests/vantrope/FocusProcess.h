#pragma once

#include <QProcess>
#include <QTest>

#include "../common/TestPaths.h"
#include "TestPeers.h"

// The conference server program (the test's build file FOCUS) on two free ports of 127.0.0.1: its focus, and
// the core that takes the meetings' calls. Stopped by its process id.
struct Focus {
	QProcess process;
	quint16 port = 0;
	quint16 meetingPort = 0;
	bool start() {
		port = testpeers::freePort();
		do
			meetingPort = testpeers::freePort();
		while (meetingPort == port);
		process.start(testpaths::buildPath(FOCUS), {QString::number(port), QString::number(meetingPort)});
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
