// The codecs the user may download, and their update check at start.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

namespace {
struct DownloadSource {
	QString url;
	QString checksum;
};

// The address and digest are settings, which only the SIP thread reads: every caller runs there.
DownloadSource readH264Source() {
	Thread::checkSipThread(Utils::logLine(Q_FUNC_INFO));
	DownloadSource source;
	if (auto settings = SettingsModel::getInstance()) {
		source.url = settings->getH264DownloadUrl();
		source.checksum = settings->getH264DownloadChecksum();
	}
	return source;
}
} // namespace

QList<QSharedPointer<DownloadablePayloadTypeCore>> Utils::getDownloadableVideoPayloadTypes() {
	const DownloadSource h264 = readH264Source();
	return {DownloadablePayloadTypeCore::create(PayloadTypeCore::Family::Video, QStringLiteral("H264"),
	                                            QStringLiteral("Provided by CISCO SYSTEM,INC"), h264.url,
	                                            QStringLiteral("libopenh264.so"), h264.checksum)};
}

void Utils::checkDownloadedCodecsUpdates() {
	Thread::checkSipThread(logLine(Q_FUNC_INFO));
	for (const auto &codec : getDownloadableVideoPayloadTypes())
		if (codec->shouldDownloadUpdate()) postToApp([codec]() { codec->downloadAndExtract(true); });
}
