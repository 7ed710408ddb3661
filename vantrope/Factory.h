#pragma once

#include "vantrope/ErrorInfo.h"

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "vantrope/Types.h"
#include "vantrope/VideoSourceDescriptor.h"

namespace vantrope {

// The process's one factory: the library's folders, and the objects that
// exist before or apart from a core.
class Factory {
public:
	static std::shared_ptr<Factory> get();

	// A configured core, not started: its configuration is read from both files
	// and written to the first. Either path may be empty.
	std::shared_ptr<Core> createCore(const std::string &configPath, const std::string &factoryConfigPath,
	                                 void *systemContext = nullptr);

	// Null when the text is not a SIP or SIPS address.
	std::shared_ptr<Address> createAddress(const std::string &text) const;
	std::shared_ptr<ErrorInfo> createErrorInfo() const { return std::make_shared<ErrorInfo>(); }
	// Shares display 0 until told otherwise.
	std::shared_ptr<VideoSourceDescriptor> createVideoSourceDescriptor() const {
		return std::make_shared<VideoSourceDescriptor>();
	}

	std::shared_ptr<AuthInfo> createAuthInfo(const std::string &username, const std::string &userid,
	                                         const std::string &password, const std::string &ha1,
	                                         const std::string &realm, const std::string &domain) const;
	std::shared_ptr<BearerToken> createBearerToken(const std::string &token, time_t expirationTime) const;
	// The meeting an iCalendar content invites to; null when the content is not one that can be read.
	std::shared_ptr<ConferenceInfo>
	createConferenceInfoFromIcalendarContent(const std::shared_ptr<Content> &content) const;
	// A file content for the file at `path`; null when no regular file is there.
	std::shared_ptr<Content> createContentFromFile(const std::string &path) const;
	std::shared_ptr<FriendPhoneNumber> createFriendPhoneNumber(const std::string &number,
	                                                           const std::string &label) const;
	// Every country's dial plan, in English country-name order (DialPlan.cpp).
	std::list<std::shared_ptr<DialPlan>> getDialPlans() const;

	void setFwpluginsDir(const std::string &path);
	std::string getFwpluginsDir() const;
	void setTopResourcesDir(const std::string &path);
	std::string getTopResourcesDir() const;
	void setDataDir(const std::string &path);
	std::string getDataDir() const;
	void setDownloadDir(const std::string &path);
	std::string getDownloadDir() const;
	void setConfigDir(const std::string &path);
	std::string getConfigDir() const;
	// The library's sounds, under the resources folder.
	std::string getSoundResourcesDir() const;

private:
	mutable std::mutex mMutex;
	std::string mFwpluginsDir;
	std::string mTopResourcesDir;
	std::string mDataDir;
	std::string mDownloadDir;
	std::string mConfigDir;
};

} // namespace vantrope
