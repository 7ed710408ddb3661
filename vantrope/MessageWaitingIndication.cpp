/*
 * Turns the text of a message-summary body into an indication object. parse() walks the body line
 * by line, splits each line at its first colon and sends the value, by header name, to the status
 * flag, the account address or readSummary(). readSummary() takes its numbers from readCount(),
 * which moves a cursor shared by reference. A line that does not fit is skipped without spoiling
 * the others.
 */
#include "vantrope/MessageWaitingIndication.h"

#include <array>
#include <cctype>
#include <utility>

#include "vantrope/Address.h"
#include "vantrope/internal/SipText.h"

namespace vantrope {

namespace {
using ContextClass = MessageWaitingIndicationSummary::ContextClass;

// A summary is a few lines; anything much larger is not one.
constexpr size_t kMaxBodySize = 16 * 1024;

// Kept in lower case because parse() lowers the header name before it compares; a capital letter
// here would never match.
const std::array<std::pair<const char *, ContextClass>, 6> kClasses{{{"voice-message", ContextClass::Voice},
                                                                     {"fax-message", ContextClass::Fax},
                                                                     {"pager-message", ContextClass::Pager},
                                                                     {"multimedia-message", ContextClass::Multimedia},
                                                                     {"text-message", ContextClass::Text},
                                                                     {"none-message", ContextClass::None}}};

std::string trimmedField(const std::string &text) {
	size_t first = 0, last = text.size();
	while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
		++first;
	while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
		--last;
	return text.substr(first, last - first);
}

// Reads a count at `at`, moving past it; -1 when there is none or it is absurd.
int readCount(const std::string &text, size_t &at) {
	while (at < text.size() && text[at] == ' ')
		++at;
	long value = 0;
	const size_t start = at;
	// Nine digits at most keep the value within an int. A tenth stays unread: "1234567890/0"
	// leaves the cursor on the last digit of the first number, where readSummary() wants a slash,
	// so that summary is dropped.
	while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 9)
		value = value * 10 + (text[at++] - '0');
	return at == start ? -1 : static_cast<int>(value);
}

// "new/old" optionally followed by "(newUrgent/oldUrgent)".
std::shared_ptr<MessageWaitingIndicationSummary> readSummary(ContextClass contextClass, const std::string &value) {
	size_t at = 0;
	const int nbNew = readCount(value, at);
	// The bound is tested before the character is read. A blank in front of the slash is not
	// skipped, so "2 /8" gives no summary.
	if (nbNew < 0 || at >= value.size() || value[at] != '/') return nullptr;
	++at;
	const int nbOld = readCount(value, at);
	if (nbOld < 0) return nullptr;
	int newUrgent = 0, oldUrgent = 0;
	while (at < value.size() && value[at] == ' ')
		++at;
	// The urgent part may be absent and then counts as 0/0. Once the parenthesis is open, both
	// numbers must follow: "2/8 (0" loses the whole summary, the 2 and 8 included.
	if (at < value.size() && value[at] == '(') {
		++at;
		newUrgent = readCount(value, at);
		if (newUrgent < 0 || at >= value.size() || value[at] != '/') return nullptr;
		++at;
		oldUrgent = readCount(value, at);
		if (oldUrgent < 0) return nullptr;
	}
	return std::make_shared<MessageWaitingIndicationSummary>(contextClass, nbNew, nbOld, newUrgent, oldUrgent);
}
} // namespace

std::shared_ptr<const MessageWaitingIndicationSummary>
MessageWaitingIndication::getSummary(MessageWaitingIndicationSummary::ContextClass contextClass) const {
	for (const auto &summary : mSummaries)
		if (summary->getContextClass() == contextClass) return summary;
	return nullptr;
}

std::shared_ptr<MessageWaitingIndication> MessageWaitingIndication::parse(const std::string &body) {
	if (body.size() > kMaxBodySize) return nullptr;
	auto indication = std::make_shared<MessageWaitingIndication>();
	bool sawStatus = false;
	size_t start = 0;
	while (start < body.size()) {
		size_t end = body.find('\n', start);
		// A last line without a newline runs to the end of the body; start then lands past the
		// size and ends the loop.
		if (end == std::string::npos) end = body.size();
		const std::string line = body.substr(start, end - start);
		start = end + 1;
		// Only the first colon separates, so the colon inside a "sip:" address stays in the value.
		// Trimming also takes off the carriage return of a CRLF line end.
		const size_t colon = line.find(':');
		if (colon == std::string::npos) continue;
		const std::string name = internal::lower(trimmedField(line.substr(0, colon)));
		const std::string value = trimmedField(line.substr(colon + 1));
		if (name == "messages-waiting") {
			sawStatus = true;
			indication->mMessageWaiting = internal::lower(value) == "yes";
		} else if (name == "message-account") {
			indication->mAccountAddress = Address::create(value);
		} else {
			for (const auto &[header, contextClass] : kClasses) {
				// The first readable line of a kind wins. One that failed to parse was not stored,
				// so a later line of the same kind can still fill it.
				if (name != header || indication->getSummary(contextClass)) continue;
				if (auto summary = readSummary(contextClass, value)) indication->mSummaries.push_back(summary);
			}
		}
	}
	return sawStatus ? indication : nullptr;
}

} // namespace vantrope
