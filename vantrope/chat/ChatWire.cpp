/*
 * Turns the chat structures into the text that travels in SIP messages and back: a CPIM envelope
 * around a body, and XML for delivery notifications, composing notices and shared files. Each
 * build function has a parse function that reads its output. Parsers skip headers and elements
 * they do not know and write into the caller's object as they go, so after a false result it may
 * be partly filled. Nothing is kept between calls.
 */
#include "vantrope/chat/ChatWire.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>
#include <strings.h>
#include <vector>

namespace vantrope::internal::wire {

namespace {
constexpr const char *kImdnNamespace = "urn:ietf:params:imdn";
constexpr const char *kChatNamespace = "urn:x-orviadesk:params:chat";
constexpr const char *kImdnXmlNamespace = "urn:ietf:params:xml:ns:imdn";
constexpr const char *kComposingXmlNamespace = "urn:ietf:params:xml:ns:im-iscomposing";
constexpr const char *kFileXmlNamespace = "urn:gsma:params:xml:ns:rcs:rcs:fthttp";
constexpr const char *kAudioXmlNamespace = "urn:gsma:params:xml:ns:rcs:rcs:rram";

std::string trim(const std::string &text) {
	// Strips spaces and tabs alone. For " a b " start is 1 and the last kept position 3, so three
	// characters remain: "a b". Blank text gives an empty string.
	const size_t start = text.find_first_not_of(" \t");
	if (start == std::string::npos) return {};
	return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// Empty for a block with a CR or LF that does not end a line: CPIM's lines end with CRLF alone.
std::optional<std::vector<std::pair<std::string, std::string>>> headerLines(const std::string &block) {
	std::vector<std::pair<std::string, std::string>> headers;
	size_t at = 0;
	while (at < block.size()) {
		size_t end = block.find("\r\n", at);
		if (end == std::string::npos) end = block.size();
		const std::string line = block.substr(at, end - at);
		if (line.find_first_of("\r\n") != std::string::npos) return std::nullopt;
		const size_t colon = line.find(':');
		// Splits at the first colon, so "From: <sip:a@b>" keeps the colon inside its value. A line
		// without a colon is passed over.
		if (colon != std::string::npos) headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
		// After a last line with no CRLF this lands two past the end of the block, which ends the
		// loop.
		at = end + 2;
	}
	return headers;
}

bool same(const std::string &a, const char *b) {
	return strcasecmp(a.c_str(), b) == 0;
}

std::string unbracket(const std::string &value) {
	// First '<' to last '>', so "Ann <sip:a@b>" gives "sip:a@b". Without such a pair the value
	// comes back whole.
	const size_t open = value.find('<');
	const size_t close = value.rfind('>');
	if (open != std::string::npos && close != std::string::npos && close > open)
		return value.substr(open + 1, close - open - 1);
	return value;
}
} // namespace

std::string formatDateTime(time_t time) {
	// Written in UTC with a trailing Z: 0 becomes "1970-01-01T00:00:00Z".
	return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate).toStdString();
}

time_t parseDateTime(const std::string &text) {
	// An offset in the text is honoured, while a time without one is taken as local. Text that is
	// not a date gives 0.
	const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
	return time.isValid() ? static_cast<time_t>(time.toSecsSinceEpoch()) : 0;
}

std::string newMessageId() {
	const quint64 a = QRandomGenerator::system()->generate64();
	const quint64 b = QRandomGenerator::system()->generate64();
	// Each half is padded with zeros to 16 hex digits, so the id is 32 characters long even when a
	// number is small.
	return QString("%1%2").arg(a, 16, 16, QChar('0')).arg(b, 16, 16, QChar('0')).toStdString();
}

std::string headerValue(const std::string &value) {
	// A line break inside a value would end its header early and start another, so "a\r\nb" is
	// written as "ab".
	std::string clean;
	for (const char c : value)
		if (c != '\r' && c != '\n') clean += c;
	return clean;
}

std::string buildEnvelope(const Envelope &envelope) {
	std::string text = "From: <" + headerValue(envelope.from) + ">\r\nTo: <" + headerValue(envelope.to) +
	                   ">\r\nDateTime: " + formatDateTime(envelope.dateTime) + "\r\n";
	text += std::string("NS: imdn <") + kImdnNamespace + ">\r\n";
	text += "imdn.Message-ID: " + headerValue(envelope.messageId) + "\r\n";
	// Both wishes give "positive-delivery, display", one gives its word alone, and neither leaves
	// the header out.
	std::string wanted;
	if (envelope.wantsDelivery) wanted = "positive-delivery";
	if (envelope.wantsDisplay) wanted += wanted.empty() ? "display" : ", display";
	if (!wanted.empty()) text += "imdn.Disposition-Notification: " + wanted + "\r\n";
	// The chat headers are gathered apart because their NS line has to precede them and is written
	// only when at least one has a value.
	std::string own;
	const auto add = [&](const char *name, const std::string &value) {
		if (!value.empty()) own += std::string("chat.") + name + ": " + headerValue(value) + "\r\n";
	};
	add("Reply-To", envelope.replyTo);
	add("Reply-To-Sender", envelope.replyToSender);
	add("Forward-From", envelope.forwardFrom);
	add("Replaces", envelope.replaces);
	add("Retracts", envelope.retracts);
	if (envelope.ephemeralLifetime > 0) add("Ephemeral-Lifetime", std::to_string(envelope.ephemeralLifetime));
	if (!own.empty()) text += std::string("NS: chat <") + kChatNamespace + ">\r\n" + own;
	// The leading CRLF makes the blank line that closes the message headers; parseEnvelope splits
	// there.
	text += "\r\nContent-Type: " + headerValue(envelope.contentType) + "\r\n";
	if (!envelope.contentDisposition.empty())
		text += "Content-Disposition: " + headerValue(envelope.contentDisposition) + "\r\n";
	// The length counts bytes, not characters: a body of one "é" in UTF-8 has length 2. The body
	// itself is copied unchanged, line breaks included.
	text += "Content-Length: " + std::to_string(envelope.body.size()) + "\r\n\r\n" + envelope.body;
	return text;
}

bool parseEnvelope(const std::string &text, Envelope &envelope) {
	const size_t split = text.find("\r\n\r\n");
	if (split == std::string::npos) return false;
	const auto headers = headerLines(text.substr(0, split));
	if (!headers) return false;
	// Prefixes are collected in a pass of their own, so a header is understood even when its NS
	// line comes later. The names are then matched by namespace: after "NS: x
	// <urn:ietf:params:imdn>", x.Message-ID is read as the message id.
	std::map<std::string, std::string> prefixes; // prefix -> namespace
	for (const auto &[name, value] : *headers)
		if (same(name, "NS")) {
			const size_t space = value.find(' ');
			if (space != std::string::npos) prefixes[trim(value.substr(0, space))] = unbracket(value.substr(space + 1));
		}
	bool sawFrom = false;
	for (const auto &[name, value] : *headers) {
		const size_t dot = name.find('.');
		const std::string space = dot == std::string::npos ? std::string() : prefixes[name.substr(0, dot)];
		const std::string local = dot == std::string::npos ? name : name.substr(dot + 1);
		if (space.empty()) {
			if (same(local, "From")) {
				envelope.from = unbracket(value);
				sawFrom = true;
			} else if (same(local, "To"))
				envelope.to = unbracket(value);
			else if (same(local, "DateTime"))
				envelope.dateTime = parseDateTime(value);
		} else if (space == kImdnNamespace) {
			if (same(local, "Message-ID"))
				envelope.messageId = value;
			else if (same(local, "Disposition-Notification")) {
				envelope.wantsDelivery = value.find("positive-delivery") != std::string::npos;
				envelope.wantsDisplay = value.find("display") != std::string::npos;
			}
		} else if (space == kChatNamespace) {
			// Ephemeral-Lifetime falls to 0 for a negative number or for text that does not start
			// with one.
			if (same(local, "Reply-To"))
				envelope.replyTo = value;
			else if (same(local, "Reply-To-Sender"))
				envelope.replyToSender = value;
			else if (same(local, "Forward-From"))
				envelope.forwardFrom = value;
			else if (same(local, "Replaces"))
				envelope.replaces = value;
			else if (same(local, "Retracts"))
				envelope.retracts = value;
			else if (same(local, "Ephemeral-Lifetime"))
				envelope.ephemeralLifetime = std::max<int64_t>(0, std::atoll(value.c_str()));
		}
	}
	// Skips the four bytes of the blank line. The content headers need a blank line of their own,
	// even before an empty body.
	const size_t partStart = split + 4;
	const size_t partSplit = text.find("\r\n\r\n", partStart);
	if (!sawFrom || partSplit == std::string::npos) return false;
	const auto partHeaders = headerLines(text.substr(partStart, partSplit - partStart));
	if (!partHeaders) return false;
	// The largest possible value stands for no Content-Length, so the comparison below leaves the
	// body whole.
	size_t length = std::string::npos;
	for (const auto &[name, value] : *partHeaders) {
		if (same(name, "Content-Type"))
			envelope.contentType = value;
		else if (same(name, "Content-Disposition"))
			envelope.contentDisposition = value;
		else if (same(name, "Content-Length"))
			length = static_cast<size_t>(std::strtoull(value.c_str(), nullptr, 10));
	}
	envelope.body = text.substr(partSplit + 4);
	// Bytes past the stated length are cut: 7 bytes with a length of 5 become 5. A length of 9
	// changes nothing, as the body is never padded.
	if (length < envelope.body.size()) envelope.body.resize(length);
	return !envelope.contentType.empty();
}

std::string buildNotification(const Notification &notification) {
	QString xml;
	QXmlStreamWriter out(&xml);
	out.writeStartDocument();
	out.writeDefaultNamespace(kImdnXmlNamespace);
	out.writeStartElement("imdn");
	out.writeTextElement("message-id", QString::fromStdString(notification.messageId));
	out.writeTextElement("datetime", QString::fromStdString(formatDateTime(notification.dateTime)));
	// An error is reported inside a delivery-notification; the display form is used for Displayed
	// alone.
	const bool display = notification.disposition == Disposition::Displayed;
	out.writeStartElement(display ? "display-notification" : "delivery-notification");
	out.writeStartElement("status");
	out.writeEmptyElement(notification.disposition == Disposition::Error ? "error"
	                      : display                                      ? "displayed"
	                                                                     : "delivered");
	out.writeEndElement();
	out.writeEndElement();
	out.writeEndElement();
	out.writeEndDocument();
	return xml.toStdString();
}

bool parseNotification(const std::string &xml, Notification &notification) {
	QXmlStreamReader in(QByteArray::fromStdString(xml));
	while (!in.atEnd()) {
		in.readNext();
		if (!in.isStartElement()) continue;
		// The local name is matched wherever the element stands, so the elements around the status
		// do not matter. The outcome is the name of an empty element, not its text.
		const auto name = in.name();
		if (name == u"message-id")
			notification.messageId = in.readElementText().trimmed().toStdString();
		else if (name == u"datetime")
			notification.dateTime = parseDateTime(in.readElementText().trimmed().toStdString());
		else if (name == u"delivered")
			notification.disposition = Disposition::Delivered;
		else if (name == u"displayed")
			notification.disposition = Disposition::Displayed;
		else if (name == u"error" || name == u"failed" || name == u"forbidden")
			notification.disposition = Disposition::Error;
	}
	// These checks read the caller's object, so it must come in without an id or disposition from
	// earlier use, or an incomplete document would pass.
	return !in.hasError() && !notification.messageId.empty() && notification.disposition != Disposition::None;
}

std::string buildComposing(const Composing &composing) {
	QString xml;
	QXmlStreamWriter out(&xml);
	out.writeStartDocument();
	out.writeDefaultNamespace(kComposingXmlNamespace);
	out.writeStartElement("isComposing");
	out.writeTextElement("state", composing.active ? "active" : "idle");
	out.writeTextElement("contenttype", "text/plain");
	// The refresh interval is sent just with an active notice and a positive number.
	if (composing.active && composing.refresh > 0) out.writeTextElement("refresh", QString::number(composing.refresh));
	out.writeEndElement();
	out.writeEndDocument();
	return xml.toStdString();
}

bool parseComposing(const std::string &xml, Composing &composing) {
	QXmlStreamReader in(QByteArray::fromStdString(xml));
	// Tells a missing state from an idle one, which would both leave active false in a fresh
	// object.
	bool sawState = false;
	while (!in.atEnd()) {
		in.readNext();
		if (!in.isStartElement()) continue;
		if (in.name() == u"state") {
			// A state other than "active" counts as idle.
			composing.active = in.readElementText().trimmed() == u"active";
			sawState = true;
		} else if (in.name() == u"refresh") {
			composing.refresh = in.readElementText().trimmed().toInt();
		}
	}
	return !in.hasError() && sawState;
}

std::string buildFileInfo(const FileInfo &info) {
	QString xml;
	QXmlStreamWriter out(&xml);
	out.writeStartDocument();
	out.writeDefaultNamespace(kFileXmlNamespace);
	// Declared ahead of the root element, so the prefix lands on it and playing-length can use it
	// further in.
	out.writeNamespace(kAudioXmlNamespace, "am");
	out.writeStartElement("file");
	out.writeStartElement("file-info");
	out.writeAttribute("type", "file");
	out.writeTextElement("file-size", QString::number(info.size));
	out.writeTextElement("file-name", QString::fromStdString(info.name));
	out.writeTextElement("content-type", QString::fromStdString(info.contentType));
	if (info.duration > 0) out.writeTextElement(kAudioXmlNamespace, "playing-length", QString::number(info.duration));
	out.writeStartElement("data");
	out.writeAttribute("url", QString::fromStdString(info.url));
	// An expiry that is not known is left out instead of being sent empty.
	if (!info.until.empty()) out.writeAttribute("until", QString::fromStdString(info.until));
	out.writeEndElement();
	out.writeEndElement();
	out.writeEndElement();
	out.writeEndDocument();
	return xml.toStdString();
}

bool parseFileInfo(const std::string &xml, FileInfo &info) {
	QXmlStreamReader in(QByteArray::fromStdString(xml));
	bool inFile = false;
	while (!in.atEnd()) {
		in.readNext();
		// Closes the description, so elements between two file-info blocks are not taken for the
		// file's.
		if (in.isEndElement() && in.name() == u"file-info") inFile = false;
		if (!in.isStartElement()) continue;
		const auto name = in.name();
		if (name == u"file-info") {
			// The thumbnail is described the same way; only the file counts.
			inFile = in.attributes().value("type") == u"file";
		} else if (!inFile) {
			continue;
		} else if (name == u"file-size") {
			info.size = in.readElementText().trimmed().toLongLong();
		} else if (name == u"file-name") {
			// The name is not trimmed as the other texts are: blanks at its ends may belong to it.
			info.name = in.readElementText().toStdString();
		} else if (name == u"content-type") {
			info.contentType = in.readElementText().trimmed().toStdString();
		} else if (name == u"playing-length") {
			info.duration = in.readElementText().trimmed().toInt();
		} else if (name == u"data") {
			info.url = in.attributes().value("url").toString().toStdString();
			info.until = in.attributes().value("until").toString().toStdString();
		}
	}
	// The URL is the one field required; a missing attribute reads as empty and fails here. A size
	// that is not a number has become 0 and does not.
	return !in.hasError() && !info.url.empty();
}

} // namespace vantrope::internal::wire
