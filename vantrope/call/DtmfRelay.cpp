/*
 * Writes and reads the text body that carries one key press. formatDtmfRelay() puts in the digit
 * and duration as given; parseDtmfRelay() reads line by line and leaves the signal's value to
 * signalCharacter(), which goes through the event codes. Zero stands for no digit throughout.
 */
#include "vantrope/call/DtmfRelay.h"

#include <QByteArray>
#include <QList>
#include <cctype>

#include "vantrope/media/Dtmf.h"

namespace vantrope::internal {

namespace {
// A key held longer than this is no key press.
constexpr int kLongestPressMs = 10000;
constexpr size_t kLargestBody = 1024;

// "5", "*", "a": the character; "10" to "15": the event code of "*" to "D".
char signalCharacter(const QByteArray &value) {
	if (value.size() == 1) {
		// The cast to unsigned char matters: std::toupper() is undefined for the negative values a
		// plain char can hold.
		const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
		return media::dtmfCharacter(media::dtmfEventCode(upper));
	}
	bool number = false;
	const int code = value.toInt(&number);
	return number ? media::dtmfCharacter(code) : 0;
}
} // namespace

std::string formatDtmfRelay(char digit, int durationMs) {
	return "Signal=" + std::string(1, digit) + "\r\nDuration=" + std::to_string(durationMs) + "\r\n";
}

char parseDtmfRelay(const std::string &body) {
	if (body.size() > kLargestBody) return 0;
	char digit = 0;
	bool signalSeen = false;
	for (QByteArray line : QByteArray::fromStdString(body).split('\n')) {
		line = line.trimmed();
		if (line.isEmpty()) continue;
		const qsizetype equals = line.indexOf('=');
		// Refuses the whole body for a line without "=" (-1) or with nothing before it (0).
		if (equals <= 0) return 0;
		const QByteArray key = line.left(equals).trimmed().toLower();
		const QByteArray value = line.mid(equals + 1).trimmed();
		if (key == "signal") {
			if (signalSeen) return 0;
			signalSeen = true;
			digit = signalCharacter(value);
		} else if (key == "duration") {
			bool number = false;
			const int duration = value.toInt(&number);
			if (!number || duration <= 0 || duration > kLongestPressMs) return 0;
		}
	}
	// Unknown keys are passed over and a duration is not required: "Signal=5" alone gives "5",
	// while a body without a signal still gives 0.
	return digit;
}

} // namespace vantrope::internal
