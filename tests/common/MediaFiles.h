#pragma once

// Media files written for tests: a WAV of silence, and Matroska files as the call
// recorder writes them, of sound alone or with pictures of one colour.

#include "vantrope/media/MediaFileWriter.h"
#include "vantrope/media/PictureConverter.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <vector>

namespace mediafiles {

// Mono 16-bit PCM at 8 kHz, `durationMs` long.
inline bool writeWav(const QString &path, int durationMs) {
	const quint32 rate = 8000, dataBytes = rate * 2 * quint32(durationMs) / 1000;
	auto le32 = [](quint32 value) {
		QByteArray bytes(4, 0);
		qToLittleEndian(value, bytes.data());
		return bytes;
	};
	auto le16 = [](quint16 value) {
		QByteArray bytes(2, 0);
		qToLittleEndian(value, bytes.data());
		return bytes;
	};
	QByteArray wav = "RIFF" + le32(36 + dataBytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
	                 le32(rate * 2) + le16(2) + le16(16) + "data" + le32(dataBytes) + QByteArray(int(dataBytes), 0);
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

inline bool writeMka(const QString &path, int durationMs, int rate = 16000) {
	vantrope::media::MediaFileWriter writer;
	if (!writer.open(path.toStdString(), rate)) return false;
	std::vector<int16_t> samples(size_t(rate) * size_t(durationMs) / 1000, 0);
	writer.write(samples.data(), samples.size());
	writer.close();
	return true;
}

// Silence and 320x240 pictures of `colour`, ten a second.
inline bool writeMkv(const QString &path, int durationMs, const QColor &colour, int rate = 16000) {
	vantrope::media::MediaFileWriter writer;
	if (!writer.open(path.toStdString(), rate, {320, 240, 10})) return false;
	QImage image(320, 240, QImage::Format_RGB32);
	image.fill(colour);
	const auto picture = vantrope::media::PictureConverter::toPicture(image);
	std::vector<int16_t> samples(size_t(rate / 50), 0);
	for (int ms = 0; ms < durationMs; ms += 20) {
		writer.write(samples.data(), samples.size());
		if (ms % 100 == 0) writer.writePicture(picture, ms);
	}
	return writer.close();
}

} // namespace mediafiles
