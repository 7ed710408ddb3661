/*
 * Makes the downloadable codec in the SIP thread from the address and digest in the settings. The
 * update check makes the same codecs and posts those that need an update to the GUI thread, where
 * the transfer has to run.
 */
#include "core/payload-type/DownloadableCodecs.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"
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
	Thread::checkSipThread(QStringLiteral("[Utils]: %1").arg(Q_FUNC_INFO));
	DownloadSource source;
	// Without settings the source has no digest, and a codec made from it refuses to download.
	if (auto settings = SettingsModel::getInstance()) {
		source.url = settings->getH264DownloadUrl();
		source.checksum = settings->getH264DownloadChecksum();
	}
	return source;
}
} // namespace

QList<QSharedPointer<DownloadablePayloadTypeCore>> DownloadableCodecs::getVideoPayloadTypes() {
	const DownloadSource h264 = readH264Source();
	return {DownloadablePayloadTypeCore::create(PayloadTypeCore::Family::Video, QStringLiteral("H264"),
	                                            QStringLiteral("Provided by CISCO SYSTEM,INC"), h264.url,
	                                            QStringLiteral("libopenh264.so"), h264.checksum)};
}

void DownloadableCodecs::checkUpdates() {
	Thread::checkSipThread(QStringLiteral("[Utils]: %1").arg(Q_FUNC_INFO));
	// The posted job holds the shared pointer, since the list made for this loop is gone before
	// the GUI thread runs it. The argument true marks the download as an update, which is staged
	// beside the library in use.
	for (const auto &codec : getVideoPayloadTypes())
		if (codec->shouldDownloadUpdate()) GuiThread::post([codec]() { codec->downloadAndExtract(true); });
}
