#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QNetworkReply;

// The phone directory of each account: a JSON list of names and numbers on an
// HTTPS server. The last accepted document is cached in the configuration,
// and look-ups answer from that cache only, never from the network.
class ServerDirectoryManager : public QObject {
	Q_OBJECT
public:
	struct Entry {
		QString name;
		QString number;
		bool operator==(const Entry &) const = default;
	};

	static constexpr qint64 kMaxBodySize = 524288;
	static constexpr int kTimeoutMs = 20000;
	static constexpr int kMaxNameLength = 128;
	static constexpr int kMaxNumberLength = 32;

	static ServerDirectoryManager *getInstance();

	// An address that is not a valid HTTPS URL switches the identity's directory off.
	Q_INVOKABLE void setDirectoryUrl(const QString &identity, const QString &url);
	Q_INVOKABLE QString getDirectoryUrl(const QString &identity) const;
	// Starts the download of the identity's directory and returns at once: false when it has no
	// address. The answer arrives in the calling thread as refreshFinished, after directoryUpdated
	// when the document was accepted and cached.
	Q_INVOKABLE bool refresh(const QString &identity);
	// How long a download may take; tests shorten it.
	void setTimeoutMs(int timeoutMs) { mTimeoutMs = timeoutMs; }

	QList<Entry> getEntries(const QString &identity) const;
	// Names that hold the filter in any case, numbers that hold it as typed.
	QList<Entry> findEntries(const QString &identity, const QString &filter) const;

	static bool isValidDirectoryUrl(const QString &url);
	// Appends the entries of an accepted document to `entries`.
	static bool parseDirectory(const QString &body, QList<Entry> &entries);
	static QString urlKey(const QString &identity);
	static QString cacheKey(const QString &identity, const QString &url);

signals:
	void directoryUpdated(QString identity, int entryCount);
	void refreshFinished(QString identity, bool cached);

private:
	ServerDirectoryManager() = default;

	// Downloads `url` in this thread's event loop; `finished` gets the body of a 200 answer, or false.
	static void fetch(const QString &url, int timeoutMs,
	                  std::function<void(bool success, const QString &body)> finished);
	// The rest of a refresh once its download ended: true when the document was cached.
	bool conclude(const QString &identity, const QString &url, bool fetched, const QString &body);
	// Takes what arrived, up to one byte past the limit; true once past it.
	static bool readReply(QNetworkReply *reply, QByteArray &body);
	QString readCache(const QString &identity, const QString &url) const;
	void writeCache(const QString &identity, const QString &url, const QString &body);

	mutable QMutex mMutex;
	QHash<QString, QString> mUrls;
	std::atomic_int mTimeoutMs{kTimeoutMs};
};
