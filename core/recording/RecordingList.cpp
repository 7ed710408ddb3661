#include "core/recording/RecordingList.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/text/DateFormat.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/fw/FwMediaPlayer.h"

#include <QDir>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecordingList)

namespace {
constexpr int kReloadDelayMs = 700;
constexpr int kRetryDelayMs = 3000;
enum Role { ModelData = 0, SectionMonth = 1 };

QString recordingsFolder() {
	QString folder;
	if (auto settings = SettingsModel::getInstance()) folder = settings->getSavedCallsFolder();
	return folder.isEmpty() ? AppPaths::getCapturesDirPath() : folder;
}
} // namespace

const QStringList &RecordingList::recordingExtensions() {
	static const QStringList extensions{"mkv", "mka", "wav"};
	return extensions;
}

QSharedPointer<RecordingList> RecordingList::create() {
	QSharedPointer<RecordingList> list(new RecordingList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

RecordingList::RecordingList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mReloadTimer.setSingleShot(true);
	mReloadTimer.setInterval(kReloadDelayMs);
	mRetryTimer.setSingleShot(true);
	mRetryTimer.setInterval(kRetryDelayMs);
	mHandles.follow(this);
}

RecordingList::~RecordingList() {
	Thread::checkMainThread("~" + getClassName());
	mModelConnection.reset();
}

void RecordingList::setSelf(const QSharedPointer<RecordingList> &me) {
	mModelConnection = SafeConnection<RecordingList, CoreModel>::create(me, CoreModel::getInstance());
	connect(&mReloadTimer, &QTimer::timeout, this, [this]() { emit lUpdate(); });
	connect(&mRetryTimer, &QTimer::timeout, this, [this]() { emit lUpdate(); });
	connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, [this]() { mReloadTimer.start(); });
	mModelConnection->connectCoreSignal(&RecordingList::lUpdate, [this]() {
		Thread::checkMainThread(log(Q_FUNC_INFO) + " lUpdate");
		emit listAboutToBeReset();
		emit loadingChanged(true);
		mModelConnection->postToModel([this]() {
			Thread::checkSipThread(log("scan"));
			auto result = std::make_shared<ScanResult>(scan(recordingsFolder()));
			mModelConnection->postToCore([this, result]() { deliver(*result); });
		});
	});
	mModelConnection->connectModelSignal(&CoreModel::callStateChanged,
	                                     [this](const std::shared_ptr<vantrope::Core> &,
	                                            const std::shared_ptr<vantrope::Call> &, vantrope::Call::State state,
	                                            const std::string &) {
		                                     if (state == vantrope::Call::State::Released)
			                                     mModelConnection->postToCore([this]() { mReloadTimer.start(); });
	                                     });
	emit lUpdate();
}

RecordingList::ScanResult RecordingList::scan(const QString &folder) {
	ScanResult result;
	result.folder = folder;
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
		if (!recordingExtensions().contains(entry.suffix().toLower())) continue;
		int duration = 0;
		bool video = false, valid = true;
		if (prober) {
			if (fw_media_player_open(prober, entry.absoluteFilePath().toUtf8().constData())) {
				duration = qMax(0, fw_media_player_get_duration(prober));
				video = fw_media_player_has_video_track(prober) != 0;
				fw_media_player_close(prober);
			} else {
				qCWarning(lcMedia).noquote() << QString("Media %1 is not readable yet, keeping it without media info")
				                                    .arg(entry.absoluteFilePath());
				valid = false;
				result.mediaUnreadable = true;
			}
		}
		// Named here, in the SIP thread: the recording is the GUI thread's once made.
		const QString peer = RecordingCore::peerAddressOf(entry);
		result.recordings << RecordingCore::create(entry, duration, video, valid,
		                                           peer.isEmpty() ? QString() : ToolModel::getDisplayName(peer));
	}
	if (prober) fw_media_player_free(prober);
	return result;
}

void RecordingList::deliver(const ScanResult &result) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Rows keep their place across reloads: a file is its path. A replaced row's
	// removal must not reach the list any more, and its handle goes with it.
	for (const auto &left : reloadItems(result.recordings, &RecordingCore::getFilePath)) {
		disconnect(left.get(), nullptr, this, nullptr);
		mHandles.remove(qobject_cast<const RecordingCore *>(left.get()));
	}
	for (const auto &item : std::as_const(mList)) {
		auto *recording = qobject_cast<RecordingCore *>(item.get());
		if (!recording) continue;
		// Rows kept from the last delivery are wired already.
		disconnect(recording, &RecordingCore::removed, this, nullptr);
		connect(recording, &RecordingCore::removed, this, [this, recording]() { ListProxy::remove(recording); });
	}
	watchFolder(result.folder);
	emit loadingChanged(false);
	if (!result.mediaUnreadable)
		mRetryCount = 0;
	else if (mRetryCount < kMaxRetries) {
		++mRetryCount;
		mRetryTimer.start();
	}
}

void RecordingList::watchFolder(const QString &folder) {
	if (folder == mWatchedFolder && !mWatcher.directories().isEmpty()) return;
	if (!mWatcher.directories().isEmpty()) mWatcher.removePaths(mWatcher.directories());
	mWatchedFolder = folder;
	if (!folder.isEmpty() && QFileInfo(folder).isDir()) mWatcher.addPath(folder);
}

void RecordingList::removeAll() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	const QList<QSharedPointer<QObject>> rows = mList;
	for (const auto &row : rows)
		if (auto *recording = qobject_cast<RecordingCore *>(row.get())) recording->removeFile();
}

QVariant RecordingList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= mList.size()) return {};
	const auto recording = mList.at(index.row()).objectCast<RecordingCore>();
	if (!recording) return {};
	if (role == ModelData) return QVariant::fromValue(mHandles.get(recording));
	if (role == SectionMonth)
		return recording->getDateTime().date().year() == QDate::currentDate().year()
		           ? DateFormat::toDateMonthString(recording->getDateTime())
		           : DateFormat::toDateMonthAndYearString(recording->getDateTime());
	return {};
}

QHash<int, QByteArray> RecordingList::roleNames() const {
	return {{ModelData, "$modelData"}, {SectionMonth, "$sectionMonth"}};
}
