#pragma once

#include <QString>

// What a typed or stored address says about its user, read from the text alone.
class AddressText {
public:
	// The part before the last "@", without a leading "sip:".
	static QString getUsername(const QString &address);
	// A user name alone, without domain: "alice", "<sip:alice>", "sips:a.b-c".
	static bool isUsername(const QString &text);
};
