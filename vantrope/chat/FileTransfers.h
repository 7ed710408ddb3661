#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QFile;
class QNetworkReply;
class QSaveFile;

namespace vantrope::internal {

class EventQueue;

// Files of chat messages on an HTTP file-sharing server: uploads that give back the file's
// description, and downloads that land under their final name only when complete. Lives in the
// core's thread; every outcome is posted to the core's queue, so listeners hear it in iterate().
class FileTransfers {
public:
	enum class Outcome { Done, Failed, Cancelled };
	using Progress = std::function<void(size_t offset, size_t total)>;
	// The description of the uploaded file (RCS file-info XML) when Done.
	using Uploaded = std::function<void(Outcome outcome, const std::string &description)>;
	using Downloaded = std::function<void(Outcome outcome)>;

	explicit FileTransfers(std::shared_ptr<EventQueue> events);
	~FileTransfers();
	FileTransfers(const FileTransfers &) = delete;
	FileTransfers &operator=(const FileTransfers &) = delete;

	// A transfer key, or 0 when it could not start (no readable file, a server or an address that is not http(s)).
	int upload(const std::string &server, const std::string &path, const std::string &name,
	           const std::string &contentType, Progress progress, Uploaded done);
	int download(const std::string &url, const std::string &path, Progress progress, Downloaded done);
	void cancel(int key);
	bool busy(int key) const { return mTransfers.count(key) != 0; }

private:
	struct Transfer;
	int start(QNetworkReply *reply, std::unique_ptr<Transfer> transfer, Progress progress);
	void post(std::function<void()> event);

	std::shared_ptr<EventQueue> mEvents;
	QNetworkAccessManager mManager;
	// The running transfers' handler contexts, one per reply, deleted in this thread before their
	// reply: a reply that goes with its handlers still on it leaves their freeing to Qt, which may
	// do it in its HTTP thread, and the handlers hold the transfer's callbacks.
	std::unique_ptr<QObject> mExchanges = std::make_unique<QObject>();
	std::map<int, std::unique_ptr<Transfer>> mTransfers;
	int mNextKey = 1;
};

} // namespace vantrope::internal
