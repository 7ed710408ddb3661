#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace vantrope::internal {

// What travels in a MESSAGE body between chat peers: the CPIM envelope (RFC 3862) with its
// delivery-notification headers (RFC 5438), the notifications themselves, is-composing
// (RFC 3994), and the description of a file on a file-sharing server.
namespace wire {

inline constexpr const char *kCpimType = "message/cpim";
inline constexpr const char *kImdnType = "message/imdn+xml";
inline constexpr const char *kComposingType = "application/im-iscomposing+xml";
inline constexpr const char *kFileTransferType = "application/vnd.gsma.rcs-ft-http+xml";

struct Envelope {
	std::string from;
	std::string to;
	time_t dateTime = 0;
	std::string messageId;
	bool wantsDelivery = false;
	bool wantsDisplay = false;
	// Our own headers: the message replied to and its sender, where a forward comes from,
	// the message an edit replaces or a retraction takes back, an ephemeral lifetime.
	std::string replyTo;
	std::string replyToSender;
	std::string forwardFrom;
	std::string replaces;
	std::string retracts;
	int64_t ephemeralLifetime = 0;
	// The content inside.
	std::string contentType;
	std::string contentDisposition;
	std::string body;
};

// A header value never ends its line early: a peer's text cannot add headers.
std::string headerValue(const std::string &value);

std::string buildEnvelope(const Envelope &envelope);
// false when the text is no CPIM message.
bool parseEnvelope(const std::string &text, Envelope &envelope);

enum class Disposition { None, Delivered, Displayed, Error };
struct Notification {
	std::string messageId;
	time_t dateTime = 0;
	Disposition disposition = Disposition::None;
};
std::string buildNotification(const Notification &notification);
bool parseNotification(const std::string &xml, Notification &notification);

struct Composing {
	bool active = false;
	int refresh = 0;
};
std::string buildComposing(const Composing &composing);
bool parseComposing(const std::string &xml, Composing &composing);

struct FileInfo {
	std::string name;
	std::string contentType;
	int64_t size = 0;
	std::string url;
	std::string until;
	// Milliseconds of a voice recording.
	int duration = 0;
};
std::string buildFileInfo(const FileInfo &info);
bool parseFileInfo(const std::string &xml, FileInfo &info);

std::string formatDateTime(time_t time);
time_t parseDateTime(const std::string &text);
// A fresh identifier for a message.
std::string newMessageId();

} // namespace wire
} // namespace vantrope::internal
