#pragma once

#include <optional>
#include <string>

#include "vantrope/zrtp/ZrtpCrypto.h"

// ZRTP packets on the RTP port and the messages they carry. Every decoder
// checks the sizes first and refuses (nullopt) what does not fit exactly.
namespace vantrope::zrtp {

constexpr uint32_t MagicCookie = 0x5a525450; // "ZRTP"
constexpr size_t PacketHeaderSize = 12;      // 0x10 0x00, sequence, cookie, SSRC
constexpr size_t PacketCrcSize = 4;
constexpr size_t MessageHeaderSize = 12; // preamble, length in words, 8-character type
constexpr const char *ProtocolVersion = "1.10";

// For demultiplexing a datagram of the RTP port: a ZRTP packet starts with
// 0x10 (RTP and RTCP with 0x80–0xBF, STUN with 0x00–0x03, DTLS with 20–63)
// and has the magic cookie in its second word.
bool isZrtpPacket(ByteView datagram);

struct Packet {
	uint16_t sequence = 0;
	uint32_t ssrc = 0;
	ByteView message; // into the datagram
};
Bytes framePacket(uint16_t sequence, uint32_t ssrc, ByteView message);
// The message of a datagram whose framing and CRC-32C are right.
std::optional<Packet> unframePacket(ByteView datagram);

enum class MessageType {
	Hello,
	HelloAck,
	Commit,
	DhPart1,
	DhPart2,
	Confirm1,
	Confirm2,
	Conf2Ack,
	Error,
	ErrorAck,
	GoClear,
	ClearAck,
	Other, // well framed, of a type we do not handle (Ping, SASrelay, …)
};
// The type of a message whose preamble and length field agree with its size.
std::optional<MessageType> messageType(ByteView message);
const char *messageName(MessageType type);

// A message with no field: HelloACK, Conf2ACK, ErrorACK, ClearACK.
Bytes encodeBare(MessageType type);

// Hello, Commit and DHPart end with their MAC: the truncated HMAC of what precedes it.
void sealMac(Bytes &message, ByteView key);
bool macValid(ByteView message, ByteView key);

struct Hello {
	std::string version = ProtocolVersion;
	std::string clientId; // at most 16 characters, padded with blanks
	Hash h3{};
	Zid zid{};
	bool passive = false;
	AlgorithmLists algorithms; // at most 7 of each type
	Mac mac{};

	Bytes encode() const;
	static std::optional<Hello> decode(ByteView message);
};

struct Commit {
	Hash h2{};
	Zid zid{};
	AlgorithmChoice algorithms;
	Hash hvi{};
	Mac mac{};

	Bytes encode() const;
	// A Commit of DH mode; Multistream and Preshared ones are shorter and refused here.
	static std::optional<Commit> decode(ByteView message);
};

// DHPart1 (responder) and DHPart2 (initiator) differ only in their type.
struct DhPart {
	Hash h1{};
	Mac rs1Id{};
	Mac rs2Id{};
	Mac auxSecretId{};
	Mac pbxSecretId{};
	Bytes publicValue;
	Mac mac{};

	Bytes encode(MessageType type) const;
	static std::optional<DhPart> decode(ByteView message);
};

// The encrypted part of Confirm1/Confirm2.
struct ConfirmBody {
	Hash h0{};
	bool pbxEnrollment = false;        // E
	bool sasVerified = false;          // V
	bool allowClear = false;           // A
	bool disclosure = false;           // D
	uint32_t cacheExpiry = 0xFFFFFFFF; // seconds; all ones: never expires

	Bytes encode() const;
	// Ignores a signature block; nullopt when the sizes disagree.
	static std::optional<ConfirmBody> decode(ByteView plain);
};

struct Confirm {
	Mac confirmMac{}; // over `encrypted`
	std::array<uint8_t, 16> iv{};
	Bytes encrypted;

	Bytes encode(MessageType type) const;
	static std::optional<Confirm> decode(ByteView message);
};

// Codes of the Error message.
namespace ErrorCode {
constexpr uint32_t MalformedPacket = 0x10;
constexpr uint32_t CriticalSoftwareError = 0x20;
constexpr uint32_t UnsupportedVersion = 0x30;
constexpr uint32_t HelloComponentsMismatch = 0x40;
constexpr uint32_t HashNotSupported = 0x51;
constexpr uint32_t CipherNotSupported = 0x52;
constexpr uint32_t KeyExchangeNotSupported = 0x53;
constexpr uint32_t AuthTagNotSupported = 0x54;
constexpr uint32_t SasNotSupported = 0x55;
constexpr uint32_t NoSharedSecret = 0x56;
constexpr uint32_t BadPublicValue = 0x61;
constexpr uint32_t HviMismatch = 0x62;
constexpr uint32_t UntrustedMitm = 0x63;
constexpr uint32_t AuthenticationError = 0x70; // a bad Confirm MAC
constexpr uint32_t NonceReuse = 0x80;
constexpr uint32_t EqualZids = 0x90;
constexpr uint32_t SsrcCollision = 0x91;
constexpr uint32_t ServiceUnavailable = 0xA0;
constexpr uint32_t ProtocolTimeout = 0xB0;
constexpr uint32_t GoClearNotAllowed = 0x100;
} // namespace ErrorCode
// A short English description of an error code, for logs.
std::string errorText(uint32_t code);

struct ErrorMessage {
	uint32_t code = 0;

	Bytes encode() const;
	static std::optional<ErrorMessage> decode(ByteView message);
};

} // namespace vantrope::zrtp
