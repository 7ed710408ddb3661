/*
 * Converts between ZRTP messages and bytes in two layers: framePacket() and unframePacket() handle
 * the packet header and CRC, the encode() and decode() pairs the message inside. Writer and Reader
 * walk a message from front to back, so the order of their calls is the wire layout. Reader checks
 * no bounds; the decoders first compare the size through messageType() and their own limits.
 * Decoding only copies a MAC; macValid() checks one, and sealMac() fills one in once the message
 * is encoded.
 */
#include "vantrope/zrtp/ZrtpMessage.h"

#include <algorithm>
#include <cstring>

namespace vantrope::zrtp {

namespace {
constexpr uint16_t Preamble = 0x505a;
// Sizes in words of 4 bytes, with the 3-word message header and the 2-word MAC included. For
// Hello: 3 + 1 version + 4 client id + 8 h3 + 3 ZID + 1 flags + 2 MAC = 22.
constexpr size_t HelloFixedWords = 22;
// 3 header + 8 h2 + 3 ZID + 5 algorithms + 8 hvi + 2 MAC. The two other modes carry 4 or 6 words
// where hvi stands here.
constexpr size_t CommitDhWords = 29;
constexpr size_t CommitMultistreamWords = 25;
constexpr size_t CommitPresharedWords = 27;
// 3 header + 8 h1 + 4 secret ids of 2 words + 2 MAC; the public value comes on top.
constexpr size_t DhPartFixedWords = 21;
// 3 header + 6 for the MAC and IV + 10 for the smallest encrypted body.
constexpr size_t ConfirmFixedWords = 19;
constexpr size_t ConfirmBodySize = 40; // H0, flags, cache expiry
constexpr size_t MaxAlgorithmsPerType = 7;

// Each name is padded to 8 characters, because messageType() compares 8 bytes whatever the name's
// length.
constexpr std::pair<MessageType, const char *> TypeBlocks[] = {
    {MessageType::Hello, "Hello   "},    {MessageType::HelloAck, "HelloACK"}, {MessageType::Commit, "Commit  "},
    {MessageType::DhPart1, "DHPart1 "},  {MessageType::DhPart2, "DHPart2 "},  {MessageType::Confirm1, "Confirm1"},
    {MessageType::Confirm2, "Confirm2"}, {MessageType::Conf2Ack, "Conf2ACK"}, {MessageType::Error, "Error   "},
    {MessageType::ErrorAck, "ErrorACK"}, {MessageType::GoClear, "GoClear "},  {MessageType::ClearAck, "ClearACK"},
};

uint32_t readWord(const uint8_t *in) {
	return uint32_t(in[0]) << 24 | uint32_t(in[1]) << 16 | uint32_t(in[2]) << 8 | in[3];
}

// Builds a message of a known size; the length field is written first.
class Writer {
public:
	// `words` has to match what is written afterwards, since nothing here compares them and the
	// receiver's messageType() refuses a difference. A 3-word message starts with 50 5a 00 03.
	Writer(MessageType type, size_t words) {
		mOut.reserve(words * 4);
		word(uint32_t(Preamble) << 16 | uint32_t(words));
		text(messageName(type), 8);
	}
	void word(uint32_t value) {
		const uint8_t bytes[] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
		mOut.insert(mOut.end(), bytes, bytes + 4);
	}
	void bytes(ByteView data) { mOut.insert(mOut.end(), data.begin(), data.end()); }
	// Padded with blanks or cut to the width.
	void text(const std::string &value, size_t width) {
		for (size_t i = 0; i < width; ++i)
			mOut.push_back(i < value.size() ? uint8_t(value[i]) : uint8_t(' '));
	}
	Bytes take() { return std::move(mOut); }

private:
	Bytes mOut;
};

// Reads the fields of a message whose size was checked beforehand.
class Reader {
public:
	explicit Reader(ByteView message) : mData(message) {}
	uint32_t word() {
		const uint32_t value = readWord(mData.data() + mPosition);
		mPosition += 4;
		return value;
	}
	template <size_t N> void bytes(std::array<uint8_t, N> &out) {
		std::copy_n(mData.begin() + long(mPosition), N, out.begin());
		mPosition += N;
	}
	std::string text(size_t size) {
		std::string value(reinterpret_cast<const char *>(mData.data() + mPosition), size);
		mPosition += size;
		return value;
	}
	// Returns what lies between the position and the last `trailing` bytes without moving on, so a
	// caller that reads further must skip() it. `trailing` must not exceed what is left, or the
	// subtraction wraps.
	ByteView rest(size_t trailing) const { return mData.subspan(mPosition, mData.size() - mPosition - trailing); }
	void skip(size_t size) { mPosition += size; }

private:
	ByteView mData;
	size_t mPosition = MessageHeaderSize;
};
} // namespace

// A quick test on the first byte and the cookie, without the CRC. The size comes first, so that
// the reads stay inside a short datagram.
bool isZrtpPacket(ByteView datagram) {
	return datagram.size() >= PacketHeaderSize + MessageHeaderSize + PacketCrcSize && datagram[0] == 0x10 &&
	       readWord(datagram.data() + 4) == MagicCookie;
}

Bytes framePacket(uint16_t sequence, uint32_t ssrc, ByteView message) {
	Bytes packet(PacketHeaderSize + message.size() + PacketCrcSize);
	const uint8_t header[] = {0x10,
	                          0x00,
	                          uint8_t(sequence >> 8),
	                          uint8_t(sequence),
	                          uint8_t(MagicCookie >> 24),
	                          uint8_t(MagicCookie >> 16),
	                          uint8_t(MagicCookie >> 8),
	                          uint8_t(MagicCookie),
	                          uint8_t(ssrc >> 24),
	                          uint8_t(ssrc >> 16),
	                          uint8_t(ssrc >> 8),
	                          uint8_t(ssrc)};
	std::copy(header, header + PacketHeaderSize, packet.begin());
	std::copy(message.begin(), message.end(), packet.begin() + PacketHeaderSize);
	// Covers the header and the message, so both must be in place before it is computed; its own
	// four bytes stay out.
	const uint32_t crc = crc32c(ByteView(packet).first(packet.size() - PacketCrcSize));
	uint8_t *trailer = packet.data() + packet.size() - PacketCrcSize;
	trailer[0] = uint8_t(crc >> 24);
	trailer[1] = uint8_t(crc >> 16);
	trailer[2] = uint8_t(crc >> 8);
	trailer[3] = uint8_t(crc);
	return packet;
}

std::optional<Packet> unframePacket(ByteView datagram) {
	if (!isZrtpPacket(datagram) || datagram[1] != 0x00 || datagram.size() % 4 != 0) return std::nullopt;
	const size_t covered = datagram.size() - PacketCrcSize;
	// Checked before any field is taken, so a damaged datagram yields no packet at all.
	if (crc32c(datagram.first(covered)) != readWord(datagram.data() + covered)) return std::nullopt;
	Packet packet;
	packet.sequence = uint16_t(datagram[2] << 8 | datagram[3]);
	packet.ssrc = readWord(datagram.data() + 8);
	packet.message = datagram.subspan(PacketHeaderSize, covered - PacketHeaderSize);
	return packet;
}

std::optional<MessageType> messageType(ByteView message) {
	if (message.size() < MessageHeaderSize || message.size() % 4 != 0) return std::nullopt;
	const uint32_t first = readWord(message.data());
	// The length field counts words, the header included: 3 means 12 bytes. Decoders rely on this
	// equality when they reason from message.size().
	if (first >> 16 != Preamble || (first & 0xFFFF) * 4 != message.size()) return std::nullopt;
	for (const auto &[type, block] : TypeBlocks)
		if (std::memcmp(message.data() + 4, block, 8) == 0) return type;
	// Well formed but of a type not in the table, unlike the nullopt of a malformed message.
	return MessageType::Other;
}

const char *messageName(MessageType type) {
	for (const auto &[candidate, block] : TypeBlocks)
		if (candidate == type) return block;
	// Also 8 characters wide, like the names in the table. MessageType::Other ends up here.
	return "unknown ";
}

Bytes encodeBare(MessageType type) {
	return Writer(type, 3).take();
}

// Overwrites the last 8 bytes, so the message must already hold a MAC field there, as the encoders
// of Hello, Commit and DHPart leave it. Any later change to the other bytes makes the MAC stale.
void sealMac(Bytes &message, ByteView key) {
	const size_t covered = message.size() - std::tuple_size_v<Mac>;
	const Mac mac = truncatedMac(key, ByteView(message).first(covered));
	std::copy(mac.begin(), mac.end(), message.begin() + long(covered));
}

bool macValid(ByteView message, ByteView key) {
	constexpr size_t size = std::tuple_size_v<Mac>;
	// Keeps the subtraction below from wrapping and leaves at least a message header under the
	// MAC.
	if (message.size() < MessageHeaderSize + size) return false;
	const Mac expected = truncatedMac(key, message.first(message.size() - size));
	return sameBytes(expected, message.last(size));
}

Bytes Hello::encode() const {
	// Counted beforehand because the length is in the first word. The same cap of seven applies
	// here, in the flags and in the loop that writes the names; if they differed, the receiver
	// would refuse the size.
	size_t count = 0;
	for (const auto &list : algorithms)
		count += std::min(list.size(), MaxAlgorithmsPerType);
	Writer out(MessageType::Hello, HelloFixedWords + count);
	out.text(version, 4);
	out.text(clientId, 16);
	out.bytes(h3);
	out.bytes(zid);
	// Below the passive bit, each type has a 4-bit count at shift 16, 12, 8, 4 or 0. Lists of 1,
	// 1, 2, 3 and 1 names give 0x00011231.
	uint32_t flags = passive ? 1u << 28 : 0u;
	for (int type = 0; type < AlgorithmTypeCount; ++type)
		flags |= uint32_t(std::min(algorithms[type].size(), MaxAlgorithmsPerType)) << (16 - 4 * type);
	out.word(flags);
	for (const auto &list : algorithms)
		for (size_t i = 0; i < std::min(list.size(), MaxAlgorithmsPerType); ++i)
			out.text(list[i], 4);
	out.bytes(mac);
	return out.take();
}

std::optional<Hello> Hello::decode(ByteView message) {
	if (messageType(message) != MessageType::Hello || message.size() < HelloFixedWords * 4) return std::nullopt;
	Reader in(message);
	Hello hello;
	hello.version = in.text(4);
	hello.clientId = in.text(16);
	in.bytes(hello.h3);
	in.bytes(hello.zid);
	const uint32_t flags = in.word();
	hello.passive = flags & (1u << 28);
	size_t counts[AlgorithmTypeCount], total = 0;
	for (int type = 0; type < AlgorithmTypeCount; ++type) {
		counts[type] = (flags >> (16 - 4 * type)) & 0xF;
		// Four bits can say up to 15, but a list may hold seven names.
		if (counts[type] > MaxAlgorithmsPerType) return std::nullopt;
		total += counts[type];
	}
	// An exact match keeps the reads below in bounds: 8 names need (22 + 8) * 4 = 120 bytes.
	if (message.size() != (HelloFixedWords + total) * 4) return std::nullopt;
	for (int type = 0; type < AlgorithmTypeCount; ++type)
		for (size_t i = 0; i < counts[type]; ++i)
			hello.algorithms[type].push_back(in.text(4));
	in.bytes(hello.mac);
	return hello;
}

// Writes the DH form only. Names are padded or cut to four characters, so an empty one goes out as
// four blanks.
Bytes Commit::encode() const {
	Writer out(MessageType::Commit, CommitDhWords);
	out.bytes(h2);
	out.bytes(zid);
	for (const std::string &name : algorithms)
		out.text(name, 4);
	out.bytes(hvi);
	out.bytes(mac);
	return out.take();
}

std::optional<Commit> Commit::decode(ByteView message) {
	if (messageType(message) != MessageType::Commit) return std::nullopt;
	const size_t words = message.size() / 4;
	if (words != CommitDhWords && words != CommitMultistreamWords && words != CommitPresharedWords) return std::nullopt;
	Reader in(message);
	Commit commit;
	in.bytes(commit.h2);
	in.bytes(commit.zid);
	for (std::string &name : commit.algorithms)
		name = in.text(4);
	// Multistream and Preshared Commits are of other sizes; their key agreement
	// field tells the caller what to refuse.
	const std::string &keyAgreement = commit.algorithms[int(AlgorithmType::KeyAgreement)];
	const bool dhMode = keyAgreement != "Mult" && keyAgreement != "Prsh";
	// Size and mode must agree: "Mult" in a 29-word Commit is refused, and so is "DH3k" in one of
	// 25 words.
	if (dhMode != (words == CommitDhWords)) return std::nullopt;
	// In the other modes the bytes between the names and the MAC are skipped and hvi is not filled
	// in: 100 - 12 - 32 - 12 - 20 - 8 = 16 for 25 words, 24 for 27.
	if (dhMode)
		in.bytes(commit.hvi);
	else
		in.skip(message.size() - MessageHeaderSize - 32 - 12 - 20 - std::tuple_size_v<Mac>);
	in.bytes(commit.mac);
	return commit;
}

Bytes DhPart::encode(MessageType type) const {
	// No padding is written after the public value, so its size must be a multiple of 4, as it is
	// for all three key agreements: 384 bytes make 21 + 96 = 117 words.
	Writer out(type, DhPartFixedWords + (publicValue.size() + 3) / 4);
	out.bytes(h1);
	for (const Mac *id : {&rs1Id, &rs2Id, &auxSecretId, &pbxSecretId})
		out.bytes(*id);
	out.bytes(publicValue);
	out.bytes(mac);
	return out.take();
}

std::optional<DhPart> DhPart::decode(ByteView message) {
	const auto type = messageType(message);
	// The strict comparison demands at least one word of public value. Whether its length suits
	// the agreed algorithm is left to ZrtpKeyAgreement::agree().
	if ((type != MessageType::DhPart1 && type != MessageType::DhPart2) || message.size() <= DhPartFixedWords * 4)
		return std::nullopt;
	Reader in(message);
	DhPart part;
	in.bytes(part.h1);
	for (Mac *id : {&part.rs1Id, &part.rs2Id, &part.auxSecretId, &part.pbxSecretId})
		in.bytes(*id);
	// Everything between the ids and the MAC: 468 - 12 - 32 - 32 - 8 = 384 bytes for DH3k.
	const ByteView value = in.rest(std::tuple_size_v<Mac>);
	part.publicValue.assign(value.begin(), value.end());
	in.skip(value.size());
	in.bytes(part.mac);
	return part;
}

Bytes ConfirmBody::encode() const {
	Bytes plain(h0.begin(), h0.end());
	const uint8_t flags =
	    uint8_t((pbxEnrollment ? 8 : 0) | (sasVerified ? 4 : 0) | (allowClear ? 2 : 0) | (disclosure ? 1 : 0));
	// The zero bytes include the signature length that decode() reads, so the body says it has no
	// signature and stays at 40 bytes. With sasVerified and allowClear set, the flags byte is 6.
	const uint8_t tail[] = {0,
	                        0,
	                        0,
	                        flags,
	                        uint8_t(cacheExpiry >> 24),
	                        uint8_t(cacheExpiry >> 16),
	                        uint8_t(cacheExpiry >> 8),
	                        uint8_t(cacheExpiry)};
	plain.insert(plain.end(), tail, tail + sizeof tail);
	return plain;
}

std::optional<ConfirmBody> ConfirmBody::decode(ByteView plain) {
	if (plain.size() < ConfirmBodySize) return std::nullopt;
	// The signature length has nine bits, the top one in byte 33: 1 and 2 make 258 words. It
	// serves to check the size; the signature itself is not read.
	const size_t signatureWords = size_t(plain[33] & 1) << 8 | plain[34];
	if (plain.size() != ConfirmBodySize + signatureWords * 4) return std::nullopt;
	ConfirmBody body;
	std::copy_n(plain.begin(), body.h0.size(), body.h0.begin());
	const uint8_t flags = plain[35];
	body.pbxEnrollment = flags & 8;
	body.sasVerified = flags & 4;
	body.allowClear = flags & 2;
	body.disclosure = flags & 1;
	body.cacheExpiry = readWord(plain.data() + 36);
	return body;
}

Bytes Confirm::encode(MessageType type) const {
	// The division drops a remainder, so the encrypted part must be whole words; a 40-byte body
	// gives 19.
	Writer out(type, (MessageHeaderSize + confirmMac.size() + iv.size() + encrypted.size()) / 4);
	out.bytes(confirmMac);
	out.bytes(iv);
	out.bytes(encrypted);
	return out.take();
}

std::optional<Confirm> Confirm::decode(ByteView message) {
	const auto type = messageType(message);
	if ((type != MessageType::Confirm1 && type != MessageType::Confirm2) || message.size() < ConfirmFixedWords * 4)
		return std::nullopt;
	Reader in(message);
	Confirm confirm;
	in.bytes(confirm.confirmMac);
	in.bytes(confirm.iv);
	// The MAC leads in this message, so nothing trails and the rest is all ciphertext: 40 bytes,
	// or more with a signature.
	const ByteView encrypted = in.rest(0);
	confirm.encrypted.assign(encrypted.begin(), encrypted.end());
	return confirm;
}

std::string errorText(uint32_t code) {
	static const std::pair<uint32_t, const char *> texts[] = {
	    {ErrorCode::MalformedPacket, "malformed packet"},
	    {ErrorCode::CriticalSoftwareError, "critical software error"},
	    {ErrorCode::UnsupportedVersion, "unsupported ZRTP version"},
	    {ErrorCode::HelloComponentsMismatch, "Hello components mismatch"},
	    {ErrorCode::HashNotSupported, "hash type not supported"},
	    {ErrorCode::CipherNotSupported, "cipher type not supported"},
	    {ErrorCode::KeyExchangeNotSupported, "public key exchange not supported"},
	    {ErrorCode::AuthTagNotSupported, "SRTP auth tag not supported"},
	    {ErrorCode::SasNotSupported, "SAS rendering scheme not supported"},
	    {ErrorCode::NoSharedSecret, "no shared secret available, DH mode required"},
	    {ErrorCode::BadPublicValue, "DH error: bad public value"},
	    {ErrorCode::HviMismatch, "DH error: hvi does not match the hashed data"},
	    {ErrorCode::UntrustedMitm, "relayed SAS from an untrusted MiTM"},
	    {ErrorCode::AuthenticationError, "authentication error: bad MAC"},
	    {ErrorCode::NonceReuse, "nonce reuse"},
	    {ErrorCode::EqualZids, "equal ZIDs in Hello"},
	    {ErrorCode::SsrcCollision, "SSRC collision"},
	    {ErrorCode::ServiceUnavailable, "service unavailable"},
	    {ErrorCode::ProtocolTimeout, "protocol timeout"},
	    {ErrorCode::GoClearNotAllowed, "GoClear not allowed"},
	};
	for (const auto &[candidate, text] : texts)
		if (candidate == code) return text;
	// The code may come from the peer, so a number outside the table still gets a text.
	return "unknown error";
}

Bytes ErrorMessage::encode() const {
	Writer out(MessageType::Error, 4);
	out.word(code);
	return out.take();
}

std::optional<ErrorMessage> ErrorMessage::decode(ByteView message) {
	// Exactly the 12-byte header and the code, so the single word() below reads the last four
	// bytes.
	if (messageType(message) != MessageType::Error || message.size() != 16) return std::nullopt;
	Reader in(message);
	return ErrorMessage{in.word()};
}

} // namespace vantrope::zrtp
