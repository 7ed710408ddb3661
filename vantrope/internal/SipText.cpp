/*
 * Stateless helpers between libre's raw bytes and strings; each works on its argument alone.
 */
#include "vantrope/internal/SipText.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <re.h>

namespace vantrope::internal {

std::string text(const struct pl &value) {
	return value.p ? std::string(value.p, value.l) : std::string();
}

std::string lower(std::string value) {
	// tolower is undefined for negative values, which bytes above 0x7F would give as plain char.
	std::transform(value.begin(), value.end(), value.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return value;
}

bool isUtf8(const std::string &value) {
	QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
	// Decoding happens on conversion to QString, so this must come before hasError(). Stateless
	// makes a sequence cut off at the end an error.
	const QString decoded = decoder(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
	return !decoder.hasError();
}

std::string quotedStringContent(const std::string &text) {
	std::string out;
	out.reserve(text.size());
	for (const char c : text) {
		if (c == '\r' || c == '\n') {
			out += ' ';
			continue;
		}
		// a"b becomes a\"b; a tab stays bare, and CR LF has become two blanks above.
		if (c == '"' || c == '\\' || c == 0x7F || (static_cast<unsigned char>(c) < 0x20 && c != '\t')) out += '\\';
		out += c;
	}
	return out;
}

std::string requestUriOf(const struct mbuf *request) {
	const std::string line(reinterpret_cast<const char *>(request->buf), std::min<size_t>(request->end, 4096));
	const size_t start = line.find(' ');
	const size_t end = start == std::string::npos ? start : line.find(' ', start + 1);
	const size_t lineEnd = line.find('\r');
	if (end == std::string::npos || (lineEnd != std::string::npos && end > lineEnd)) return {};
	return line.substr(start + 1, end - start - 1);
}

} // namespace vantrope::internal
