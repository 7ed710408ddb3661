#pragma once

// RTCP as a broken or hostile sender writes it: compound packets that parse, about the
// flooded stream's own source or about made-up ones (a new source in almost each), with
// feedback asking for key frames; and packets that do not parse (lengths and counts past
// the datagram's end, truncated headers, items that overrun, junk). Deterministic for a seed.

#include <QByteArray>
#include <QtEndian>
#include <random>

namespace rtcpflood {

class RtcpFlood {
public:
	// `target`: the SSRC of what the flooded side sends, which the reports and requests name.
	RtcpFlood(uint32_t target, uint32_t seed) : mTarget(target), mRandom(seed) {}

	// The next datagram, each kind in turn.
	QByteArray next() {
		switch (mNext++ % 12) {
		case 0:
			return senderReport(newSource()) + sdes(newSource(), int(random() % 256));
		case 1:
			return receiverReport(newSource(), 31);
		case 2:
			return receiverReport(newSource(), 1) + feedback(206, 1, 0) + feedback(205, 1, 1);
		case 3:
			return feedback(206, 4, 2) + bye(31);
		case 4:
			return app();
		case 5:
			return lengthPastTheEnd();
		case 6:
			return countPastTheEnd();
		case 7:
			return senderReport(newSource()).left(int(1 + random() % 27));
		case 8:
			return junk();
		case 9:
			return overrunningSdes();
		case 10:
			return receiverReport(newSource(), 1) + lengthPastTheEnd();
		default:
			return QByteArray(int(random() % 2), '\x80');
		}
	}

private:
	uint32_t random() { return uint32_t(mRandom()); }
	uint32_t newSource() { return random(); }

	static void put32(QByteArray &out, uint32_t value) {
		const uint32_t big = qToBigEndian(value);
		out.append(reinterpret_cast<const char *>(&big), 4);
	}
	// Version 2, `count`, the packet type, the length in words less one.
	static QByteArray header(int count, int type, int words) {
		QByteArray out;
		out.append(char(0x80 | (count & 0x1f)));
		out.append(char(type));
		out.append(char((words >> 8) & 0xff));
		out.append(char(words & 0xff));
		return out;
	}
	// A report block: about the target mostly, telling of heavy losses, with figures of any size.
	void reportBlock(QByteArray &out) {
		put32(out, random() % 4 ? mTarget : random());
		put32(out, 0x80000000u | random()); // fraction lost, half or more, and cumulative loss
		put32(out, random());
		put32(out, random()); // jitter
		put32(out, random()); // last sender report
		put32(out, random()); // its delay
	}
	QByteArray senderReport(uint32_t source) {
		QByteArray out = header(1, 200, 12);
		put32(out, source);
		for (int i = 0; i < 5; ++i)
			put32(out, random());
		reportBlock(out);
		return out;
	}
	QByteArray receiverReport(uint32_t source, int blocks) {
		QByteArray out = header(blocks, 201, 1 + 6 * blocks);
		put32(out, source);
		for (int i = 0; i < blocks; ++i)
			reportBlock(out);
		return out;
	}
	// One CNAME of `length` bytes, padded to a word.
	QByteArray sdes(uint32_t source, int length) {
		QByteArray item;
		put32(item, source);
		item.append(char(1));
		item.append(char(length));
		item.append(QByteArray(length, 'x'));
		do
			item.append('\0');
		while (item.size() % 4);
		return header(1, 202, int(item.size() / 4)) + item;
	}
	// RTPFB (205) or PSFB (206) of format `format` about the target, with `entries` words of FCI.
	QByteArray feedback(int type, int format, int entries) {
		QByteArray out = header(format, type, 2 + entries * 2);
		put32(out, newSource());
		put32(out, format == 4 && type == 206 ? 0 : mTarget);
		for (int i = 0; i < entries * 2; ++i)
			put32(out, i % 2 ? random() : mTarget);
		return out;
	}
	QByteArray bye(int sources) {
		QByteArray out = header(sources, 203, sources);
		for (int i = 0; i < sources; ++i)
			put32(out, random());
		return out;
	}
	QByteArray app() {
		const int words = int(random() % 64);
		QByteArray out = header(int(random() % 32), 204, 2 + words);
		put32(out, newSource());
		out.append("ABCD");
		for (int i = 0; i < words; ++i)
			put32(out, random());
		return out;
	}
	QByteArray lengthPastTheEnd() {
		QByteArray out = header(1, 200 + int(random() % 7), 0xffff);
		put32(out, newSource());
		put32(out, random());
		return out;
	}
	QByteArray countPastTheEnd() {
		QByteArray out = header(31, random() % 2 ? 200 : 201, 7);
		put32(out, newSource());
		reportBlock(out);
		return out;
	}
	QByteArray junk() {
		QByteArray out = header(int(random()), 200 + int(random() % 7), int(random() % 0x10000));
		const int words = int(random() % 300);
		for (int i = 0; i < words; ++i)
			put32(out, random());
		return out;
	}
	QByteArray overrunningSdes() {
		QByteArray out = header(31, 202, 3);
		put32(out, newSource());
		out.append(char(1));
		out.append(char(255));
		out.append("short");
		out.append(char(2));
		return out;
	}

	uint32_t mTarget;
	std::mt19937 mRandom;
	unsigned mNext = 0;
};

} // namespace rtcpflood
