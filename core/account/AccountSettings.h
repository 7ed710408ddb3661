#pragma once

#include <QString>

// The account settings the user edits and saves: held by the account object
// until save writes them into the account model. AccountFields describes them.
struct AccountSettings {
	QString mwiServerAddress;
	// "UDP", "TCP", "TLS" or "DTLS".
	QString transport;
	QString registrarUri;
	QString outboundProxyUri;
	QString stunServer;
	bool iceEnabled = false;
	bool avpfEnabled = false;
	bool bundleModeEnabled = false;
	// Seconds.
	int expire = 0;
	QString conferenceFactoryAddress;
	QString audioVideoConferenceFactoryAddress;
	QString vexaServerUrl;
	QString ccmpServerUrl;
	QString voicemailAddress;

	bool operator==(const AccountSettings &) const = default;
};
