#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <memory>

#include "VideoTestPictures.h"
#include "vantrope/media/VideoCodec.h"

// RTP packets of a video stream as the stream hands them to a decoder, and the
// sending side that numbers them.
namespace videotest {

struct Sent {
	QByteArray payload;
	uint16_t sequence = 0;
	uint32_t timestamp = 0;
	bool marker = false;
};
using SentList = QList<Sent>;

// Pictures become numbered packets. Numbers start near their wrap, so that every test crosses it.
class PacketSender {
public:
	explicit PacketSender(std::unique_ptr<vantrope::media::VideoEncoder> encoder) : encoder(std::move(encoder)) {}
	SentList send(const vantrope::media::VideoPicture &picture, bool keyFrame = false) {
		SentList out;
		timestamp += 3000;
		for (const auto &packet : encoder->encode(picture, keyFrame))
			out.append(
			    {QByteArray(reinterpret_cast<const char *>(packet.payload.data()), qsizetype(packet.payload.size())),
			     sequence++, timestamp, packet.marker});
		return out;
	}
	SentList sendNext(bool keyFrame = false) { return send(testPicture(640, 480, number++), keyFrame); }

	std::unique_ptr<vantrope::media::VideoEncoder> encoder;
	uint16_t sequence = 65530;
	uint32_t timestamp = 0xffffe000;
	int number = 0;
};

// What the packets gave, the strongest first: a picture, a request for a key frame, nothing.
inline vantrope::media::VideoDecoder::Result deliver(vantrope::media::VideoDecoder &decoder, const SentList &packets,
                                                     vantrope::media::VideoPicture &picture) {
	using Result = vantrope::media::VideoDecoder::Result;
	Result strongest = Result::NeedMore;
	for (const auto &p : packets) {
		const Result r = decoder.receive(reinterpret_cast<const uint8_t *>(p.payload.constData()),
		                                 size_t(p.payload.size()), p.sequence, p.timestamp, p.marker, picture);
		if (r == Result::Picture || (r == Result::NeedKeyFrame && strongest == Result::NeedMore)) strongest = r;
	}
	return strongest;
}

// Rows of bad input for a reassembler: one packet; half of the first picture, the second
// whole, then the rest of the first; a picture begun with each packet and never ended;
// packets of one picture (the first one's payload, then the others') without an end.
inline SentList onePacket(const QByteArray &payload, bool marker = true) {
	return {{payload, 100, 9000, marker}};
}
inline SentList crossed(const SentList &first, const SentList &second) {
	const qsizetype half = first.size() / 2;
	return first.first(half) + second + first.mid(half);
}
inline SentList partialPictures(const QByteArray &payload, int count) {
	SentList out;
	for (int i = 0; i < count; ++i)
		out.append({payload, uint16_t(i), uint32_t(i) * 3000, false});
	return out;
}
inline SentList endlessPicture(const QByteArray &first, const QByteArray &others, int count) {
	SentList out;
	for (int i = 0; i < count; ++i)
		out.append({i == 0 ? first : others, uint16_t(i), 5000, false});
	return out;
}

inline QByteArray bytes(std::initializer_list<int> values) {
	QByteArray out;
	for (int v : values)
		out.append(char(v));
	return out;
}

} // namespace videotest
