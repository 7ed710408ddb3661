/*
 * Keeps the rows in step with a folder on disk. Each reload starts with lUpdate, whether from a
 * timer, from setSelf() or from outside; its handler announces the loading and has the bridge scan
 * in the SIP thread. The result comes back through deliver() in the GUI thread, which merges the
 * rows, links their removal, renews the folder watch and ends the loading. Folder changes and
 * ended calls go through the reload timer first, while unreadable files start the retry timer.
 */
#include "core/recording/RecordingList.h"

#include "base/LogCategories.h"
#include "base/text/DateFormat.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/recording/RecordingListBridge.h"
#include "model/core/CoreModel.h"

#include <QDir>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecordingList)

namespace {
constexpr int kReloadDelayMs = 700;
constexpr int kRetryDelayMs = 3000;
enum Role { ModelData = 0, SectionMonth = 1 };
} // namespace

const QStringList &RecordingList::recordingExtensions() {
	static const QStringList extensions{"mkv", "mka", "wav"};
	return extensions;
}

QSharedPointer<RecordingList> RecordingList::create() {
	QSharedPointer<RecordingList> list(new RecordingList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	// This needs the shared pointer, so it cannot be done in the constructor.
	list->setSelf(list);
	return list;
}

RecordingList::RecordingList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	// Shared pointers own the list, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mReloadTimer.setSingleShot(true);
	mReloadTimer.setInterval(kReloadDelayMs);
	mRetryTimer.setSingleShot(true);
	mRetryTimer.setInterval(kRetryDelayMs);
	mHandles.follow(this);
}

RecordingList::~RecordingList() {
	Thread::checkMainThread("~" + getClassName());
	mBridge.reset();
	mModelConnection.reset();
}

void RecordingList::setSelf(const QSharedPointer<RecordingList> &me) {
	// The order matters: the bridge is made over this connection, the model's signals need the
	// bridge, and the first lUpdate comes last, once its handler is in place.
	mModelConnection = SafeConnection<RecordingList, CoreModel>::create(me, CoreModel::getInstance());
	connect(&mReloadTimer, &QTimer::timeout, this, [this]() { emit lUpdate(); });
	connect(&mRetryTimer, &QTimer::timeout, this, [this]() { emit lUpdate(); });
	connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, [this]() { mReloadTimer.start(); });
	mBridge = makeBridge<RecordingListBridge>(mModelConnection.toWeakRef());
	mModelConnection->connectCoreSignal(&RecordingList::lUpdate, [this]() {
		Thread::checkMainThread(log(Q_FUNC_INFO) + " lUpdate");
		emit listAboutToBeReset();
		emit loadingChanged(true);
		toBridge(mModelConnection, mBridge, [](RecordingListBridge &bridge) { bridge.scan(); });
	});
	RecordingListBridge::connectModel(mBridge, *mModelConnection);
	emit lUpdate();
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
		// The captured pointer cannot outlive its target, since the connection ends with the
		// recording that sends the signal.
		connect(recording, &RecordingCore::removed, this, [this, recording]() { ListProxy::remove(recording); });
	}
	watchFolder(result.folder);
	emit loadingChanged(false);
	// With kMaxRetries at 3, a file that stays unreadable brings three more scans, each 3 seconds
	// after a delivery, then no more. The count returns to zero only after a scan without
	// unreadable files.
	if (!result.mediaUnreadable)
		mRetryCount = 0;
	else if (mRetryCount < kMaxRetries) {
		++mRetryCount;
		mRetryTimer.start();
	}
}

void RecordingList::reloadSoon() {
	// Starting a running timer restarts it, so a burst of changes ends in one scan, 700 ms after
	// the last of them.
	mReloadTimer.start();
}

void RecordingList::watchFolder(const QString &folder) {
	// The watcher drops a folder that is deleted, so the same name alone is not enough: with
	// nothing watched, the folder is added again if it is back.
	if (folder == mWatchedFolder && !mWatcher.directories().isEmpty()) return;
	if (!mWatcher.directories().isEmpty()) mWatcher.removePaths(mWatcher.directories());
	mWatchedFolder = folder;
	if (!folder.isEmpty() && QFileInfo(folder).isDir()) mWatcher.addPath(folder);
}

void RecordingList::removeAll() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// A copy, because each removeFile() that succeeds emits removed, which takes the row out of
	// mList during the loop.
	const QList<QSharedPointer<QObject>> rows = mList;
	for (const auto &row : rows)
		if (auto *recording = qobject_cast<RecordingCore *>(row.get())) recording->removeFile();
}

QVariant RecordingList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= mList.size()) return {};
	const auto recording = mList.at(index.row()).objectCast<RecordingCore>();
	if (!recording) return {};
	// QML gets the cached handle of the recording, not the recording itself.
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
