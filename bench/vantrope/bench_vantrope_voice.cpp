// The voice processing of a call's microphone: the echo canceller, the noise suppressor and
// both, at the rates of the calls' codecs, one 20 ms frame at a time as the call's tick reads
// and plays them. Given as the thread's CPU time per second of call, in % of one core.
// Usage: bench_vantrope_voice [seconds of call]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSound.h"
#include "vantrope/media/VoiceProcessor.h"

using namespace vantrope;

namespace {
using benchsound::speech;
using benchsound::threadCpuMs;

// CPU ms spent on `seconds` of a call whose microphone hears the peer back, half as loud and 60 ms late.
double process(int rate, bool echo, bool noise, int seconds) {
	auto switches = std::make_shared<media::VoiceSwitches>();
	switches->echoCancellation = echo;
	switches->noiseSuppression = noise;
	media::VoiceProcessor processor(switches);
	const size_t frame = static_cast<size_t>(rate / 50);
	const auto far = speech(rate, 180);
	const auto near = speech(rate, 120);
	const size_t delay = static_cast<size_t>(rate) * 60 / 1000;
	std::vector<int16_t> microphone(frame);
	double busy = 0;
	for (size_t at = 0; at < static_cast<size_t>(seconds) * static_cast<size_t>(rate); at += frame) {
		for (size_t i = 0; i < frame; ++i) {
			const size_t now = (at + i) % far.size();
			microphone[i] = static_cast<int16_t>(near[now] / 2 + far[(now + far.size() - delay) % far.size()] / 2);
		}
		const double start = threadCpuMs();
		processor.process(microphone.data(), frame, rate);
		processor.played(far.data() + at % far.size(), frame, rate);
		busy += threadCpuMs() - start;
	}
	return busy;
}
} // namespace

int main(int argc, char **argv) {
	const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
	struct Mode {
		const char *name;
		bool echo;
		bool noise;
	};
	for (const int rate : {8000, 16000, 48000})
		for (const Mode mode :
		     {Mode{"echo canceller", true, false}, Mode{"noise suppressor", false, true}, Mode{"both", true, true}}) {
			const double busy = process(rate, mode.echo, mode.noise, seconds);
			std::printf("%5d Hz, %-16s: %.2f %% of a core (%d s of call)\n", rate, mode.name, busy / (seconds * 10.0),
			            seconds);
		}
	return 0;
}
