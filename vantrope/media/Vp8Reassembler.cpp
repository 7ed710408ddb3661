/*
 * Rebuilds VP8 pictures from RTP packets that may come out of order. receive() asks mWindow where
 * a packet belongs, stores its bytes in mPackets under an offset, and calls complete() once the
 * run from start to marker has no holes. Finished and abandoned pictures both end in close(),
 * which keeps the picture id for the next gap check. After a loss, mWaitingForKeyFrame holds back
 * completed pictures until one is a key frame.
 */
#include "vantrope/media/Vp8Reassembler.h"

#include <algorithm>

#include "vantrope/media/Vp8PayloadDescriptor.h"

namespace vantrope::media {

namespace {
// The frame tag in front of every VP8 picture, and a key frame's start code and
// size after it (RFC 6386, section 9.1): false for a picture that cannot be right.
bool readPictureHeader(const std::vector<uint8_t> &bytes, bool &keyFrame) {
	if (bytes.size() < 3) return false;
	const uint32_t tag = bytes[0] | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
	keyFrame = (tag & 1) == 0;
	const uint32_t version = tag >> 1 & 7;
	const uint32_t firstPartition = tag >> 5;
	const size_t header = keyFrame ? 10 : 3;
	// The header length is checked first, so the subtraction cannot wrap. In a key frame of 100
	// bytes the first partition may claim at most 90.
	if (version > 3 || bytes.size() < header || firstPartition > bytes.size() - header) return false;
	if (!keyFrame) return true;
	if (bytes[3] != 0x9d || bytes[4] != 0x01 || bytes[5] != 0x2a) return false;
	// The mask drops the two scaling bits above the size: 0x80 0x42 reads as 0x4280 and gives
	// 0x0280 = 640.
	const int width = (bytes[6] | bytes[7] << 8) & 0x3fff;
	const int height = (bytes[8] | bytes[9] << 8) & 0x3fff;
	return width > 0 && height > 0 && width <= Vp8Reassembler::kMaxWidth && height <= Vp8Reassembler::kMaxHeight;
}
} // namespace

Vp8Reassembler::Result Vp8Reassembler::receive(const uint8_t *payload, size_t size, uint16_t sequence,
                                               uint32_t rtpTimestamp, bool marker) {
	const auto descriptor = Vp8PayloadDescriptor::read(payload, size);
	// A refused packet is one missing from its picture: the gap shows later.
	if (!descriptor) return Result::NeedMore;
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
	if (mWindow.begin(sequence, rtpTimestamp)) mHaveStart = mHaveMarker = false;
	const Result waiting = lost ? Result::NeedKeyFrame : Result::NeedMore;
	const int offset = mWindow.offset(sequence);
	const bool outside = (mHaveStart && offset < mStart) || (mHaveMarker && offset > mMarker) ||
	                     (descriptor->startsPicture() && mHaveStart) || (marker && mHaveMarker);
	// Duplicates and packets beyond a known end are ignored, but a loss found above is still
	// reported through `waiting`.
	if (std::abs(offset) >= int(kMaxPackets) || outside || mPackets.count(offset)) return waiting;
	const size_t bytes = size - descriptor->size;
	if (mPackets.size() >= kMaxPackets || mHeldBytes + bytes > kMaxPictureBytes) {
		mWindow.refuse();
		drop();
		return Result::NeedKeyFrame;
	}
	// Packets on the wrong side of the first or the last one cannot belong to the picture.
	const auto forget = [this](auto from, auto to) {
		for (auto it = from; it != to; ++it)
			mHeldBytes -= it->second.bytes.size();
		mPackets.erase(from, to);
	};
	if (descriptor->startsPicture()) {
		mHaveStart = true;
		mStart = offset;
		forget(mPackets.begin(), mPackets.lower_bound(offset));
	}
	if (marker) {
		mHaveMarker = true;
		mMarker = offset;
		forget(mPackets.upper_bound(offset), mPackets.end());
	}
	Packet &packet = mPackets[offset];
	packet.bytes.assign(payload + descriptor->size, payload + size);
	packet.pictureId = descriptor->pictureId;
	packet.longPictureId = descriptor->longPictureId;
	mHeldBytes += bytes;
	mWindow.reach(offset);
	// Offsets are unique and forget() keeps them between start and marker, so the count alone
	// proves there is no hole: start -1 and marker 2 need 4 packets.
	if (mHaveStart && mHaveMarker && mMarker >= mStart && mPackets.size() == size_t(mMarker - mStart + 1))
		return complete();
	return waiting;
}

Vp8Reassembler::Result Vp8Reassembler::complete() {
	const Packet &first = mPackets.begin()->second;
	bool lost = false;
	if (!mWindow.followsLast(mStart)) lost = true;
	if (first.pictureId >= 0 && mLastPictureId >= 0 && first.longPictureId == mLastLongPictureId) {
		// Ids wrap at their own width: 0 follows 0x7f in the short form and 0x7fff in the long
		// one.
		const int mask = first.longPictureId ? 0x7fff : 0x7f;
		if (first.pictureId != ((mLastPictureId + 1) & mask)) lost = true;
	}
	mPicture.clear();
	for (const auto &[offset, packet] : mPackets)
		mPicture.insert(mPicture.end(), packet.bytes.begin(), packet.bytes.end());
	// This empties mPackets, so `first` must not be used afterwards.
	close(first.pictureId, first.longPictureId);
	if (lost) mWaitingForKeyFrame = true;
	if (!readPictureHeader(mPicture, mKeyFrame)) {
		mWaitingForKeyFrame = true;
		return Result::NeedKeyFrame;
	}
	// A key frame needs no earlier picture, so it ends the wait even when a loss was noted just
	// above.
	if (mKeyFrame) mWaitingForKeyFrame = false;
	return mWaitingForKeyFrame ? Result::NeedKeyFrame : Result::Picture;
}

void Vp8Reassembler::drop() {
	// Whichever packet is held first supplies the id. With none, -1 switches off the id check for
	// the next picture.
	const Packet *any = mPackets.empty() ? nullptr : &mPackets.begin()->second;
	close(any ? any->pictureId : -1, any && any->longPictureId);
	mWaitingForKeyFrame = true;
}

void Vp8Reassembler::close(int pictureId, bool longPictureId) {
	mWindow.close();
	mLastPictureId = pictureId;
	mLastLongPictureId = longPictureId;
	mPackets.clear();
	mHeldBytes = 0;
}

} // namespace vantrope::media
