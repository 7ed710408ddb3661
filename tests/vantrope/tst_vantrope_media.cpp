// The media functions of the microphone test and the echo calibration: the
// converter of rate and channels, the level meter, a chain run by the ticker
// on the null card, the echo-delay finder, the echo canceller's use of the
// delay found, and the packing of the log files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <zlib.h>

#include "vantrope/device/EchoCalibrator.h"
#include "vantrope/fw/Fw.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/fw/FwResampler.h"
#include "vantrope/fw/FwVolumeMeter.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/MixBoard.h"
#include "vantrope/media/VoiceProcessor.h"
#include "vantrope/upload/LogUploader.h"

using vantrope::fw::Frame;

namespace {
std::vector<int16_t> sine(int rate, int channels, double seconds, double amplitude) {
	std::vector<int16_t> samples;
	for (int i = 0; i < static_cast<int>(rate * seconds); ++i)
		for (int c = 0; c < channels; ++c)
			samples.push_back(static_cast<int16_t>(amplitude * 32767 * std::sin(2 * M_PI * 440 * i / rate)));
	return samples;
}

// Keeps what reaches the end of a chain.
struct Sink : FWFilter {
	Sink() : FWFilter(0) {}
	void receive(Frame &frame) override {
		rate = frame.rate;
		channels = frame.channels;
		samples.insert(samples.end(), frame.samples.begin(), frame.samples.end());
	}
	std::vector<int16_t> samples;
	int rate = 0;
	int channels = 0;
};

QByteArray gunzip(const QByteArray &data) {
	z_stream stream = {};
	inflateInit2(&stream, 15 + 16);
	QByteArray out(1 << 20, Qt::Uninitialized);
	stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
	stream.avail_in = static_cast<uInt>(data.size());
	stream.next_out = reinterpret_cast<Bytef *>(out.data());
	stream.avail_out = static_cast<uInt>(out.size());
	const int result = inflate(&stream, Z_FINISH);
	out.resize(static_cast<int>(stream.total_out));
	inflateEnd(&stream);
	return result == Z_STREAM_END ? out : QByteArray();
}
} // namespace

class TestMedia : public QObject {
	Q_OBJECT

private slots:
	// Each member hears the sum of the others' frames put since it last took, once, and never
	// more than a few frames late; one gone is heard no more.
	void mixBoardGivesEachTheOthers() {
		constexpr size_t kFrame = 960;
		vantrope::media::MixBoard board;
		const auto put = [&](int member, int16_t value) {
			const std::vector<int16_t> frame(kFrame, value);
			board.put(member, frame.data(), kFrame);
		};
		const auto take = [&](int member) {
			std::vector<int16_t> frame(kFrame, -1);
			board.takeOthers(member, frame.data(), kFrame);
			// Every sample of a frame is one value here.
			for (const auto sample : frame)
				if (sample != frame.front()) return -99999;
			return int(frame.front());
		};
		const int a = board.add(), b = board.add(), c = board.add();
		put(a, 100);
		put(b, 200);
		put(c, 400);
		QCOMPARE(take(a), 600);
		QCOMPARE(take(b), 500);
		QCOMPARE(take(c), 300);
		// Nothing new: silence, not the same frames again.
		QCOMPARE(take(a), 0);
		// In order while a reader keeps up.
		put(b, 10);
		put(b, 20);
		QCOMPARE(take(a), 10);
		QCOMPARE(take(a), 20);
		// Further behind than may wait: on to the latest.
		constexpr int16_t behind = vantrope::media::MixBoard::kMostWaitingFrames + 1;
		for (int16_t value = 1; value <= behind; ++value)
			put(b, value);
		QCOMPARE(board.waiting(b), kFrame); // what the reader takes next
		QCOMPARE(take(a), behind);
		QCOMPARE(take(a), 0);
		// Loud members are clipped, not wrapped round.
		put(b, 30000);
		put(c, 30000);
		QCOMPARE(take(a), 32767);
		board.remove(b);
		put(c, 7);
		QCOMPARE(take(a), 7);
		// The loudest frame's mean magnitude, once.
		put(c, -300);
		QCOMPARE(board.takeLevel(c), 30000);
		QCOMPARE(board.takeLevel(c), 0);
		QCOMPARE(board.takeLevel(b), 0);
	}

	// A frame that comes after its reader's read leaves that reader a frame behind, which rides out
	// such lateness for as long as it recurs; once every read of a window left it waiting, it goes.
	void mixBoardKeepsALagOnlyWhileNeeded() {
		constexpr size_t kFrame = 960;
		constexpr int kWindow = vantrope::media::MixBoard::kWindowReads;
		vantrope::media::MixBoard board;
		const int a = board.add(), b = board.add();
		int16_t next = 1;
		const auto put = [&] {
			const std::vector<int16_t> frame(kFrame, next++);
			board.put(b, frame.data(), kFrame);
		};
		const auto take = [&] {
			std::vector<int16_t> frame(kFrame);
			board.takeOthers(a, frame.data(), kFrame);
			return int(frame.front());
		};
		put();
		QCOMPARE(take(), 1);
		// Late once: silence, then a frame behind.
		QCOMPARE(take(), 0);
		put();
		put();
		QCOMPARE(take(), 2);
		QCOMPARE(board.waiting(b), kFrame);
		// Late again every ten reads: the lag takes it, nothing is lost or dropped.
		int heard = 2;
		for (int read = 0; read < 3 * kWindow; ++read) {
			if (read % 10 == 9) {
				QCOMPARE(take(), heard + 1);
				++heard;
				continue; // this one's frame comes with the next
			}
			put();
			if (read % 10 == 0 && read > 0) put();
			QCOMPARE(take(), heard + 1);
			++heard;
		}
		put();
		put();
		QCOMPARE(take(), heard + 1);
		++heard;
		QCOMPARE(board.waiting(b), kFrame);
		// On time from now on: within two windows the waiting frame goes, and each read has the latest.
		int read = 0;
		while (board.waiting(b) > 0) {
			QVERIFY2(read++ < 2 * kWindow, "the lag stayed");
			put();
			QCOMPARE(take(), ++heard);
		}
		put();
		QCOMPARE(take(), next - 1);
		QCOMPARE(next - 1, heard + 2); // the one that waited was dropped
	}

	void resamplerConverts_data() {
		QTest::addColumn<int>("inRate");
		QTest::addColumn<int>("inChannels");
		QTest::addColumn<int>("outRate");
		QTest::addColumn<int>("outChannels");
		QTest::newRow("16 kHz mono to 48 kHz stereo") << 16000 << 1 << 48000 << 2;
		QTest::newRow("44.1 kHz stereo to 8 kHz mono") << 44100 << 2 << 8000 << 1;
		QTest::newRow("same format") << 48000 << 2 << 48000 << 2;
	}
	// One second in 10 ms frames gives one second out, at the same level.
	void resamplerConverts() {
		QFETCH(int, inRate);
		QFETCH(int, inChannels);
		QFETCH(int, outRate);
		QFETCH(int, outChannels);
		vantrope::fw::Resampler resampler;
		Sink sink;
		QCOMPARE(fw_filter_link(&resampler, 0, &sink, 0), 0);
		fw_filter_call_method(&resampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &outRate);
		fw_filter_call_method(&resampler, FW_FILTER_SET_OUTPUT_NCHANNELS, &outChannels);
		const auto input = sine(inRate, inChannels, 1.0, 0.5);
		const size_t frameSize = static_cast<size_t>(inRate / 100 * inChannels);
		for (size_t at = 0; at < input.size(); at += frameSize) {
			Frame frame{
			    std::vector<int16_t>(input.begin() + at, input.begin() + std::min(input.size(), at + frameSize)),
			    inRate, inChannels};
			resampler.receive(frame);
		}
		QCOMPARE(sink.rate, outRate);
		QCOMPARE(sink.channels, outChannels);
		// The first input sample starts the interpolation: a few output samples at most are missing.
		QVERIFY(std::abs(static_cast<int>(sink.samples.size() / outChannels) - outRate) <= 6);
		const float inLevel = vantrope::media::frameLevel(input.data(), input.size());
		const float outLevel = vantrope::media::frameLevel(sink.samples.data(), sink.samples.size());
		QVERIFY2(std::abs(inLevel - outLevel) < 0.5f, qPrintable(QString("%1 / %2").arg(inLevel).arg(outLevel)));
		// No jump between frames: neighbouring samples of a 440 Hz sine stay close.
		int largest = 0;
		for (size_t i = outChannels; i < sink.samples.size(); i += outChannels)
			largest = std::max(largest, std::abs(sink.samples[i] - sink.samples[i - outChannels]));
		QVERIFY(largest < 32767 * 0.5 * 2 * M_PI * 440 / std::min(inRate, outRate) * 1.5);
	}

	void meterMeasuresLevels() {
		vantrope::fw::VolumeMeter meter;
		float level = 0;
		fw_filter_call_method(&meter, FW_VOLUME_GET, &level);
		QCOMPARE(level, -120.f);
		Frame loud{sine(16000, 1, 0.1, 0.5), 16000, 1};
		meter.receive(loud);
		fw_filter_call_method(&meter, FW_VOLUME_GET, &level);
		QVERIFY(std::abs(level - 20 * std::log10(0.5 / std::sqrt(2.0))) < 0.2);
		Frame silent{std::vector<int16_t>(160, 0), 16000, 1};
		meter.receive(silent);
		fw_filter_call_method(&meter, FW_VOLUME_GET, &level);
		QCOMPARE(level, -120.f);
	}

	// The null card loops a recording in real time through a chain run by the ticker.
	void tickerRunsTheNullCard() {
		QTemporaryDir dir;
		const QString wav = dir.filePath("sine.wav");
		{
			const auto samples = sine(16000, 1, 1.0, 0.5);
			const QByteArray data(reinterpret_cast<const char *>(samples.data()), static_cast<int>(samples.size() * 2));
			auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
			auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
			QFile file(wav);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write("RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(16000) +
			           le32(32000) + le16(2) + le16(16) + "data" + le32(data.size()) + data);
		}
		FWFactory factory([wav]() { return wav.toStdString(); });
		auto *card = fw_snd_card_manager_get_card(fw_factory_get_snd_card_manager(&factory), "Null: null");
		QVERIFY(card);
		FWFilter *reader = fw_snd_card_create_reader(card);
		FWFilter *meter = fw_factory_create_filter(&factory, FW_VOLUME_METER_ID);
		QVERIFY(reader && meter);
		fw_filter_link(reader, 0, meter, 0);
		FWTicker *ticker = fw_ticker_new();
		QCOMPARE(fw_ticker_attach(ticker, reader), 0);
		QCOMPARE(fw_ticker_attach(ticker, reader), -1);
		float level = -120;
		QTRY_VERIFY_WITH_TIMEOUT((fw_filter_call_method(meter, FW_VOLUME_GET, &level), level > -20), 5000);
		QVERIFY(std::abs(level + 9.03f) < 0.5f);
		QCOMPARE(fw_ticker_detach(ticker, reader), 0);
		QCOMPARE(fw_ticker_detach(ticker, reader), -1);
		fw_ticker_destroy(ticker);
		fw_filter_unlink(reader, 0, meter, 0);
		fw_filter_destroy(meter);
		fw_filter_destroy(reader);
	}

	void echoDelayIsFound_data() {
		QTest::addColumn<int>("delayMs");
		QTest::addColumn<int>("rate");
		QTest::newRow("120 ms at 48 kHz") << 120 << 48000;
		QTest::newRow("35 ms at 16 kHz") << 35 << 16000;
		QTest::newRow("600 ms at 44.1 kHz") << 600 << 44100;
	}
	// The burst, quieter and under some noise, heard after a delay.
	void echoDelayIsFound() {
		QFETCH(int, delayMs);
		QFETCH(int, rate);
		using vantrope::internal::EchoCalibrator;
		const auto reference = EchoCalibrator::referenceSignal(rate);
		std::vector<float> captured(static_cast<size_t>(rate) * 3 / 2, 0.f);
		uint32_t state = 42;
		for (auto &sample : captured) {
			state = state * 1103515245u + 12345u;
			sample = (static_cast<float>(state >> 16 & 0x7fff) / 32768.f - 0.5f) * 0.02f;
		}
		const size_t shift = static_cast<size_t>(rate) * delayMs / 1000;
		for (size_t i = 0; i < reference.size() && shift + i < captured.size(); ++i)
			captured[shift + i] += 0.3f * reference[i];
		const int found = EchoCalibrator::estimateDelay(reference, rate, captured, rate);
		QVERIFY2(std::abs(found - delayMs) <= 2, qPrintable(QString::number(found)));
	}

	void noEchoInSilenceOrNoise() {
		using vantrope::internal::EchoCalibrator;
		const auto reference = EchoCalibrator::referenceSignal(8000);
		QCOMPARE(EchoCalibrator::estimateDelay(reference, 8000, std::vector<float>(12000, 0.f), 8000), -1);
		std::vector<float> noise(12000);
		uint32_t state = 7;
		for (auto &sample : noise) {
			state = state * 1103515245u + 12345u;
			sample = static_cast<float>(state >> 16 & 0x7fff) / 32768.f - 0.5f;
		}
		QCOMPARE(EchoCalibrator::estimateDelay(reference, 8000, noise, 8000), -1);
	}

	void echoCancellerFollowsTheCalibratedDelay_data() {
		QTest::addColumn<int>("echoMs");
		QTest::addColumn<int>("calibratedMs");
		QTest::addColumn<bool>("cancelled");
		QTest::newRow("echo soon after the sound, no calibration") << 60 << 0 << true;
		QTest::newRow("late echo, calibrated") << 400 << 410 << true;
		QTest::newRow("late echo, no calibration: past the canceller's reach") << 400 << 0 << false;
	}
	// Noise played, heard back attenuated and late, frame by frame as a call reads and plays.
	void echoCancellerFollowsTheCalibratedDelay() {
		QFETCH(int, echoMs);
		QFETCH(int, calibratedMs);
		QFETCH(bool, cancelled);
		const int rate = 16000;
		const size_t frame = rate / 50;
		const size_t delay = static_cast<size_t>(rate) * echoMs / 1000;
		auto switches = std::make_shared<vantrope::media::VoiceSwitches>();
		switches->echoDelayMs = calibratedMs;
		vantrope::media::VoiceProcessor processor(switches);
		std::vector<int16_t> played(static_cast<size_t>(rate) * 6);
		uint32_t state = 11;
		for (auto &sample : played) {
			state = state * 1103515245u + 12345u;
			sample = static_cast<int16_t>((static_cast<int>(state >> 16 & 0x7fff) - 16384) / 4);
		}
		double heard = 0, sent = 0;
		for (size_t at = 0; at + frame <= played.size(); at += frame) {
			std::vector<int16_t> microphone(frame);
			for (size_t i = 0; i < frame; ++i)
				microphone[i] = at + i >= delay ? static_cast<int16_t>(played[at + i - delay] / 2) : 0;
			const bool measured = at >= played.size() - 2 * static_cast<size_t>(rate);
			for (int16_t sample : microphone)
				heard += measured ? double(sample) * sample : 0;
			processor.process(microphone.data(), frame, rate);
			for (int16_t sample : microphone)
				sent += measured ? double(sample) * sample : 0;
			processor.played(played.data() + at, frame, rate);
		}
		const double attenuationDb = 10 * std::log10(heard / std::max(sent, 1.0));
		QVERIFY2(cancelled ? attenuationDb > 15 : attenuationDb < 6, qPrintable(QString::number(attenuationDb)));
	}

	// Oldest file first; files of other names stay out.
	void logFilesArePackedInOrder() {
		QTemporaryDir dir;
		for (const auto &[name, text] : std::vector<std::pair<QString, QByteArray>>{
		         {"app2.log", "oldest "}, {"app1.log", "older "}, {"app.log", "newest"}, {"other.log", "x"}}) {
			QFile file(dir.filePath(name));
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(text);
		}
		const QByteArray logs = vantrope::internal::LogUploader::collect(dir.path(), "app");
		QCOMPARE(logs, QByteArray("oldest older newest"));
		QCOMPARE(gunzip(vantrope::internal::LogUploader::gzip(logs)), logs);
	}
};

QTEST_GUILESS_MAIN(TestMedia)
#include "tst_vantrope_media.moc"
