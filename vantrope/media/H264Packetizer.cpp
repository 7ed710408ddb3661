#include "vantrope/media/H264Packetizer.h"

#include <algorithm>

namespace vantrope::media {

H264Packetizer::H264Packetizer(size_t maxPayloadBytes) :
    mMaxPayloadBytes(std::max(maxPayloadBytes, kMinPayloadBytes)) {}

std::vector<VideoEncoder::Packet> H264Packetizer::packetize(const std::vector<std::span<const uint8_t>> &units) const {
	std::vector<VideoEncoder::Packet> packets;
	for (size_t i = 0; i < units.size();) {
		const auto unit = units[i];
		if (unit.empty()) {
			++i;
			continue;
		}
		if (unit.size() > mMaxPayloadBytes) {
			fragment(unit, packets);
			++i;
			continue;
		}
		// As many of the next units as fit one STAP-A, each behind its 16-bit size.
		size_t end = i, bytes = 1;
		uint8_t nri = 0;
		while (end < units.size() && !units[end].empty() && units[end].size() <= 0xffff &&
		       bytes + 2 + units[end].size() <= mMaxPayloadBytes) {
			bytes += 2 + units[end].size();
			nri = std::max<uint8_t>(nri, units[end][0] & 0x60);
			++end;
		}
		VideoEncoder::Packet packet;
		if (end - i < 2) {
			packet.payload.assign(unit.begin(), unit.end());
			++i;
		} else {
			packet.payload.reserve(bytes);
			packet.payload.push_back(uint8_t(nri | kStapA));
			for (; i < end; ++i) {
				packet.payload.push_back(uint8_t(units[i].size() >> 8));
				packet.payload.push_back(uint8_t(units[i].size() & 0xff));
				packet.payload.insert(packet.payload.end(), units[i].begin(), units[i].end());
			}
		}
		packets.push_back(std::move(packet));
	}
	if (!packets.empty()) packets.back().marker = true;
	return packets;
}

void H264Packetizer::fragment(std::span<const uint8_t> unit, std::vector<VideoEncoder::Packet> &packets) const {
	// The unit's own header travels in the two FU bytes: its body is what is cut.
	const uint8_t header = unit[0];
	const auto body = unit.subspan(1);
	const size_t room = mMaxPayloadBytes - 2;
	const size_t count = (body.size() + room - 1) / room;
	// Shares that differ by a byte at most: no small last one.
	const size_t share = body.size() / count, larger = body.size() % count;
	for (size_t i = 0, at = 0; i < count; ++i) {
		const size_t bytes = share + (i < larger ? 1 : 0);
		VideoEncoder::Packet packet;
		packet.payload.reserve(2 + bytes);
		packet.payload.push_back(uint8_t((header & 0xe0) | kFuA));
		packet.payload.push_back(uint8_t((i == 0 ? 0x80 : 0) | (i + 1 == count ? 0x40 : 0) | (header & 0x1f)));
		packet.payload.insert(packet.payload.end(), body.begin() + long(at), body.begin() + long(at + bytes));
		at += bytes;
		packets.push_back(std::move(packet));
	}
}

std::vector<std::span<const uint8_t>> H264Packetizer::splitAnnexB(const uint8_t *bytes, size_t size) {
	std::vector<std::span<const uint8_t>> units;
	// Where each start code ends, and where the unit before it ends.
	size_t begin = size;
	for (size_t i = 0; i + 3 <= size; ++i) {
		if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1) continue;
		const size_t end = i > 0 && bytes[i - 1] == 0 ? i - 1 : i;
		if (begin < end) units.emplace_back(bytes + begin, end - begin);
		begin = i + 3;
		i += 2;
	}
	if (begin < size) units.emplace_back(bytes + begin, size - begin);
	return units;
}

} // namespace vantrope::media
