// Media files through FFmpeg: what the library writes (checked by ffprobe), the
// player on the null device (whose played sound the test reads back), the
// recorder, and the plain-function prober of the recordings list.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <map>
#include <set>

#include "CallFixtures.h"
#include "MediaProbe.h"
#include "vantrope/Core.h"
#include "vantrope/Player.h"
#include "vantrope/Recorder.h"
#include "vantrope/RecorderParams.h"
#include "vantrope/fw/Fw.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/MediaFileReader.h"
#include "vantrope/media/MediaFileWriter.h"
#include "vantrope/media/TestPattern.h"
#include "vantrope/media/TestPatternCapture.h"
#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Encoder.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using callfixtures::Peer;
using media::TestPattern;
using mediaprobe::probe;

namespace {
class EndListener : public PlayerListener {
public:
	void onEofReached(const std::shared_ptr<Player> &player) override { ends.push_back(player); }
	std::vector<std::shared_ptr<Player>> ends;
};

bool writeTone(const QString &path, double seconds, int rate) {
	media::MediaFileWriter writer;
	if (!writer.open(path.toStdString(), rate)) return false;
	const auto samples = mediaprobe::tone(seconds, rate);
	// In 20 ms pieces, as a call gives them.
	for (size_t at = 0; at < samples.size(); at += static_cast<size_t>(rate / 50))
		writer.write(samples.data() + at, std::min<size_t>(static_cast<size_t>(rate / 50), samples.size() - at));
	return writer.close();
}

// Two seconds of a tone at 48 kHz and, until `picturesUntilMs`, numbered 320x240 pictures every
// 40 ms (picture n at 40 n ms), larger from `largerFromMs` on; after each, one out of order. A
// last one at `lateMs`, when given: past the sound's end, as a call stamps one that came between
// two sound frames.
bool writeVideo(const QString &path, int picturesUntilMs = 2000, int largerFromMs = 2000, int lateMs = 0) {
	const int rate = 48000;
	media::MediaFileWriter writer;
	if (!writer.open(path.toStdString(), rate, {320, 240, 25})) return false;
	const auto samples = mediaprobe::tone(2.0, rate);
	media::TestPatternCapture small(320, 240), large(640, 360), late(320, 240, 2);
	for (int ms = 0; ms < 2000; ms += 20) {
		writer.write(samples.data() + ms * rate / 1000, size_t(rate / 50));
		if (ms % 40 != 0 || ms >= picturesUntilMs) continue;
		writer.writePicture((ms < largerFromMs ? small : large).capture(), ms);
		writer.writePicture(late.capture(), ms - 10);
	}
	if (lateMs > 0) writer.writePicture(small.capture(), lateMs);
	return writer.close();
}

// A video call's recording as the call feeds it: three seconds of a tone and a numbered pattern
// every 40 ms (picture n at 40 n ms), coded by our VP8 encoder and decoded as a call receives it,
// each offered with its coded form. The sender makes key frames of `keys`; `withheld` are decoded
// but not offered, as pictures the decoder uses and does not show; none before `offeredFrom`.
// Picture n is offered at `stampedAt[n]` ms where given, as a call stamps those that came late.
struct CodedFeed {
	int width = 320;
	int height = 240;
	std::set<int> keys = {0};
	std::set<int> withheld;
	int offeredFrom = 0;
	std::map<int, int> stampedAt;
};
struct CodedRecording {
	std::vector<QString> md5;        // of each picture's coded bytes
	std::vector<bool> wantsKeyFrame; // after each was offered
};
CodedRecording writeCoded(const QString &path, const CodedFeed &feed) {
	const int rate = 48000;
	CodedRecording made;
	media::MediaFileWriter writer;
	if (!writer.open(path.toStdString(), rate, {320, 240, 25})) return made;
	media::VideoEncoderSettings settings;
	settings.width = feed.width;
	settings.height = feed.height;
	settings.framesPerSecond = 25;
	media::Vp8Encoder encoder(settings);
	media::Vp8Decoder decoder;
	media::TestPatternCapture pattern(feed.width, feed.height);
	const auto samples = mediaprobe::tone(3.0, rate);
	uint16_t sequence = 0;
	for (int ms = 0; ms < 3000; ms += 20) {
		writer.write(samples.data() + ms * rate / 1000, size_t(rate / 50));
		if (ms % 40 != 0) continue;
		const int n = ms / 40;
		auto picture = pattern.capture();
		picture.timestampUs = int64_t(ms) * 1000;
		media::VideoPicture decoded;
		bool shown = false;
		for (const auto &packet : encoder.encode(picture, feed.keys.count(n) > 0))
			shown = decoder.receive(packet.payload.data(), packet.payload.size(), sequence++, uint32_t(n * 3600),
			                        packet.marker, decoded) == media::VideoDecoder::Result::Picture;
		const auto coded = decoder.coded();
		made.md5.push_back(QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char *>(coded.data),
		                                                                    qsizetype(coded.size)),
		                                            QCryptographicHash::Md5)
		                       .toHex());
		const auto stamp = feed.stampedAt.find(n);
		if (shown && n >= feed.offeredFrom && !feed.withheld.count(n))
			writer.writePicture(decoded, stamp == feed.stampedAt.end() ? ms : stamp->second, coded);
		made.wantsKeyFrame.push_back(writer.wantsKeyFrame());
	}
	if (!writer.close()) made.md5.clear();
	return made;
}

// Milliseconds of sound the null playback received, and their level.
bool played(const QString &wav, int &ms, float &level) {
	std::vector<int16_t> samples;
	int rate = 0;
	if (!media::readWavMono(wav.toStdString(), samples, rate) || rate <= 0) return false;
	ms = static_cast<int>(samples.size() * 1000 / static_cast<size_t>(rate));
	level = media::frameLevel(samples.data(), samples.size());
	return true;
}
} // namespace

Q_DECLARE_METATYPE(CodedFeed)
Q_DECLARE_METATYPE(std::set<int>)

class TestMediaFiles : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	Peer mPeer;

	QString path(const QString &name) const { return mDir.filePath(name); }
	QString playedWav() const { return path("played.wav"); }
	std::shared_ptr<Core> core() const { return mPeer.core(); }

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(writeTone(path("tone-capture.wav"), 2, 16000));
		QVERIFY(writeTone(path("segment.mkv"), 2, 48000));
		QVERIFY(mPeer.start(
		    mDir.path(), "me",
		    QString("null_player_playback_wav=%1\nnull_capture_wav=%2\n").arg(playedWav(), path("tone-capture.wav"))));
	}

	void writtenFilesAreWhatTheySay_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<int>("rate");
		QTest::addColumn<QString>("format");
		QTest::addColumn<QString>("codec");
		QTest::newRow("opus in matroska, narrow band") << "a.mka" << 8000 << "matroska,webm"
		                                               << "opus";
		QTest::newRow("opus in matroska, full band") << "b.mkv" << 48000 << "matroska,webm"
		                                             << "opus";
		QTest::newRow("opus in matroska, resampled") << "c.mka" << 44100 << "matroska,webm"
		                                             << "opus";
		QTest::newRow("pcm in wav") << "d.WAV" << 16000 << "wav"
		                            << "pcm_s16le";
	}
	void writtenFilesAreWhatTheySay() {
		QFETCH(QString, name);
		QFETCH(int, rate);
		QFETCH(QString, format);
		QFETCH(QString, codec);
		QVERIFY(writeTone(path(name), 1.234, rate));
		const auto probed = probe(path(name));
		QCOMPARE(probed.format, format);
		QCOMPARE(probed.audioCodec, codec);
		QVERIFY2(std::abs(probed.durationMs - 1234) <= 50, qPrintable(QString::number(probed.durationMs)));

		// Our reader agrees, and gives the tone back.
		media::MediaFileReader reader;
		QVERIFY(reader.open(path(name).toStdString()));
		QVERIFY(std::abs(reader.durationMs() - 1234) <= 50);
		QVERIFY(reader.hasAudio());
		QVERIFY(!reader.hasVideo());
		std::vector<int16_t> samples;
		while (reader.read(samples, 48000)) {
		}
		QVERIFY2(std::abs(static_cast<int>(samples.size()) / 48 - 1234) <= 50,
		         qPrintable(QString::number(samples.size())));
		QVERIFY(media::frameLevel(samples.data(), samples.size()) > -30.f);
	}

	// Stopped at once: still a file that readers take, of no length.
	void emptyRecordingIsAFile() {
		auto recorder = core()->createRecorder(core()->createRecorderParams());
		QCOMPARE(recorder->open(path("empty.mka").toStdString()), 0);
		recorder->close();
		QCOMPARE(recorder->getDuration(), 0);
		const auto probed = probe(path("empty.mka"));
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QVERIFY(probed.durationMs <= 50);
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		QCOMPARE(player->open(path("empty.mka").toStdString()), 0);
		QVERIFY(player->getDuration() <= 50);
	}

	void unwritableFileIsRefused() {
		media::MediaFileWriter writer;
		QVERIFY(!writer.open(path("no-such-folder/x.mka").toStdString(), 48000));
		QVERIFY(!writer.isOpen());
		QVERIFY(!writer.open(path("x.mka").toStdString(), 0));
	}

	// Pictures beside the sound, on its time line: both tracks last as long, whatever comes. A
	// picture of another size is scaled; one out of order is dropped; a WAV file takes none.
	void picturesBesideTheSound_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<int>("picturesUntilMs");
		QTest::addColumn<QString>("videoCodec");
		QTest::addColumn<int>("lateMs");
		QTest::newRow("pictures throughout") << "pictures.mkv" << 2000 << "vp8" << 0;
		QTest::newRow("pictures stop early") << "early.mkv" << 700 << "vp8" << 0;
		QTest::newRow("no picture ever") << "black.mkv" << 0 << "vp8" << 0;
		QTest::newRow("a picture after the sound") << "late.mkv" << 2000 << "vp8" << 2019;
		QTest::newRow("wav") << "video.wav" << 2000 << "" << 0;
	}
	void picturesBesideTheSound() {
		QFETCH(QString, name);
		QFETCH(int, picturesUntilMs);
		QFETCH(QString, videoCodec);
		QFETCH(int, lateMs);
		QVERIFY(writeVideo(path(name), picturesUntilMs, 1000, lateMs));
		const auto probed = probe(path(name));
		QCOMPARE(probed.videoCodec, videoCodec);
		QVERIFY2(std::abs(probed.durationMs - 2000) <= 50, qPrintable(QString::number(probed.durationMs)));
		if (videoCodec.isEmpty()) return;
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QVERIFY2(std::abs(probed.audioDurationMs - probed.videoDurationMs) <= 50 &&
		             std::abs(probed.videoDurationMs - 2000) <= 50,
		         qPrintable(QString("audio %1, video %2").arg(probed.audioDurationMs).arg(probed.videoDurationMs)));
		media::MediaFileReader reader;
		QVERIFY(reader.open(path(name).toStdString()));
		QVERIFY(reader.hasVideo() && reader.hasAudio());
	}

	// A call's VP8 pictures go into the file as they came from a key frame on, each the next of the
	// one before; until then, and after a picture the file lacks, the decoded pictures are encoded,
	// from a key frame. The file asks for a key frame while it cannot copy, and every two seconds.
	void codedPicturesAreKeptAsTheyCame_data() {
		QTest::addColumn<CodedFeed>("feed");
		QTest::addColumn<std::set<int>>("copied"); // of the pictures offered
		QTest::addColumn<std::set<int>>("wanting");
		const auto range = [](int from, int to) {
			std::set<int> numbers;
			for (int n = from; n < to; ++n)
				numbers.insert(n);
			return numbers;
		};
		const auto both = [](std::set<int> first, std::set<int> second) {
			first.merge(second);
			return first;
		};
		QTest::newRow("from the first picture") << CodedFeed{} << range(0, 75) << range(50, 75);
		QTest::newRow("joined between key frames, then a picture lacking")
		    << CodedFeed{320, 240, {0, 12, 40}, {25}, 5, {}} << both(range(12, 25), range(40, 75))
		    << both(range(5, 12), range(26, 40));
		QTest::newRow("a picture the file lacks")
		    << CodedFeed{320, 240, {0, 30}, {20}, 0, {}} << both(range(0, 20), range(30, 75)) << range(21, 30);
		QTest::newRow("another size") << CodedFeed{640, 360, {0, 30}, {}, 0, {}} << std::set<int>{} << std::set<int>{};
	}
	void codedPicturesAreKeptAsTheyCame() {
		QFETCH(CodedFeed, feed);
		QFETCH(std::set<int>, copied);
		QFETCH(std::set<int>, wanting);
		const QString file = path(QString("coded-%1.mkv").arg(QTest::currentDataTag()).replace(' ', '-'));
		const auto made = writeCoded(file, feed);
		QCOMPARE(made.md5.size(), size_t(75));
		for (int n = 0; n < 75; ++n)
			QVERIFY2(made.wantsKeyFrame[size_t(n)] == (wanting.count(n) > 0), qPrintable(QString::number(n)));

		const auto probed = probe(file);
		QCOMPARE(probed.videoCodec, QString("vp8"));
		QVERIFY2(std::abs(probed.audioDurationMs - 3000) <= 50 && std::abs(probed.videoDurationMs - 3000) <= 50,
		         qPrintable(QString("audio %1, video %2").arg(probed.audioDurationMs).arg(probed.videoDurationMs)));
		const auto packets = mediaprobe::videoPackets(file);
		QVERIFY(!packets.empty());
		QVERIFY(packets.front().key);
		// The container moves every time by the sound's codec delay.
		const int shift = packets.front().ptsMs;
		bool wasCopy = false;
		for (const auto &packet : packets) {
			const int ms = packet.ptsMs - shift, n = ms / 40;
			const bool copy = n < 75 && packet.md5 == made.md5[size_t(n)];
			QVERIFY2(copy == (copied.count(n) > 0 && ms - n * 40 <= 1),
			         qPrintable(QString("picture %1 at %2 ms").arg(n).arg(packet.ptsMs)));
			// Where the copies start, and where the encoder takes over from them: a key frame.
			if (copy != wasCopy) QVERIFY2(packet.key, qPrintable(QString::number(n)));
			wasCopy = copy;
		}
		// Decoded by another reader, the pictures are the ones of their moment: nothing refers to
		// a picture the file lacks.
		if (feed.width != 320) return;
		for (const int n : {7, 15, 22, 30, 45, 70}) {
			const QString still = file + QString("-%1.png").arg(n);
			QProcess ffmpeg;
			ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(n * 0.04, 'f', 3), "-i", file, "-frames:v",
			                        "1", "-y", still});
			QVERIFY(ffmpeg.waitForFinished(15000) && ffmpeg.exitCode() == 0);
			const auto stamp = TestPattern::read(QImage(still));
			QVERIFY2(stamp && int(stamp->number) == n, qPrintable(QString::number(n)));
		}
		// Our player seeks in it to the same pictures.
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		QCOMPARE(player->open(file.toStdString()), 0);
		std::unique_ptr<internal::VideoRenderer> renderer(
		    static_cast<internal::VideoRenderer *>(player->createWindowId()));
		QVERIFY(renderer);
		player->setWindowId(renderer.get());
		for (const int n : {30, 45, 7, 74}) {
			QCOMPARE(player->seek(n * 40 + 20), 0);
			const auto stamp = TestPattern::read(renderer->output()->frame());
			QVERIFY2(stamp && int(stamp->number) == n, qPrintable(QString::number(n)));
		}
		player->close();
	}

	// Pictures stamped close together, by jitter or after a stall, each get a time of their own on
	// the grid of the rate the file declares: readers that round to it see no two at one time. The
	// file keeps every one, and they catch up with the sound.
	void picturesCloseTogetherKeepTimesOfTheirOwn_data() {
		QTest::addColumn<CodedFeed>("feed");
		QTest::addColumn<bool>("everyOne"); // else a burst faster than the track, of which it keeps some
		std::map<int, int> jitter, burst;
		for (int n = 3; n < 75; n += 7) {
			jitter[n] = n * 40 + 19; // picture n + 1 comes 2 ms later
			jitter[n + 1] = n * 40 + 21;
		}
		for (const int n : {10, 11, 12, 13, 40, 41, 42})
			burst[n] = n < 40 ? 520 + n - 10 : 1720 + n - 40; // one a millisecond after the other
		QTest::newRow("coded, jitter") << CodedFeed{320, 240, {0}, {}, 0, jitter} << true;
		QTest::newRow("coded, a burst") << CodedFeed{320, 240, {0}, {}, 0, burst} << true;
		QTest::newRow("encoded, jitter") << CodedFeed{640, 360, {0}, {}, 0, jitter} << true;
		QTest::newRow("encoded, a burst") << CodedFeed{640, 360, {0}, {}, 0, burst} << false;
	}
	void picturesCloseTogetherKeepTimesOfTheirOwn() {
		QFETCH(CodedFeed, feed);
		QFETCH(bool, everyOne);
		const QString file = path(QString("close-%1.mkv").arg(QTest::currentDataTag()).replace(' ', '-'));
		const auto made = writeCoded(file, feed);
		QCOMPARE(made.md5.size(), size_t(75));

		QCOMPARE(mediaprobe::decodeComplaints(file), QByteArray());
		const auto probed = probe(file);
		QVERIFY2(std::abs(probed.audioDurationMs - probed.videoDurationMs) <= 50,
		         qPrintable(QString("audio %1, video %2").arg(probed.audioDurationMs).arg(probed.videoDurationMs)));
		const auto packets = mediaprobe::videoPackets(file);
		QVERIFY(!packets.empty());
		const int shift = packets.front().ptsMs;
		QVERIFY(probed.videoFramesPerSecond > 0);
		std::set<long> ticks;
		for (const auto &packet : packets)
			QVERIFY2(ticks.insert(std::lround(packet.ptsMs * probed.videoFramesPerSecond / 1000.0)).second,
			         qPrintable(QString("another picture on the tick of %1 ms").arg(packet.ptsMs)));
		// The encoder's pictures are new ones: only the copies say which were kept.
		if (feed.width != 320) {
			QVERIFY2(everyOne == (packets.size() >= 75), qPrintable(QString::number(packets.size())));
			return;
		}
		std::map<QString, int> at;
		for (const auto &packet : packets)
			at[packet.md5] = packet.ptsMs - shift;
		for (int n = 0; n < 75; ++n) {
			const auto kept = at.find(made.md5[size_t(n)]);
			QVERIFY2(kept != at.end(), qPrintable(QString("picture %1 lost").arg(n)));
			// Within half a frame of its stamp; the last of a burst within a frame and a half.
			const auto stamp = feed.stampedAt.find(n);
			const int ms = stamp == feed.stampedAt.end() ? n * 40 : stamp->second;
			QVERIFY2(kept->second >= ms - 20 && kept->second <= ms + 60,
			         qPrintable(QString("picture %1 at %2 ms, stamped %3").arg(n).arg(kept->second).arg(ms)));
		}
	}

	// A video file's pictures in the player's renderer: the first once it is open, the one of
	// the moment after each seek and as it plays; a file of sound alone gives no renderer.
	void playerShowsThePictures() {
		const QString file = path("numbered.mkv");
		QVERIFY(writeVideo(file));

		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		QVERIFY(!player->createWindowId());
		QCOMPARE(player->open(path("segment.mkv").toStdString()), 0);
		QVERIFY(!player->createWindowId());
		QCOMPARE(player->open(file.toStdString()), 0);
		QVERIFY(player->getIsVideoAvailable());
		std::unique_ptr<internal::VideoRenderer> renderer(
		    static_cast<internal::VideoRenderer *>(player->createWindowId()));
		QVERIFY(renderer);
		player->setWindowId(renderer.get());
		auto shown = [&renderer]() -> int {
			const auto stamp = TestPattern::read(renderer->output()->frame());
			return stamp ? int(stamp->number) : -1;
		};
		QCOMPARE(shown(), 0);
		for (const auto &[ms, number] : {std::pair{1000, 25}, {1039, 25}, {1200, 30}, {120, 3}, {0, 0}}) {
			QCOMPARE(player->seek(ms), 0);
			QCOMPARE(shown(), number);
		}
		QCOMPARE(player->start(), 0);
		const uint64_t before = renderer->output()->presented();
		QTRY_VERIFY_WITH_TIMEOUT(renderer->output()->presented() >= before + 10, 5000);
		// Paused where the sound stopped, it shows the picture of that moment.
		QCOMPARE(player->pause(), 0);
		const int position = player->getCurrentPosition();
		QVERIFY(position >= 400);
		QCOMPARE(shown(), position / 40);
		// Detached, it draws nowhere; the renderer keeps its last picture.
		player->setWindowId(nullptr);
		const uint64_t detached = renderer->output()->presented();
		QCOMPARE(player->seek(1000), 0);
		QCOMPARE(renderer->output()->presented(), detached);
		player->close();
	}

	void recorderWritesVoiceMessages() {
		auto params = core()->createRecorderParams();
		QVERIFY(params);
		params->setFileFormat(MediaFileFormat::Mkv);
		params->setVideoCodec("");
		auto recorder = core()->createRecorder(params);
		QVERIFY(recorder);
		QCOMPARE(recorder->getState(), Recorder::State::Closed);
		QVERIFY(recorder->start() < 0);
		QVERIFY(recorder->open(path("no-such-folder/vocal.mka").toStdString()) < 0);
		const QString file = path("vocal.mka");
		QCOMPARE(recorder->open(file.toStdString()), 0);
		QVERIFY(recorder->open(path("other.mka").toStdString()) < 0);
		QCOMPARE(recorder->getState(), Recorder::State::Paused);
		QCOMPARE(recorder->getFile(), file.toStdString());
		QCOMPARE(recorder->start(), 0);
		QCOMPARE(recorder->getState(), Recorder::State::Running);
		QTRY_VERIFY_WITH_TIMEOUT(recorder->getDuration() >= 400, 5000);
		// A pause takes nothing in; recording goes on after it.
		recorder->pause();
		QCOMPARE(recorder->getState(), Recorder::State::Paused);
		const int paused = recorder->getDuration();
		QCOMPARE(recorder->start(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(recorder->getDuration() >= paused + 600, 5000);
		QVERIFY(recorder->getCaptureVolume() > -30.f); // the null capture's tone
		recorder->close();
		QCOMPARE(recorder->getState(), Recorder::State::Closed);
		const int duration = recorder->getDuration();
		QVERIFY(duration >= 1000);
		QCOMPARE(recorder->getFile(), file.toStdString());

		const auto probed = probe(file);
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QVERIFY2(std::abs(probed.durationMs - duration) <= 50,
		         qPrintable(QString("%1 against %2").arg(probed.durationMs).arg(duration)));
	}

	void recorderReleasedWhileRunningCompletesItsFile() {
		const QString file = path("dropped.mka");
		int duration = 0;
		{
			auto recorder = core()->createRecorder(core()->createRecorderParams());
			QCOMPARE(recorder->open(file.toStdString()), 0);
			QCOMPARE(recorder->start(), 0);
			QTRY_VERIFY_WITH_TIMEOUT(recorder->getDuration() >= 300, 5000);
			duration = recorder->getDuration();
		}
		const auto probed = probe(file);
		QCOMPARE(probed.audioCodec, QString("opus"));
		QVERIFY(probed.durationMs >= duration);
		QVERIFY(!core()->createRecorder(nullptr));
	}

	void playerPlaysToTheEnd_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<int>("rate");
		QTest::addColumn<QString>("card");
		QTest::newRow("opus in matroska") << "play.mka" << 48000 << "Null: null";
		QTest::newRow("pcm in wav") << "play.wav" << 16000 << "Null: null";
		// Written by ffmpeg itself: our writer puts PCM only in WAV.
		QTest::newRow("pcm in matroska") << "play-pcm.mka" << 16000 << "Null: null";
		// A card that is not there plays on the null card, not into a crash.
		QTest::newRow("unknown card") << "play2.mka" << 8000 << "Gone: nowhere";
	}
	void playerPlaysToTheEnd() {
		QFETCH(QString, name);
		QFETCH(int, rate);
		QFETCH(QString, card);
		if (name.contains("pcm")) {
			QVERIFY(writeTone(path(name + ".wav"), 0.8, rate));
			QCOMPARE(QProcess::execute(
			             "ffmpeg", {"-v", "error", "-y", "-i", path(name + ".wav"), "-c:a", "pcm_s16le", path(name)}),
			         0);
			QCOMPARE(probe(path(name)).audioCodec, QString("pcm_s16le"));
		} else {
			QVERIFY(writeTone(path(name), 0.8, rate));
		}
		auto player = core()->createLocalPlayer(card.toStdString(), "", nullptr);
		QVERIFY(player);
		auto listener = std::make_shared<EndListener>();
		player->addListener(listener);
		QCOMPARE(player->getState(), Player::State::Closed);
		QVERIFY(player->start() != 0);
		QCOMPARE(player->open(path(name).toStdString()), 0);
		QCOMPARE(player->getState(), Player::State::Paused);
		QVERIFY(std::abs(player->getDuration() - 800) <= 50);
		QVERIFY(!player->getIsVideoAvailable());
		QCOMPARE(player->start(), 0);
		QCOMPARE(player->getState(), Player::State::Playing);
		QTRY_COMPARE_WITH_TIMEOUT(listener->ends.size(), size_t(1), 5000);
		QCOMPARE(listener->ends.front(), player);
		// At the end: paused at the start, the file still open.
		QCOMPARE(player->getState(), Player::State::Paused);
		QCOMPARE(player->getCurrentPosition(), 0);
		player->close();
		QCOMPARE(player->getState(), Player::State::Closed);
		int ms = 0;
		float level = 0;
		QVERIFY(played(playedWav(), ms, level));
		QVERIFY2(std::abs(ms - 800) <= 50, qPrintable(QString::number(ms)));
		QVERIFY(level > -30.f);
	}

	void playerSeeksAndPauses() {
		QVERIFY(writeTone(path("seek.mka"), 1.2, 48000));
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		auto listener = std::make_shared<EndListener>();
		player->addListener(listener);
		QVERIFY(player->seek(100) != 0);
		QCOMPARE(player->open(path("seek.mka").toStdString()), 0);
		QCOMPARE(player->seek(500), 0);
		QCOMPARE(player->getCurrentPosition(), 500);
		QCOMPARE(player->start(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(player->getCurrentPosition() >= 700, 5000);
		QCOMPARE(player->pause(), 0);
		QCOMPARE(player->getState(), Player::State::Paused);
		const int position = player->getCurrentPosition();
		QVERIFY(position >= 700);
		QCOMPARE(player->start(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(listener->ends.size(), size_t(1), 5000);
		player->close();
		// From the seek on, each sample once: the pause neither lost nor repeated any.
		int ms = 0;
		float level = 0;
		QVERIFY(played(playedWav(), ms, level));
		QVERIFY2(std::abs(ms - 700) <= 50, qPrintable(QString::number(ms)));
		// A seek beyond the end lands at the end.
		QCOMPARE(player->open(path("seek.mka").toStdString()), 0);
		QCOMPARE(player->seek(999999), 0);
		QVERIFY(std::abs(player->getCurrentPosition() - 1200) <= 50);
	}

	// Held by a view after its core stopped: the null devices stand in for the core's cards.
	void playerAndRecorderOutliveTheirCore() {
		Peer other;
		QVERIFY(other.start(mDir.path(), "other"));
		auto player = other.core()->createLocalPlayer("Null: null", "", nullptr);
		auto recorder = other.core()->createRecorder(other.core()->createRecorderParams());
		std::weak_ptr<Core> gone = other.core();
		other.driver.reset();
		QVERIFY(gone.expired());
		QVERIFY(writeTone(path("after.mka"), 0.2, 48000));
		QCOMPARE(player->open(path("after.mka").toStdString()), 0);
		QCOMPARE(player->start(), 0);
		player->iterate();
		QCOMPARE(recorder->open(path("after-recorded.mka").toStdString()), 0);
		QCOMPARE(recorder->start(), 0);
		QTRY_VERIFY_WITH_TIMEOUT((recorder->iterate(), recorder->getDuration() >= 100), 5000);
		recorder->close();
		QCOMPARE(probe(path("after-recorded.mka")).audioCodec, QString("opus"));
	}

	void damagedFileEndsPlayback_data() {
		QTest::addColumn<QString>("damage");
		QTest::newRow("truncated") << "truncated";
		QTest::newRow("removed") << "removed";
		QTest::newRow("overwritten") << "overwritten";
	}
	void damagedFileEndsPlayback() {
		QFETCH(QString, damage);
		const QString file = path("damaged-" + damage + ".mka");
		QVERIFY(writeTone(file, 3, 48000));
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		auto listener = std::make_shared<EndListener>();
		player->addListener(listener);
		QCOMPARE(player->open(file.toStdString()), 0);
		QCOMPARE(player->start(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(player->getCurrentPosition() >= 200, 5000);
		QFile damaged(file);
		const qint64 size = damaged.size();
		if (damage == "truncated") {
			QVERIFY(damaged.resize(size / 3));
		} else if (damage == "removed") {
			QVERIFY(damaged.remove());
		} else {
			QVERIFY(damaged.open(QIODevice::ReadWrite));
			QVERIFY(damaged.seek(size / 3));
			QVERIFY(damaged.write(QByteArray(static_cast<int>(size - size / 3), '\xA5')) > 0);
			damaged.close();
		}
		QTRY_COMPARE_WITH_TIMEOUT(listener->ends.size(), size_t(1), 10000);
		QCOMPARE(player->getState(), Player::State::Paused);
		player->close();
		int ms = 0;
		float level = 0;
		QVERIFY(played(playedWav(), ms, level));
		QVERIFY(ms <= 3050);
	}

	void unreadableFilesAreRefused_data() {
		QTest::addColumn<QByteArray>("content");
		QTest::newRow("missing") << QByteArray();
		QTest::newRow("text") << QByteArray("not a media file at all\n").repeated(100);
		QTest::newRow("empty") << QByteArray("");
		// A playlist that names other files (or the network) is not followed, whatever its name:
		// FFmpeg would read this one, named like a voice message, as the segment it names.
		QTest::newRow("playlist") << QByteArray(
		    "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2,\n"
		    "segment.mkv\n#EXT-X-ENDLIST\n");
	}
	void unreadableFilesAreRefused() {
		QFETCH(QByteArray, content);
		const QString file = path(QString("bad-%1.mka").arg(QTest::currentDataTag()));
		if (!content.isNull()) {
			QFile out(file);
			QVERIFY(out.open(QIODevice::WriteOnly));
			out.write(content);
		}
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		QVERIFY(player->open(file.toStdString()) != 0);
		QCOMPARE(player->getState(), Player::State::Closed);
		FWMediaPlayer *prober =
		    fw_media_player_new(vantrope_core_get_fw_factory(core()->cPtr()), nullptr, nullptr, nullptr);
		QVERIFY(prober);
		QVERIFY(!fw_media_player_open(prober, file.toUtf8().constData()));
		QCOMPARE(fw_media_player_get_duration(prober), 0);
		fw_media_player_free(prober);
	}

	// The recordings list's prober, on a sound recording and on a video one made by ffmpeg.
	void proberTellsDurationAndVideo() {
		QVERIFY(!fw_media_player_new(nullptr, nullptr, nullptr, nullptr));
		QVERIFY(writeTone(path("probe.mka"), 1.5, 16000));
		QProcess ffmpeg;
		ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi",
		                        "-i", "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:v", "libvpx", "-c:a",
		                        "libopus", path("video.mkv")});
		QVERIFY(ffmpeg.waitForFinished(30000));
		QCOMPARE(ffmpeg.exitCode(), 0);
		FWMediaPlayer *prober =
		    fw_media_player_new(vantrope_core_get_fw_factory(core()->cPtr()), nullptr, nullptr, nullptr);
		QVERIFY(fw_media_player_open(prober, path("probe.mka").toUtf8().constData()));
		QVERIFY(std::abs(fw_media_player_get_duration(prober) - 1500) <= 50);
		QCOMPARE(fw_media_player_has_video_track(prober), 0);
		fw_media_player_close(prober);
		QCOMPARE(fw_media_player_get_duration(prober), 0);
		QVERIFY(fw_media_player_open(prober, path("video.mkv").toUtf8().constData()));
		QVERIFY(std::abs(fw_media_player_get_duration(prober) - 1000) <= 50);
		QVERIFY(fw_media_player_has_video_track(prober) != 0);
		fw_media_player_free(prober);

		// The player says so too, and plays it, pictures of a file another program wrote included.
		auto player = core()->createLocalPlayer("Null: null", "", nullptr);
		auto listener = std::make_shared<EndListener>();
		player->addListener(listener);
		QCOMPARE(player->open(path("video.mkv").toStdString()), 0);
		QVERIFY(player->getIsVideoAvailable());
		std::unique_ptr<internal::VideoRenderer> renderer(
		    static_cast<internal::VideoRenderer *>(player->createWindowId()));
		QVERIFY(renderer);
		player->setWindowId(renderer.get());
		QCOMPARE(player->start(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(listener->ends.size(), size_t(1), 5000);
		QVERIFY(renderer->output()->presented() >= 5);
		QCOMPARE(renderer->output()->frame().size(), QSize(64, 48));
	}
};

QTEST_GUILESS_MAIN(TestMediaFiles)
#include "tst_vantrope_mediafiles.moc"
