// Two figures of the SIP library on the loopback interface, against sipp as registrar:
//  - the time from Core::start to a registered account;
//  - the CPU a started core with one registered account costs while idle, the
//    application's 20 ms iterate included (process CPU time per second).
// Usage: bench_vantrope_registration [runs] [idle seconds]

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

#include "../../tests/common/TestPaths.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/LoggingService.h"

using namespace vantrope;
using Clock = std::chrono::steady_clock;

namespace {
quint16 freeUdpPort() {
	QUdpSocket socket;
	socket.bind(QHostAddress::LocalHost, 0);
	return socket.localPort();
}

double cpuSeconds(int who = RUSAGE_SELF) {
	rusage usage{};
	getrusage(who, &usage);
	return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::shared_ptr<Account> addAccount(const std::shared_ptr<Core> &core, quint16 port) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress("sip:bench@127.0.0.1"));
	params->setServerAddress(Factory::get()->createAddress("sip:127.0.0.1:" + std::to_string(port)));
	auto account = core->createAccount(params);
	core->addAccount(account);
	return account;
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication application(argc, argv);
	const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
	const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
	LoggingService::get()->setLogLevel(LogLevel::Warning);

	QTemporaryDir folder;
	const quint16 port = freeUdpPort();
	QProcess sipp;
	sipp.setWorkingDirectory(folder.path());
	sipp.setStandardOutputFile(QProcess::nullDevice());
	sipp.start("sipp", {"-sf", testpaths::sourcePath("tests/vantrope/scenarios/registrar_ok.xml"), "-i", "127.0.0.1",
	                    "-p", QString::number(port), "-t", "u1", "-nostdin"});
	if (!sipp.waitForStarted(5000)) {
		fprintf(stderr, "sipp did not start\n");
		return 1;
	}
	QThread::msleep(500);

	// Start to registered: the core is iterated every millisecond here, so the
	// figure is the library's own delay and not the 20 ms timer's.
	std::vector<double> delays;
	for (int run = 0; run < runs; ++run) {
		auto core = Factory::get()->createCore(folder.filePath(QString("run%1.rc").arg(run)).toStdString(), "");
		auto account = addAccount(core, port);
		const auto begin = Clock::now();
		core->start();
		while (account->getState() != RegistrationState::Ok && Clock::now() - begin < std::chrono::seconds(5)) {
			core->iterate();
			QThread::usleep(200);
		}
		const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
		if (account->getState() != RegistrationState::Ok) {
			fprintf(stderr, "run %d: not registered after %.0f ms\n", run, ms);
			return 1;
		}
		delays.push_back(ms);
		core->stop();
	}
	std::sort(delays.begin(), delays.end());
	printf("start to registered (%d runs): median %.2f ms, best %.2f ms, worst %.2f ms\n", runs,
	       delays[delays.size() / 2], delays.front(), delays.back());

	// The same event loop and 20 ms timer without a core: what waking up 50
	// times a second costs on this machine, whatever the timer does.
	const auto idleCost = [&](const std::function<void()> &tick) {
		QTimer timer;
		QObject::connect(&timer, &QTimer::timeout, tick);
		timer.start(20);
		// Process CPU, and that of the other threads (the library's network thread).
		std::pair<double, double> result;
		// Let start-up work settle before measuring.
		QTimer::singleShot(1000, &application, [&] {
			const double cpuBefore = cpuSeconds();
			const double mainBefore = cpuSeconds(RUSAGE_THREAD);
			const auto wallBefore = Clock::now();
			QTimer::singleShot(idleSeconds * 1000, &application, [&, cpuBefore, mainBefore, wallBefore] {
				const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
				const double cpu = cpuSeconds() - cpuBefore;
				const double main = cpuSeconds(RUSAGE_THREAD) - mainBefore;
				result = {cpu * 1000 / wall, (cpu - main) * 1000 / wall};
				application.quit();
			});
		});
		application.exec();
		return result;
	};
	const double baseline = idleCost([] {}).first;

	// Idle: one registered account, iterate every 20 ms from the event loop.
	auto core = Factory::get()->createCore(folder.filePath("idle.rc").toStdString(), "");
	auto account = addAccount(core, port);
	core->start();
	while (account->getState() != RegistrationState::Ok) {
		core->iterate();
		QThread::msleep(1);
	}
	// Time spent inside iterate(), which runs in the application's thread.
	double iterating = 0;
	const auto [total, otherThreads] = idleCost([&] {
		const auto begin = Clock::now();
		core->iterate();
		iterating += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
	});
	const double ownCost = iterating / (idleSeconds + 1) + otherThreads;
	printf("idle, one registered account, 20 ms iterate: %.3f ms CPU per second (%.3f %% of a core)\n", total,
	       total / 10);
	printf("  an empty 20 ms timer in the same event loop alone: %.3f ms CPU per second\n", baseline);
	printf("  the library's own (iterate calls and its network thread): %.3f ms CPU per second\n", ownCost);
	core->stop();
	sipp.terminate();
	sipp.waitForFinished(3000);
	return 0;
}
