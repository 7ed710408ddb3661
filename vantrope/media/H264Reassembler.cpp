#include "vantrope/media/H264Reassembler.h"

#include <algorithm>
#include <cstdlib>

#include "vantrope/media/H264Packetizer.h"

namespace vantrope::media {

namespace {
constexpr uint8_t kIdrSlice = 5;
constexpr uint8_t kSequenceParameterSet = 7;
constexpr uint8_t kAccessUnitDelimiter = 9;
constexpr uint8_t kForbiddenBit = 0x80;

bool isUnitType(uint8_t type) {
	return type >= 1 && type <= 23;
}

// Whether a well-formed packet starts an access unit: with a delimiter or a sequence
// parameter set, as an encoder begins each IDR picture.
bool beginsAccessUnit(const std::vector<uint8_t> &packet) {
	const uint8_t type = packet[0] & 0x1f;
	const uint8_t first = type == H264Packetizer::kStapA ? packet[3] & 0x1f : type;
	return first == kSequenceParameterSet || first == kAccessUnitDelimiter;
}

// Whether a payload is a packet of mode 1 whose sizes hold: refused ones count as lost.
bool isWellFormed(const uint8_t *payload, size_t size) {
	if (size < 1 || payload[0] & kForbiddenBit) return false;
	const uint8_t type = payload[0] & 0x1f;
	if (isUnitType(type)) return true;
	if (type == H264Packetizer::kFuA) {
		if (size < 3) return false;
		const uint8_t header = payload[1];
		// A fragment is never both first and last: that unit goes alone.
		return (header & 0xc0) != 0xc0 && isUnitType(header & 0x1f);
	}
	if (type != H264Packetizer::kStapA) return false;
	size_t at = 1, units = 0;
	while (at < size) {
		if (size - at < 2) return false;
		const size_t length = size_t(payload[at]) << 8 | payload[at + 1];
		at += 2;
		if (length == 0 || length > size - at) return false;
		if (payload[at] & kForbiddenBit || !isUnitType(payload[at] & 0x1f)) return false;
		at += length;
		++units;
	}
	return units > 0;
}
} // namespace

H264Reassembler::Result H264Reassembler::receive(const uint8_t *payload, size_t size, uint16_t sequence,
                                                 uint32_t rtpTimestamp, bool marker) {
	// A refused packet is one missing from its picture: the gap shows later.
	if (!payload || !isWellFormed(payload, size)) return Result::NeedMore;
	const auto kind = mWindow.classify(sequence, rtpTimestamp);
	if (kind == RtpPictureWindow::Packet::Late) return Result::NeedMore;
	if (kind == RtpPictureWindow::Packet::Restart) {
		mPackets.clear();
		mHeldBytes = 0;
		mWaitingForKeyFrame = true;
	}
	// The next picture began before this one was whole.
	const bool lost = kind == RtpPictureWindow::Packet::NextPicture;
	if (lost) drop();
	if (mWindow.begin(sequence, rtpTimestamp)) mHaveMarker = false;
	const Result waiting = lost ? Result::NeedKeyFrame : Result::NeedMore;
	const int offset = mWindow.offset(sequence);
	const bool outside = (mHaveMarker && offset > mMarker) || (marker && mHaveMarker);
	if (std::abs(offset) >= int(kMaxPackets) || outside || mPackets.count(offset)) return waiting;
	if (mPackets.size() >= kMaxPackets || mHeldBytes + size > kMaxPictureBytes) {
		mWindow.refuse();
		drop();
		return Result::NeedKeyFrame;
	}
	if (marker) {
		// Packets after the last one cannot belong to the picture.
		mHaveMarker = true;
		mMarker = offset;
		for (auto it = mPackets.upper_bound(offset); it != mPackets.end(); it = mPackets.erase(it))
			mHeldBytes -= it->second.size();
		mWindow.endAt(offset);
	}
	mPackets[offset].assign(payload, payload + size);
	mHeldBytes += size;
	mWindow.reach(offset);
	if (!mHaveMarker) return waiting;
	const int first = mPackets.begin()->first;
	if (first > mMarker || mPackets.size() != size_t(mMarker - first + 1)) return waiting;
	// Whole from the packet after the last picture's. Where that is unknown or missing, earlier
	// packets may still come: only a picture that starts its access unit is taken without them.
	if (mWindow.hasLast() && mWindow.followsLast(first)) return complete();
	return beginsAccessUnit(mPackets.begin()->second) ? complete() : waiting;
}

H264Reassembler::Result H264Reassembler::complete() {
	// Packets missing before this picture's first: a picture, or this one's start, was lost.
	if (!mWindow.followsLast(mPackets.begin()->first)) mWaitingForKeyFrame = true;
	mPicture.clear();
	mKeyFrame = false;
	mInFragment = false;
	bool whole = true;
	for (const auto &[offset, packet] : mPackets)
		if (!(whole = unpack(packet))) break;
	// A unit whose last fragment never came.
	if (mInFragment) whole = false;
	close();
	if (!whole || mPicture.empty()) {
		mWaitingForKeyFrame = true;
		return Result::NeedKeyFrame;
	}
	if (mKeyFrame) mWaitingForKeyFrame = false;
	return mWaitingForKeyFrame ? Result::NeedKeyFrame : Result::Picture;
}

bool H264Reassembler::unpack(const std::vector<uint8_t> &packet) {
	const uint8_t type = packet[0] & 0x1f;
	if (type == H264Packetizer::kFuA) {
		const uint8_t header = packet[1];
		if (header & 0x80) {
			if (mInFragment) return false;
			mInFragment = true;
			mFragmentType = header & 0x1f;
			const uint8_t unitHeader = uint8_t((packet[0] & 0xe0) | mFragmentType);
			appendUnit(&unitHeader, 1);
		} else if (!mInFragment || (header & 0x1f) != mFragmentType) {
			return false;
		}
		mPicture.insert(mPicture.end(), packet.begin() + 2, packet.end());
		if (header & 0x40) mInFragment = false;
		return true;
	}
	if (mInFragment) return false;
	if (type != H264Packetizer::kStapA) {
		appendUnit(packet.data(), packet.size());
		return true;
	}
	// Sizes were checked when the packet came.
	for (size_t at = 1; at < packet.size();) {
		const size_t length = size_t(packet[at]) << 8 | packet[at + 1];
		appendUnit(packet.data() + at + 2, length);
		at += 2 + length;
	}
	return true;
}

void H264Reassembler::appendUnit(const uint8_t *unit, size_t size) {
	static constexpr uint8_t kStartCode[] = {0, 0, 0, 1};
	if ((unit[0] & 0x1f) == kIdrSlice) mKeyFrame = true;
	mPicture.insert(mPicture.end(), std::begin(kStartCode), std::end(kStartCode));
	mPicture.insert(mPicture.end(), unit, unit + size);
}

void H264Reassembler::drop() {
	close();
	mWaitingForKeyFrame = true;
}

void H264Reassembler::close() {
	mWindow.close();
	mPackets.clear();
	mHeldBytes = 0;
}

} // namespace vantrope::media
