#pragma once

#include <QList>
#include <QSharedPointer>

class DownloadablePayloadTypeCore;

// The codecs the user may download (H.264), whose address and digest are settings.
class DownloadableCodecs {
public:
	// Made anew at each call, in the SIP thread: the codecs to offer, for the GUI thread.
	static QList<QSharedPointer<DownloadablePayloadTypeCore>> getVideoPayloadTypes();
	// SIP thread, at start: each installed codec not from its current address is downloaded again as an update.
	static void checkUpdates();
};
