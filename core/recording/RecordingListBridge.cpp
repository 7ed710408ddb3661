/*
 * Reads the recordings folder in the SIP thread and hands the list a finished result. scan() picks
 * the folder, scanFolder() opens each recording with one shared media player and makes its
 * RecordingCore, and toCore() passes everything to deliver(). A released call asks the list for a
 * later reload instead of scanning at once.
 */
#include "core/recording/RecordingListBridge.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "core/recording/RecordingCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"
#include "vantrope/fw/FwMediaPlayer.h"

#include <QDir>

namespace {
QString recordingsFolder() {
	QString folder;
	if (auto settings = SettingsModel::getInstance()) folder = settings->getSavedCallsFolder();
	// Without settings, or with no folder saved in them, the captures folder is used.
	return folder.isEmpty() ? AppPaths::getCapturesDirPath() : folder;
}
} // namespace

// Its lines are the list's: they keep its name.
QString RecordingListBridge::getClassName() const {
	return QStringLiteral("RecordingList");
}

RecordingListBridge::RecordingListBridge(Road road) : Bridge(std::move(road)) {}

RecordingListBridge::~RecordingListBridge() = default;

void RecordingListBridge::connectModel(const std::shared_ptr<RecordingListBridge> &bridge, Connection &connection) {
	connection.connectModelSignal(&CoreModel::callStateChanged,
	                              onBridge(bridge, &RecordingListBridge::onCallStateChanged));
}

void RecordingListBridge::scan() {
	Thread::checkSipThread(log("scan"));
	const RecordingList::ScanResult result = scanFolder(recordingsFolder());
	// The job holds its own copy of the result, so it does not depend on this function's locals.
	toCore([result](RecordingList &list) { list.deliver(result); });
}

RecordingList::ScanResult RecordingListBridge::scanFolder(const QString &folder) {
	RecordingList::ScanResult result;
	result.folder = folder;
	// A missing folder gives no entries; the empty result is still delivered, which clears the
	// rows and ends the loading.
	const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
	FWMediaPlayer *prober = nullptr;
	if (!entries.isEmpty()) {
		// Without a core (a restart under way) there is no media factory to ask.
		auto core = CoreModel::getInstance() ? CoreModel::getInstance()->getCore() : nullptr;
		FWFactory *factory = core ? vantrope_core_get_fw_factory(core->cPtr()) : nullptr;
		if (factory) prober = fw_media_player_new(factory, nullptr, nullptr, nullptr);
		if (!prober) qCWarning(lcMedia).noquote() << "No prober available, media info will not be read";
	}
	for (const QFileInfo &entry : entries) {
		// The last suffix decides, whatever its case: "a.MKV" is taken, "a.mkv.part" is not.
		if (!RecordingList::recordingExtensions().contains(entry.suffix().toLower())) continue;
		int duration = 0;
		// With no prober a file stays valid with duration 0, and mediaUnreadable stays false, so
		// no retry follows.
		bool video = false, valid = true;
		if (prober) {
			if (fw_media_player_open(prober, entry.absoluteFilePath().toUtf8().constData())) {
				// A negative duration from the player becomes 0.
				duration = qMax(0, fw_media_player_get_duration(prober));
				video = fw_media_player_has_video_track(prober) != 0;
				// The same player opens the next file, so each successful open is paired with a
				// close.
				fw_media_player_close(prober);
			} else {
				qCWarning(lcMedia).noquote() << QString("Media %1 is not readable yet, keeping it without media info")
				                                    .arg(entry.absoluteFilePath());
				valid = false;
				// One unreadable file marks the whole scan, which lets deliver() plan a retry.
				result.mediaUnreadable = true;
			}
		}
		// Named here, in the SIP thread: the recording is the GUI thread's once made.
		const QString peer = RecordingCore::peerAddressOf(entry);
		// With no peer the name passed is empty, and the recording keeps the one taken from its
		// file name.
		result.recordings << RecordingCore::create(entry, duration, video, valid,
		                                           peer.isEmpty() ? QString() : ToolModel::getDisplayName(peer));
	}
	if (prober) fw_media_player_free(prober);
	return result;
}

void RecordingListBridge::onCallStateChanged(const std::shared_ptr<vantrope::Core> &,
                                             const std::shared_ptr<vantrope::Call> &, vantrope::Call::State state,
                                             const std::string &) {
	if (state == vantrope::Call::State::Released) toCore([](RecordingList &list) { list.reloadSoon(); });
}
