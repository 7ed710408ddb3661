#pragma once

#include <QObject>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrope {
class AuthInfo;
}

namespace vantrope::internal {

// The bearer tokens of a core's credentials, kept in the desktop's secret
// service (through QtKeychain) so that they outlive the process; the
// configuration holds everything else of a credential. Without a secret
// service the tokens live for the session only, and a warning says so.
// Lives in the core's thread, whose event loop carries the exchanges.
class BearerSecrets : public QObject {
	Q_OBJECT

public:
	// An empty configuration path keeps nothing.
	explicit BearerSecrets(std::string configPath);
	~BearerSecrets() override;

	// Reads the tokens of these credentials back into them; `done` runs once all have answered.
	void load(const std::list<std::shared_ptr<AuthInfo>> &infos, std::function<void()> done);
	bool isLoading() const { return mPendingReads > 0; }
	// Runs `task` at once, or when the tokens are loaded.
	void whenLoaded(std::function<void()> task);
	// Stores the tokens that changed since the last call and forgets those of credentials gone.
	void save(const std::list<std::shared_ptr<const AuthInfo>> &infos);
	// Writes and deletions still on their way to the secret service.
	int pendingWrites() const { return mPendingWrites; }

	// The secret service's name for a credential's tokens; it says which file and which
	// credential, and nothing secret.
	static std::string keyFor(const std::string &configPath, const AuthInfo &info);
	static constexpr const char *kService = "vantrope";

private:
	static std::string serialize(const AuthInfo &info);
	static void deserialize(const QByteArray &data, AuthInfo &info);
	void unavailable(const QString &reason);

	std::string mConfigPath;
	// What the secret service holds, by key, as we last wrote or read it.
	std::map<std::string, std::string> mStored;
	int mPendingReads = 0;
	int mPendingWrites = 0;
	bool mWarned = false;
	std::vector<std::function<void()>> mWaiting;
};

} // namespace vantrope::internal
