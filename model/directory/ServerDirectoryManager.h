#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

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
	// Downloads, checks and caches the identity's directory; true when a new document was cached.
	// Blocks its caller's own work for the download while that thread's events keep flowing.
	Q_INVOKABLE bool refresh(const QString &identity);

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

private:
	ServerDirectoryManager() = default;

	// The body of a 200 answer, or false.
	static bool fetch(const QString &url, QString &body);
	// Takes what arrived, up to one byte past the limit; true once past it.
	static bool readReply(QNetworkReply *reply, QByteArray &body);
	QString readCache(const QString &identity, const QString &url) const;
	void writeCache(const QString &identity, const QString &url, const QString &body);

	mutable QMutex mMutex;
	QHash<QString, QString> mUrls;
};
