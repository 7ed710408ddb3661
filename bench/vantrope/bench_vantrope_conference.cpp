// CPU of the side that mixes a local conference of three Opus calls. The three
// callees run in a second process (this program started again with
// "--callees"), so the figure is the mixing core's alone: first with the three
// calls held apart, then mixed into one conference. The optional argument is how long each
// is measured, in seconds (10).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sys/resource.h>

#include "CallBench.h"
#include "vantrope/Conference.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
int gMeasureSeconds = 10;
// The callees give up on their own after this, should the mixing side be gone.
constexpr int kCalleesLifetimeMs = 180000;

double cpuSeconds() {
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Three cores that answer at once and send a tone; their addresses go to standard output.
int runCallees(const QString &folder) {
	writeToneWav(folder + "/tone.wav", 48000, 700);
	std::vector<std::unique_ptr<Peer>> callees;
	for (const char *name : {"b", "c", "d"}) {
		auto peer = std::make_unique<Peer>();
		if (!peer->start(folder, name, "[sound]\nnull_capture_wav=" + folder + "/tone.wav\n")) return 1;
		peer->core()->addListener(std::make_shared<callbench::AutoAnswer>());
		std::cout << peer->uri().toStdString() << std::endl;
		callees.push_back(std::move(peer));
	}
	std::cout << "ready" << std::endl;
	QElapsedTimer lifetime;
	lifetime.start();
	const double cpuBefore = cpuSeconds();
	QTimer::singleShot(kCalleesLifetimeMs, qApp, &QCoreApplication::quit);
	// Any line on standard input, or its end, says the measure is over.
	QSocketNotifier input(0, QSocketNotifier::Read);
	QObject::connect(&input, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
	QCoreApplication::exec();
	std::fprintf(stderr, "callees: %.2f %% of a core for three Opus calls\n",
	             100 * (cpuSeconds() - cpuBefore) / (lifetime.elapsed() / 1000.0));
	return 0;
}

// Iterates the core every 20 ms, as the application does, and gives the share of a core used meanwhile.
double measure(Peer &host) {
	const double cpuBefore = cpuSeconds();
	QElapsedTimer wall;
	wall.start();
	while (wall.elapsed() < gMeasureSeconds * 1000) {
		host.core()->iterate();
		QCoreApplication::processEvents();
		QThread::msleep(20);
	}
	return 100 * (cpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0);
}

template <class Condition> bool iterateUntil(Peer &host, Condition condition, int timeoutMs = 10000) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		host.core()->iterate();
		QCoreApplication::processEvents();
		QThread::msleep(5);
	}
	return true;
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	if (argc == 3 && QString(argv[1]) == "--callees") return runCallees(argv[2]);
	if (argc > 1) gMeasureSeconds = std::max(1, std::atoi(argv[1]));

	QTemporaryDir dir;
	writeToneWav(dir.path() + "/tone.wav", 48000, 440);
	QProcess callees;
	callees.setProcessChannelMode(QProcess::ForwardedErrorChannel);
	callees.start(QCoreApplication::applicationFilePath(), {"--callees", dir.path()});
	QStringList addresses;
	while (callees.waitForReadyRead(10000)) {
		while (callees.canReadLine()) {
			const QString line = QString::fromUtf8(callees.readLine()).trimmed();
			if (line != "ready") addresses << line;
		}
		if (addresses.size() == 3) break;
	}
	if (addresses.size() != 3) return 1;

	Peer host;
	if (!host.start(dir.path(), "host", "[sound]\nnull_capture_wav=" + dir.path() + "/tone.wav\n")) return 2;
	host.driver->timer.stop(); // iterated by hand below
	for (const auto &payload : host.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == "opus");
	std::list<std::shared_ptr<Call>> calls;
	for (const auto &address : addresses)
		calls.push_back(host.core()->inviteAddress(Factory::get()->createAddress(address.toStdString())));
	if (!iterateUntil(host, [&] {
		    return std::all_of(calls.begin(), calls.end(),
		                       [](const auto &call) { return call->getState() == Call::State::StreamsRunning; });
	    }))
		return 3;

	const double apart = measure(host);
	auto conference = host.core()->createConferenceWithParams(host.core()->createConferenceParams(nullptr));
	if (!conference || conference->addParticipants(calls) != 0) return 4;
	iterateUntil(
	    host, [] { return false; }, 2000); // the mix settles
	const double mixed = measure(host);
	std::printf("three Opus calls, %d s each: %.2f %% of a core held apart, %.2f %% of a core mixed into a local "
	            "conference (the mixing side alone: %.2f %%)\n",
	            gMeasureSeconds, apart, mixed, mixed - apart);
	conference->terminate();
	iterateUntil(host, [&] { return host.core()->getCallsNb() == 0; });
	callees.write("quit\n");
	if (!callees.waitForFinished(10000)) callees.kill();
	return 0;
}
