#pragma once

// sipp processes that call a user of the application's core straight at its port, each in a
// folder of its own, kept until cleared.

#include "../call/CallFixture.h"
#include "../vantrope/TestPeers.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

class SippCallers {
public:
	explicit SippCallers(QString user) : mUser(std::move(user)) {}

	testpeers::Sipp &call(const QString &scenario, const QStringList &extra) {
		auto sipp = std::make_shared<testpeers::Sipp>();
		mCallers << sipp;
		const QString folder = mDir.path() + "/" + QString::number(mCallers.size());
		QDir().mkpath(folder);
		sipp->start(scenario, "u1", folder,
		            QStringList{QString("127.0.0.1:%1").arg(callfixture::corePort()), "-s", mUser} + extra);
		return *sipp;
	}
	void clear() { mCallers.clear(); }

	// The event loop keeps running meanwhile: the notifications' actions come through it.
	static bool finishedCleanly(testpeers::Sipp &sipp, int timeoutMs = 15000) {
		return QTest::qWaitFor([&]() { return sipp.process.state() == QProcess::NotRunning; }, timeoutMs) &&
		       sipp.process.exitStatus() == QProcess::NormalExit && sipp.process.exitCode() == 0;
	}

private:
	QTemporaryDir mDir;
	QString mUser;
	QList<std::shared_ptr<testpeers::Sipp>> mCallers;
};
