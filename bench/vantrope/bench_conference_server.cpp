// The tests' conference server mixing a meeting of participants on Opus: the share of a core
// the server process takes while all of them speak, and each one's delay through it, from
// the moment its microphone opens to the moment each other participant plays the sound.
// The participants are cores of this process; what each plays is written as it plays, and
// read here as it grows.
// Usage: bench_conference_server [participants [rounds [cpu seconds]]] (8, 5, 10 by default).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "CallBench.h"
#include "CallFixtures.h"
#include "FocusProcess.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// Loud frames are above this, quiet ones below the other (dBFS, per 20 ms).
constexpr double kLoud = -30;
constexpr double kQuiet = -50;

// A participant's playback file, read as it grows: the level of each new 20 ms frame.
class Ear {
public:
	explicit Ear(QString path) : mFile(std::move(path)) {}
	// The levels of the frames written since the last call.
	std::vector<double> newFrames() {
		std::vector<double> levels;
		if (!mFile.isOpen() && !mFile.open(QIODevice::ReadOnly)) return levels;
		if (mRate == 0) {
			if (mFile.size() < 44) return levels;
			mFile.seek(24);
			const QByteArray rate = mFile.read(4);
			mRate = qFromLittleEndian<quint32>(rate.constData());
			mFile.seek(44);
		}
		const qint64 frameBytes = mRate / 50 * 2;
		while (mFile.size() - mFile.pos() >= frameBytes) {
			const QByteArray frame = mFile.read(frameBytes);
			const auto *samples = reinterpret_cast<const qint16 *>(frame.constData());
			double sum = 0;
			for (qint64 i = 0; i < frameBytes / 2; ++i)
				sum += double(samples[i]) * samples[i];
			const double rms = std::sqrt(sum / double(frameBytes / 2)) / 32768.0;
			levels.push_back(rms > 1e-6 ? 20 * std::log10(rms) : -120);
		}
		return levels;
	}

private:
	QFile mFile;
	quint32 mRate = 0;
};

double processCpuSeconds(qint64 pid) {
	QFile stat(QString("/proc/%1/stat").arg(pid));
	if (!stat.open(QIODevice::ReadOnly)) return 0;
	// Fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
	const QByteArray text = stat.readAll();
	const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
	return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / sysconf(_SC_CLK_TCK) : 0;
}

template <class Condition> bool waitFor(Condition condition, int timeoutMs) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		QCoreApplication::processEvents();
		QThread::usleep(500);
	}
	return true;
}

double median(std::vector<double> values) {
	std::sort(values.begin(), values.end());
	return values.empty() ? 0 : values[values.size() / 2];
}

// Until every call's media runs; then silent.
bool running(const std::vector<std::shared_ptr<Call>> &calls) {
	const bool all = waitFor(
	    [&] {
		    return std::all_of(calls.begin(), calls.end(),
		                       [](const auto &call) { return call->getState() == Call::State::StreamsRunning; });
	    },
	    20000);
	for (const auto &call : calls)
		call->setMicrophoneMuted(true);
	return all;
}

struct Delays {
	std::vector<double> all;
	std::vector<std::vector<double>> bySpeaker;
	bool empty() const { return all.empty(); }
};

// Each of `calls` speaks alone in turn, `rounds` times: the time until each of the others plays
// it, in ms. Empty when one never heard.
Delays delaysOf(const std::vector<std::shared_ptr<Call>> &calls, std::vector<std::unique_ptr<Ear>> &ears, int rounds) {
	const size_t count = calls.size();
	// Until every ear is quiet for 100 ms.
	const auto quiet = [&] {
		std::vector<int> still(count, 0);
		return waitFor(
		    [&] {
			    bool all = true;
			    for (size_t i = 0; i < count; ++i) {
				    for (const double level : ears[i]->newFrames())
					    still[i] = level < kQuiet ? still[i] + 1 : 0;
				    all = all && still[i] >= 5;
			    }
			    return all;
		    },
		    10000);
	};
	Delays delays;
	delays.bySpeaker.resize(count);
	if (!quiet()) return {};
	for (int round = 0; round < rounds; ++round) {
		for (size_t speaker = 0; speaker < count; ++speaker) {
			QElapsedTimer since;
			since.start();
			calls[speaker]->setMicrophoneMuted(false);
			std::vector<double> heard(count, -1);
			const bool reached = waitFor(
			    [&] {
				    bool all = true;
				    for (size_t i = 0; i < count; ++i) {
					    if (i == speaker) continue;
					    for (const double level : ears[i]->newFrames())
						    if (heard[i] < 0 && level > kLoud) heard[i] = since.nsecsElapsed() / 1e6;
					    all = all && heard[i] >= 0;
				    }
				    return all;
			    },
			    5000);
			calls[speaker]->setMicrophoneMuted(true);
			if (!reached) return {};
			for (size_t i = 0; i < count; ++i)
				if (i != speaker) {
					delays.all.push_back(heard[i]);
					delays.bySpeaker[speaker].push_back(heard[i]);
				}
			if (!quiet()) return {};
		}
	}
	return delays;
}

void print(const char *what, std::vector<double> values) {
	std::sort(values.begin(), values.end());
	std::printf("%s, %zu samples: median %.1f ms, mean %.1f ms, best %.1f ms, worst %.1f ms\n", what, values.size(),
	            median(values), std::accumulate(values.begin(), values.end(), 0.0) / double(values.size()),
	            values.front(), values.back());
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
	const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
	const int cpuSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

	QTemporaryDir dir;
	Focus server;
	if (!dir.isValid() || !server.start()) return 1;
	const QString tone = dir.path() + "/tone.wav";
	writeToneWav(tone, 48000, 700, 8000);
	std::vector<std::unique_ptr<Peer>> peers;
	for (int i = 0; i < count; ++i) {
		auto peer = std::make_unique<Peer>();
		const QString name = QString("p%1").arg(i);
		if (!peer->start(dir.path(), name,
		                 QString("[sound]\nnull_capture_wav=%1\nnull_playback_wav=%2/%3/heard.wav\n")
		                     .arg(tone, dir.path(), name)))
			return 2;
		for (const auto &payload : peer->core()->getAudioPayloadTypes())
			payload->enable(payload->getMimeType() == "opus");
		peers.push_back(std::move(peer));
	}

	// The first participant schedules the meeting at the server.
	auto params = peers[0]->core()->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress(peers[0]->uri().toStdString()));
	params->setAudioVideoConferenceFactoryAddress(Factory::get()->createAddress(server.factory().toStdString()));
	params->enableRegister(false);
	auto account = peers[0]->core()->createAccount(params);
	peers[0]->core()->addAccount(account);
	auto scheduler = peers[0]->core()->createConferenceScheduler(account);
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject("Benchmark");
	info->setDateTime(time(nullptr));
	info->setDuration(60);
	scheduler->setInfo(info);
	if (!waitFor([&] { return scheduler->getInfo() && scheduler->getInfo()->getUri(); }, 10000)) return 3;
	const auto address = scheduler->getInfo()->getUri();

	// Everyone joins, silent.
	std::vector<std::shared_ptr<Call>> calls;
	for (auto &peer : peers)
		calls.push_back(peer->core()->inviteAddress(address));
	if (!running(calls)) return 4;
	std::vector<std::unique_ptr<Ear>> ears;
	for (int i = 0; i < count; ++i)
		ears.push_back(std::make_unique<Ear>(peers[i]->folder + "/heard.wav"));
	const auto delays = delaysOf(calls, ears, rounds);
	if (delays.empty()) return 5;

	// All speak at once: what the server's mixing costs.
	for (const auto &call : calls)
		call->setMicrophoneMuted(false);
	waitFor([] { return false; }, 1000);
	const qint64 pid = server.process.processId();
	const double cpuBefore = processCpuSeconds(pid);
	QElapsedTimer wall;
	wall.start();
	waitFor([&] { return wall.elapsed() >= cpuSeconds * 1000; }, cpuSeconds * 1000 + 1000);
	const double share = 100 * (processCpuSeconds(pid) - cpuBefore) / (wall.elapsed() / 1000.0);

	for (const auto &call : calls)
		call->terminate();
	if (!waitFor(
	        [&] {
		        return std::all_of(peers.begin(), peers.end(),
		                           [](const auto &peer) { return peer->core()->getCallsNb() == 0; });
	        },
	        10000))
		return 6;

	// The floor: the same measure on a call between two of them, with no server between.
	peers[1]->core()->addListener(std::make_shared<callbench::AutoAnswer>());
	std::vector<std::shared_ptr<Call>> pair{
	    peers[0]->core()->inviteAddress(Factory::get()->createAddress(peers[1]->uri().toStdString()))};
	if (!waitFor([&] { return peers[1]->core()->getCallsNb() == 1; }, 10000)) return 7;
	pair.push_back(peers[1]->core()->getCalls().front());
	if (!running(pair)) return 8;
	std::vector<std::unique_ptr<Ear>> pairEars;
	for (int i = 0; i < 2; ++i)
		pairEars.push_back(std::make_unique<Ear>(peers[i]->folder + "/heard.wav"));
	const auto floor = delaysOf(pair, pairEars, rounds);
	if (floor.empty()) return 9;

	QFile loadavg("/proc/loadavg");
	const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
	std::printf("conference server, %d participants on Opus, load %s\n", count, load.constData());
	std::printf("  server CPU, all speaking, %d s: %.2f %% of a core\n", cpuSeconds, share);
	print("  delay through it, microphone open to played", delays.all);
	for (int i = 0; i < count; ++i)
		std::printf("    p%d speaking: median %.1f ms\n", i, median(delays.bySpeaker[i]));
	print("  floor: the same on a direct call between two of them", floor.all);
	for (const auto &call : pair)
		call->terminate();
	waitFor([&] { return peers[0]->core()->getCallsNb() == 0 && peers[1]->core()->getCallsNb() == 0; }, 10000);
	return 0;
}
