#pragma once

#include <QString>

// The one gate for a destination typed for a call or a conversation: a SIP address (given the
// "sip:" scheme when it has none) or a number (separators removed, numbers of the national
// rewrite's country in national form). GUI thread, pure.
class SipDestination {
public:
	static constexpr int kMaxLength = 256;
	static constexpr int kMaxNumberLength = 64;

	// The destination to call or write to; empty when `raw` is not acceptable.
	static QString normalize(const QString &raw);

private:
	static QString normalizeAddress(const QString &text);
	static QString normalizeNumber(const QString &text);
};
