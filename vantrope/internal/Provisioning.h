#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrope::internal {

// Fetches a remote configuration from an http, https or file address. Lives in
// the core's thread, whose event loop carries the transfer.
class Provisioning : public QObject {
	Q_OBJECT

public:
	// Called once: the data, or an empty text and the reason it failed.
	using Done = std::function<void(const std::string &data, const std::string &error)>;

	// `rootCa`: certificate authorities to trust besides the system's (PEM file, may be empty).
	explicit Provisioning(const std::string &rootCa);
	~Provisioning() override;

	void fetch(const std::string &uri, Done done);
	// True for the addresses fetch() accepts.
	static bool isSupported(const std::string &uri);

	static constexpr qint64 kMaxSize = 4 * 1024 * 1024;
	static constexpr int kTimeoutMs = 30000;

private:
	void finish(const std::string &data, const std::string &error);

	std::string mRootCa;
	QNetworkAccessManager *mNetwork = nullptr;
	QPointer<QNetworkReply> mReply;
	Done mDone;
	bool mTooLarge = false;
};

} // namespace vantrope::internal
