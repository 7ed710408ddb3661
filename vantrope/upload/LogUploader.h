#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QObject;

namespace vantrope::internal {

// Sends the log collection, compressed with gzip, to an HTTP(S) server as a
// multipart form upload. The server answers with the address of the uploaded
// logs. Made and used in one thread, whose event loop runs the transfer.
class LogUploader {
public:
	// `delivered` false: `info` is the reason. Called once per upload.
	using Finished = std::function<void(bool delivered, const std::string &info)>;
	using Progress = std::function<void(size_t sent, size_t total)>;

	static constexpr int kTimeoutMs = 60000;

	LogUploader();
	~LogUploader();

	bool isBusy() const { return mBusy; }
	void upload(const std::string &url, const std::string &folder, const std::string &prefix, Finished finished,
	            Progress progress);

	// The files of the collection, oldest first, one after the other.
	static QByteArray collect(const QString &folder, const QString &prefix);
	static QByteArray gzip(const QByteArray &data);

private:
	QNetworkAccessManager *mNetwork = nullptr;
	// The running upload's handler context, deleted in this thread before its reply: a reply that
	// goes with its handlers still on it leaves their freeing to Qt, which may do it in its HTTP thread.
	std::unique_ptr<QObject> mExchange;
	bool mBusy = false;
};

} // namespace vantrope::internal
