#pragma once

#include <QProcess>
#include <QTest>

#include "../common/TestPaths.h"
#include "TestPeers.h"

// The conference server program (the test's build file FOCUS) on two free ports of 127.0.0.1: its focus, and
// the core that takes the meetings' calls. Given a proxy, the server calls out through it as `user`
// (its password in the environment, never on the command line). Stopped by its process id.
struct Focus {
	QProcess process;
	quint16 port = 0;
	quint16 meetingPort = 0;
	bool start(const QString &proxy = {}, const QString &user = {}, const QString &password = {}) {
		port = testpeers::freePort();
		do
			meetingPort = testpeers::freePort();
		while (meetingPort == port);
		QStringList arguments{QString::number(port), QString::number(meetingPort)};
		if (!proxy.isEmpty()) {
			arguments << proxy << user;
			auto environment = QProcessEnvironment::systemEnvironment();
			environment.insert("VANTROPE_FOCUS_PASSWORD", password);
			process.setProcessEnvironment(environment);
		}
		process.start(testpaths::buildPath(FOCUS), arguments);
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
