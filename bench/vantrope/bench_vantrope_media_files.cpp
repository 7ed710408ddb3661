// Media files through FFmpeg, the library's share:
// - the recording side of a call: mixing both directions and writing them as Opus in
//   Matroska, 20 ms at a time as the call's tick does, for PCMU (8 kHz) and Opus (48 kHz)
//   calls; given as the thread's CPU time per second of call, in % of one core; the same
//   for a video call's recording, the peer's VP8 pictures kept as they came beside the sound, and
//   encoded again as they are where they cannot be kept (another codec or size); then the
//   same seen whole: the CPU of a real call between two cores of this process, with and
//   without the recording, driven like the application (iterate every 20 ms);
// - a one-hour Matroska recording (made first): opening it in the player and seeking to
//   its middle, each timed alone, with the first sound decoded after the seek.
// Usage: bench_vantrope_media_files [seconds of call recorded] [minutes of the long recording] [rounds]

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

#include "BenchSound.h"
#include "CallBench.h"
#include "vantrope/CallParams.h"
#include "vantrope/LoggingService.h"
#include "vantrope/Player.h"
#include "vantrope/media/MediaFileReader.h"
#include "vantrope/media/MediaFileWriter.h"
#include "vantrope/media/TestPatternCapture.h"
#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Encoder.h"

using namespace vantrope;
using benchsound::speech;
using benchsound::threadCpuMs;

namespace {
double wallMs() {
	timespec now{};
	clock_gettime(CLOCK_MONOTONIC, &now);
	return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the call's tick does for the recording: mix what was sent and what was played, then write.
double recordCall(const std::string &path, int rate, int seconds) {
	media::MediaFileWriter writer;
	if (!writer.open(path, rate)) return -1;
	const size_t frameSamples = static_cast<size_t>(rate / 50);
	const std::vector<int16_t> sound = speech(rate);
	const size_t framesInSound = sound.size() / frameSamples;
	std::vector<int16_t> mixed(frameSamples);
	double busy = 0;
	for (int frame = 0; frame < seconds * 50; ++frame) {
		// The two sides say the same thing, half a loop apart.
		const int16_t *sent = sound.data() + (static_cast<size_t>(frame) % framesInSound) * frameSamples;
		const int16_t *heard =
		    sound.data() + ((static_cast<size_t>(frame) + framesInSound / 2) % framesInSound) * frameSamples;
		const double start = threadCpuMs();
		for (size_t i = 0; i < frameSamples; ++i)
			mixed[i] = static_cast<int16_t>(std::clamp(sent[i] + heard[i], -32768, 32767));
		writer.write(mixed.data(), frameSamples);
		busy += threadCpuMs() - start;
	}
	const double start = threadCpuMs();
	writer.close();
	busy += threadCpuMs() - start;
	return busy;
}

// The same with the peer's pictures, `width`x`height` at `fps`, given as they would arrive: coded
// by the peer and decoded by the call, outside the measure; `keep`: with their coded form.
double recordVideoCall(const std::string &path, int width, int height, int fps, int seconds, bool keep) {
	const int rate = 48000;
	media::MediaFileWriter writer;
	if (!writer.open(path, rate, {width, height, fps})) return -1;
	const size_t frameSamples = static_cast<size_t>(rate / 50);
	const std::vector<int16_t> sound = speech(rate);
	const size_t framesInSound = sound.size() / frameSamples;
	media::TestPatternCapture pattern(width, height);
	media::VideoEncoderSettings settings;
	settings.width = width;
	settings.height = height;
	settings.framesPerSecond = fps;
	media::Vp8Encoder encoder(settings);
	media::Vp8Decoder decoder;
	uint16_t sequence = 0;
	int64_t nextPictureMs = 0;
	double busy = 0;
	for (int frame = 0; frame < seconds * 50; ++frame) {
		const int64_t atMs = int64_t(frame) * 20;
		const bool pictureDue = atMs >= nextPictureMs;
		media::VideoPicture picture;
		bool shown = false;
		if (pictureDue) {
			auto captured = pattern.capture();
			// A key frame when the recording asks, as the peer sends one.
			for (const auto &packet : encoder.encode(captured, writer.wantsKeyFrame()))
				shown = decoder.receive(packet.payload.data(), packet.payload.size(), sequence++, uint32_t(atMs * 90),
				                        packet.marker, picture) == media::VideoDecoder::Result::Picture;
			nextPictureMs += 1000 / fps;
		}
		const media::CodedPicture coded = keep ? decoder.coded() : media::CodedPicture{};
		const double start = threadCpuMs();
		writer.write(sound.data() + (static_cast<size_t>(frame) % framesInSound) * frameSamples, frameSamples);
		if (shown) writer.writePicture(picture, atMs, coded);
		busy += threadCpuMs() - start;
	}
	const double start = threadCpuMs();
	writer.close();
	busy += threadCpuMs() - start;
	return busy;
}

double processCpuMs() {
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
	       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// CPU of both ends of a `codec` call over `seconds`, in % of one core, the callee recording it or not;
// negative when the call does not run.
double callCpu(callfixtures::Peer &alice, callfixtures::Peer &bob, const std::string &codec, bool record,
               const QString &recording, int seconds) {
	for (const auto &payload : alice.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == codec);
	auto params = alice.core()->createCallParams(nullptr);
	if (record) params->setRecordFile(recording.toStdString());
	auto call = alice.call(bob, params);
	if (!call || !callbench::spin(alice, bob, [&] { return call->getState() == Call::State::StreamsRunning; }))
		return -1;
	if (record) call->startRecording();
	const double before = processCpuMs();
	const double start = wallMs();
	while (wallMs() - start < seconds * 1000.0) {
		alice.core()->iterate();
		bob.core()->iterate();
		QThread::msleep(20);
	}
	const double used = processCpuMs() - before;
	const double elapsed = wallMs() - start;
	call->terminate();
	callbench::spin(alice, bob, [&] { return call->getState() == Call::State::Released; });
	return 100 * used / elapsed;
}

void printTimes(const char *what, std::vector<double> times) {
	std::sort(times.begin(), times.end());
	std::printf("%-40s median %7.2f ms  max %7.2f ms  (%zu rounds)\n", what, times[times.size() / 2], times.back(),
	            times.size());
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication application(argc, argv);
	const int callSeconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
	const int longMinutes = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
	const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 20;
	LoggingService::get()->setLogLevel(LogLevel::Error);
	QTemporaryDir folder;

	for (const int rate : {8000, 48000}) {
		const double busy = recordCall(folder.filePath("call.mka").toStdString(), rate, callSeconds);
		if (busy < 0) {
			std::printf("cannot write the recording\n");
			return 1;
		}
		std::printf("recording a %5d Hz call: %6.3f %% of one core (%.1f ms of CPU for %d s)\n", rate,
		            busy / (callSeconds * 10.0), busy, callSeconds);
	}

	for (const bool keep : {true, false})
		for (const auto &[width, height] : {std::pair{320, 240}, std::pair{640, 480}}) {
			const double busy =
			    recordVideoCall(folder.filePath("video.mkv").toStdString(), width, height, 30, callSeconds, keep);
			if (busy < 0) {
				std::printf("cannot write the video recording\n");
				return 1;
			}
			std::printf("recording a %dx%d 30 fps video call, %s: %6.3f %% of one core (%.1f ms of CPU for %d s)\n",
			            width, height, keep ? "pictures kept" : "encoded again", busy / (callSeconds * 10.0), busy,
			            callSeconds);
		}

	callfixtures::Peer alice, bob;
	callfixtures::writeToneWav(folder.filePath("tone.wav"));
	if (!alice.start(folder.path(), "alice", "[sound]\nnull_capture_wav=" + folder.filePath("tone.wav") + "\n") ||
	    !bob.start(folder.path(), "bob"))
		return 2;
	auto answer = std::make_shared<callbench::AutoAnswer>();
	bob.core()->addListener(answer);
	for (const std::string codec : {"PCMU", "opus"}) {
		const double plain = callCpu(alice, bob, codec, false, {}, callSeconds);
		const double recorded = callCpu(alice, bob, codec, true, folder.filePath("real-call.mka"), callSeconds);
		if (plain < 0 || recorded < 0) return 3;
		std::printf("%-5s call, both ends, %d s: %.2f %% of one core, %.2f %% while recording (+%.2f)\n", codec.c_str(),
		            callSeconds, plain, recorded, recorded - plain);
	}

	const std::string longFile = folder.filePath("long.mka").toStdString();
	const double made = wallMs();
	if (recordCall(longFile, 48000, longMinutes * 60) < 0) return 1;
	std::printf("a %d-minute recording made in %.1f s\n", longMinutes, (wallMs() - made) / 1e3);

	std::vector<double> opens, seeks;
	for (int round = 0; round < rounds; ++round) {
		Player player({}, "");
		double start = wallMs();
		if (player.open(longFile) != 0) {
			std::printf("cannot open the recording\n");
			return 1;
		}
		opens.push_back(wallMs() - start);
		start = wallMs();
		player.seek(player.getDuration() / 2);
		seeks.push_back(wallMs() - start);
	}
	printTimes("player: open the long recording", opens);
	printTimes("player: seek to its middle", seeks);

	// The seek alone does not decode: the first sound after it does.
	std::vector<double> firstSound;
	for (int round = 0; round < rounds; ++round) {
		media::MediaFileReader reader;
		reader.open(longFile);
		const double start = wallMs();
		reader.seek(reader.durationMs() / 2);
		std::vector<int16_t> samples;
		while (samples.empty() && reader.read(samples, 48000)) {
		}
		firstSound.push_back(wallMs() - start);
	}
	printTimes("reader: seek to the middle, first sound", firstSound);
	return 0;
}
