// A meeting at the tests' conference server where every participant films at 640x480, 30 pictures
// a second: the share of a core the server takes per second of meeting, which forwards each one's
// stream to the others undecoded, and that of one participant, which sends its own and decodes the
// others'. Meetings of two participants up to the number given: the server's cost follows the
// streams it forwards, n × (n − 1), not a mixer. Each participant is a process of its own (this
// program run with --join), so that its cost is its own.
// Usage: bench_meeting_video [participants [seconds]] (4 and 10 by default).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "../ProcessUsage.h"
#include "CallFixtures.h"
#include "FocusProcess.h"
#include "VideoTiles.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// Runs the event loop until `condition` holds (checked at each event and every 10 ms), or for
// `timeoutMs`: no busy wait, which would count as the bench's own work.
template <class Condition> bool waitFor(Condition condition, int timeoutMs) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		QEventLoop loop;
		QTimer::singleShot(10, &loop, &QEventLoop::quit);
		loop.exec();
	}
	return true;
}

QString cameraOf(int pattern) {
	return QString("[video]\ndevice=TestPattern: Test pattern\nsize=640x480\nframerate=30\ntest_pattern_id=%1\n")
	    .arg(pattern);
}

// A participant: joins the meeting at `address` filming its pattern, draws each other one's stream
// on a tile of its own, and tells the parent on its standard output how many others' pictures it
// draws ("seeing N"), and on each line "count" read, how many pictures its tiles got so far.
// Leaves once its standard input closes.
int join(const QString &address, int pattern, const QString &folder) {
	Peer peer;
	if (!peer.start(folder, QString("p%1").arg(pattern), cameraOf(pattern))) return 2;
	auto call = peer.core()->inviteAddressWithParams(Factory::get()->createAddress(address.toStdString()),
	                                                 withVideo(peer, false));
	if (!call) return 3;
	std::map<std::shared_ptr<ParticipantDevice>, std::unique_ptr<Tile>> tiles;
	int seeing = -1;
	QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
	QByteArray pending;
	bool open = true;
	QObject::connect(&input, &QSocketNotifier::activated, [&] {
		char bytes[64];
		const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
		if (got <= 0) {
			open = false;
			return;
		}
		pending.append(bytes, got);
		for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
			if (pending.left(end) == "count") {
				uint64_t pictures = 0;
				for (const auto &[device, tile] : tiles)
					pictures += tile->renderer->output()->presented();
				std::printf("pictures %llu\n", static_cast<unsigned long long>(pictures));
				std::fflush(stdout);
			}
			pending.remove(0, end + 1);
		}
	});
	QTimer look;
	QObject::connect(&look, &QTimer::timeout, [&] {
		const auto conference = call->getConference();
		if (!conference) return;
		int shown = 0;
		for (const auto &device : conference->getParticipantDeviceList()) {
			if (device == conference->getMe()->getDevices().front()) continue;
			if (!tiles.count(device)) tiles[device] = std::make_unique<Tile>(device);
			if (device->getStreamAvailability(StreamType::Video) && tiles[device]->showing() >= 0) ++shown;
		}
		if (shown == seeing) return;
		seeing = shown;
		std::printf("seeing %d\n", seeing);
		std::fflush(stdout);
	});
	look.start(50);
	waitFor([&] { return !open || call->getState() == Call::State::Released; }, 24 * 3600 * 1000);
	look.stop();
	call->terminate();
	waitFor([&] { return call->getState() == Call::State::Released; }, 5000);
	return 0;
}

// A participant process, from the parent's side.
struct Participant {
	QProcess process;
	int seeing = -1;
	uint64_t pictures = 0;
	bool counted = false;
	void start(const QString &address, int pattern, const QString &folder) {
		QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
			while (process.canReadLine()) {
				const QByteArray line = process.readLine().trimmed();
				if (line.startsWith("seeing ")) seeing = line.mid(7).toInt();
				if (line.startsWith("pictures ")) {
					pictures = line.mid(9).toULongLong();
					counted = true;
				}
			}
		});
		process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
		process.start(QCoreApplication::applicationFilePath(), {"--join", address, QString::number(pattern), folder});
	}
	// How many pictures its tiles got so far.
	bool count() {
		counted = false;
		process.write("count\n");
		return waitFor([&] { return counted; }, 5000);
	}
	~Participant() {
		process.closeWriteChannel();
		if (!process.waitForFinished(10000)) process.kill();
	}
};

// One meeting of `count` participants, measured for `seconds` once each draws all the others.
// 0, or what failed.
int measure(const QString &folder, Focus &server, const std::shared_ptr<Address> &address, int count, int seconds) {
	std::vector<std::unique_ptr<Participant>> participants;
	for (int i = 0; i < count; ++i) {
		participants.push_back(std::make_unique<Participant>());
		participants.back()->start(QString::fromStdString(address->asStringUriOnly()), 2 + i,
		                           folder + QString("/meeting%1").arg(count));
	}
	const auto allSeeing = [&] {
		return std::all_of(participants.begin(), participants.end(),
		                   [&](const auto &one) { return one->seeing == count - 1; });
	};
	if (!waitFor(allSeeing, 60000)) return 10;
	// Settled: key frames asked and sent, bit rates found.
	waitFor([] { return false; }, 2000);
	auto &measured = *participants.front();
	if (!measured.count()) return 11;
	const uint64_t picturesBefore = measured.pictures;
	const auto serverBefore = bench::ProcessUsage::of(server.process.processId());
	const auto oneBefore = bench::ProcessUsage::of(measured.process.processId());
	QElapsedTimer wall;
	wall.start();
	waitFor([&] { return wall.elapsed() >= seconds * 1000; }, seconds * 1000 + 1000);
	const double elapsed = wall.elapsed() / 1000.0;
	const auto serverAfter = bench::ProcessUsage::of(server.process.processId());
	const auto oneAfter = bench::ProcessUsage::of(measured.process.processId());
	if (!measured.count() || !allSeeing()) return 12;
	const int streams = count * (count - 1);
	const double serverShare = 100 * (serverAfter.cpuSeconds - serverBefore.cpuSeconds) / elapsed;
	const double oneShare = 100 * (oneAfter.cpuSeconds - oneBefore.cpuSeconds) / elapsed;
	std::printf("  %d participants, %2d streams forwarded: server %6.2f %% of a core (%.2f %% a stream, %.0f MiB), "
	            "one participant %6.2f %% (%.1f pictures/s of each other one)\n",
	            count, streams, serverShare, serverShare / streams, serverAfter.residentMiB, oneShare,
	            double(measured.pictures - picturesBefore) / elapsed / (count - 1));
	std::fflush(stdout);
	return 0;
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	if (argc == 5 && QByteArray(argv[1]) == "--join") return join(argv[2], std::atoi(argv[3]), argv[4]);
	const int most = argc > 1 ? std::max(2, std::atoi(argv[1])) : 4;
	const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

	QTemporaryDir dir;
	Focus server;
	if (!dir.isValid() || !server.start()) return 1;
	// The organizer schedules the meeting and stays out of it.
	Peer organizer;
	if (!organizer.start(dir.path(), "organizer")) return 2;
	auto params = organizer.core()->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress(organizer.uri().toStdString()));
	params->setAudioVideoConferenceFactoryAddress(Factory::get()->createAddress(server.factory().toStdString()));
	params->enableRegister(false);
	auto account = organizer.core()->createAccount(params);
	organizer.core()->addAccount(account);
	auto scheduler = organizer.core()->createConferenceScheduler(account);
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject("Benchmark");
	info->setDateTime(time(nullptr));
	info->setDuration(60);
	scheduler->setInfo(info);
	if (!waitFor([&] { return scheduler->getInfo() && scheduler->getInfo()->getUri(); }, 10000)) return 3;
	const auto address = scheduler->getInfo()->getUri()->clone();

	QFile loadavg("/proc/loadavg");
	const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
	std::printf("meeting video through the conference server, 640x480 at 30 pictures a second, %d s each, load %s\n",
	            seconds, load.constData());
	for (int count = 2; count <= most; ++count)
		if (const int failed = measure(dir.path(), server, address, count, seconds)) return failed;
	return 0;
}
