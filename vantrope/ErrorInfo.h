/*
 * Holds one failure report as plain values: set() replaces the five fields together, the getters
 * return copies, and an object that was not set reads Reason::None, code 0 and empty texts.
 */
#pragma once

#include <string>

#include "vantrope/Enums.h"

namespace vantrope {

// Why a call ends or is refused, as the SIP answer carries it.
class ErrorInfo {
public:
	// Reason and code are stored as given; neither is derived from the other.
	void set(const std::string &protocol, Reason reason, int protocolCode, const std::string &phrase,
	         const std::string &warnings) {
		mProtocol = protocol;
		mReason = reason;
		mProtocolCode = protocolCode;
		mPhrase = phrase;
		mWarnings = warnings;
	}
	std::string getProtocol() const { return mProtocol; }
	Reason getReason() const { return mReason; }
	int getProtocolCode() const { return mProtocolCode; }
	std::string getPhrase() const { return mPhrase; }
	std::string getWarnings() const { return mWarnings; }

private:
	std::string mProtocol;
	Reason mReason = Reason::None;
	int mProtocolCode = 0;
	std::string mPhrase;
	std::string mWarnings;
};

} // namespace vantrope
