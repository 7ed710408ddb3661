#pragma once

// What ffprobe reads in a media file: the container, the codec of each track
// and the duration, so that a test checks a written file with a reader that is
// not ours.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mediaprobe {

struct Probe {
	bool read = false;
	QString format; // ffprobe's name, e.g. "matroska,webm" or "wav"
	QString audioCodec;
	QString videoCodec;
	int durationMs = -1;
	// Of each track, as the container tells it (Matroska's DURATION tag); -1 when it does not.
	int audioDurationMs = -1;
	int videoDurationMs = -1;
	// The rate readers put the pictures on (ffprobe's r_frame_rate); 0 when none.
	double videoFramesPerSecond = 0;
};

// "HH:MM:SS.fraction", as Matroska's DURATION tag holds it; or plain seconds.
inline int durationTextMs(const QString &text) {
	if (text.isEmpty() || text == "N/A") return -1;
	double seconds = 0;
	for (const QString &part : text.split(':'))
		seconds = seconds * 60 + part.toDouble();
	return qRound(seconds * 1000);
}

inline Probe probe(const QString &path) {
	QProcess process;
	process.start(
	    "ffprobe",
	    {"-v", "error", "-show_entries",
	     "format=format_name,duration:stream=codec_type,codec_name,duration,r_frame_rate:stream_tags=DURATION", "-of",
	     "json", path});
	Probe result;
	if (!process.waitForFinished(15000) || process.exitCode() != 0) return result;
	const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
	const QJsonObject format = root["format"].toObject();
	result.format = format["format_name"].toString();
	result.durationMs = format.contains("duration") ? qRound(format["duration"].toString().toDouble() * 1000) : -1;
	for (const auto &value : root["streams"].toArray()) {
		const QJsonObject stream = value.toObject();
		const bool video = stream["codec_type"].toString() == "video";
		(video ? result.videoCodec : result.audioCodec) = stream["codec_name"].toString();
		int duration = durationTextMs(stream["tags"].toObject()["DURATION"].toString());
		if (duration < 0) duration = durationTextMs(stream["duration"].toString());
		(video ? result.videoDurationMs : result.audioDurationMs) = duration;
		if (video) {
			const QStringList rate = stream["r_frame_rate"].toString().split('/');
			if (rate.size() == 2 && rate[1].toDouble() > 0)
				result.videoFramesPerSecond = rate[0].toDouble() / rate[1].toDouble();
		}
	}
	result.read = !result.format.isEmpty();
	return result;
}

// One packet of a file's video track, as ffprobe reads it.
struct VideoPacket {
	int ptsMs = 0;
	bool key = false;
	QString md5; // of its bytes, in lower-case hexadecimal
};

inline std::vector<VideoPacket> videoPackets(const QString &path) {
	QProcess process;
	process.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_packets", "-show_data_hash", "MD5",
	                          "-show_entries", "packet=pts_time,flags,data_hash", "-of", "json", path});
	std::vector<VideoPacket> packets;
	if (!process.waitForFinished(15000) || process.exitCode() != 0) return packets;
	const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
	for (const auto &value : root["packets"].toArray()) {
		const QJsonObject packet = value.toObject();
		packets.push_back({qRound(packet["pts_time"].toString().toDouble() * 1000),
		                   packet["flags"].toString().startsWith('K'),
		                   packet["data_hash"].toString().section(':', 1).toLower()});
	}
	return packets;
}

// What FFmpeg says, at its error level, when it decodes the whole file; empty when nothing.
inline QByteArray decodeComplaints(const QString &path) {
	QProcess decode;
	decode.start("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"});
	if (!decode.waitForFinished(15000)) return "ffmpeg did not finish";
	const QByteArray said = decode.readAllStandardError();
	return decode.exitCode() == 0 || !said.isEmpty() ? said : "ffmpeg failed";
}

// `seconds` of a 440 Hz tone at `rate`, well above the level of silence.
inline std::vector<int16_t> tone(double seconds, int rate) {
	std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
	for (size_t i = 0; i < samples.size(); ++i)
		samples[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
	return samples;
}

} // namespace mediaprobe
