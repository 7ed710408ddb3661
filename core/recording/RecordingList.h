#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/recording/RecordingCore.h"
#include "core/recording/RecordingGui.h"

#include <QFileSystemWatcher>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

class CoreModel;
class RecordingListBridge;
template <class A, class B> class SafeConnection;

// The call recordings of the recordings folder, one row per file. The folder
// is scanned in the SIP thread (RecordingListBridge, with each file's duration
// and video flag), followed by a watcher, reloaded after calls end and retried
// while a file is still unreadable.
class RecordingList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// What a scan hands back to the GUI thread.
	struct ScanResult {
		QList<QSharedPointer<QObject>> recordings;
		QString folder;
		bool mediaUnreadable = false;
	};

	static QSharedPointer<RecordingList> create();
	~RecordingList() override;
	void setSelf(const QSharedPointer<RecordingList> &me);

	void removeAll();
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// The lower-case suffixes of recording files.
	static const QStringList &recordingExtensions();
	static constexpr int kMaxRetries = 3;

	// What the bridge's jobs hand over, in this thread.
	void deliver(const ScanResult &result);
	// A call ended: its recording may be in the folder in a moment.
	void reloadSoon();

signals:
	void lUpdate();
	void listAboutToBeReset();
	void loadingChanged(bool loading);

private:
	explicit RecordingList(QObject *parent = nullptr);
	void watchFolder(const QString &folder);

	QString mWatchedFolder;
	QFileSystemWatcher mWatcher;
	QTimer mReloadTimer;
	QTimer mRetryTimer;
	int mRetryCount = 0;
	QSharedPointer<SafeConnection<RecordingList, CoreModel>> mModelConnection;
	std::shared_ptr<RecordingListBridge> mBridge;
	HandleCache<RecordingCore, RecordingGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
