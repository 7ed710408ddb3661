/*
 * Creates the library's standalone objects and holds its folder paths for the process. Most create
 * methods only forward their arguments to a constructor or to the class's own create function; the
 * ones for cores, file contents and conference invitations add a step or a check of their own. The
 * folder accessors come from one macro and share mMutex, while the create methods touch none of
 * the factory's fields and take no lock.
 */
#include "vantrope/Factory.h"

#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/conference/ICalendar.h"

#include <filesystem>

namespace vantrope {

// The local static is initialised once even when several threads make the first call together, and
// it keeps its own reference, so the factory outlives callers that drop theirs.
std::shared_ptr<Factory> Factory::get() {
	static const std::shared_ptr<Factory> instance = std::make_shared<Factory>();
	return instance;
}

std::shared_ptr<Core> Factory::createCore(const std::string &configPath, const std::string &factoryConfigPath,
                                          void *systemContext) {
	auto core = std::make_shared<Core>(configPath, factoryConfigPath, systemContext);
	// Loading is a step apart from construction: a core built directly with make_shared has not
	// been through it.
	core->load();
	return core;
}

std::shared_ptr<Address> Factory::createAddress(const std::string &text) const {
	return Address::create(text);
}

std::shared_ptr<Content> Factory::createContentFromFile(const std::string &path) const {
	std::error_code error;
	// The error_code overload reports a failed lookup as false instead of throwing, so a missing
	// file, an unreadable path and a directory all end in null.
	if (path.empty() || !std::filesystem::is_regular_file(path, error)) return nullptr;
	auto content = std::make_shared<Content>();
	content->setType("application");
	// The type is fixed, not derived from the extension: "photo.jpg" is also labelled
	// application/octet-stream.
	content->setSubtype("octet-stream");
	content->setFilePath(path);
	// Only the last path component becomes the name: "/tmp/in/report.pdf" gives "report.pdf".
	content->setName(std::filesystem::path(path).filename().string());
	return content;
}

std::shared_ptr<FriendPhoneNumber> Factory::createFriendPhoneNumber(const std::string &number,
                                                                    const std::string &label) const {
	return std::make_shared<FriendPhoneNumber>(number, label);
}

std::shared_ptr<AuthInfo> Factory::createAuthInfo(const std::string &username, const std::string &userid,
                                                  const std::string &password, const std::string &ha1,
                                                  const std::string &realm, const std::string &domain) const {
	return std::make_shared<AuthInfo>(username, userid, password, ha1, realm, domain);
}

std::shared_ptr<BearerToken> Factory::createBearerToken(const std::string &token, time_t expirationTime) const {
	return std::make_shared<BearerToken>(token, expirationTime);
}

std::shared_ptr<ConferenceInfo>
Factory::createConferenceInfoFromIcalendarContent(const std::shared_ptr<Content> &content) const {
	// The null test must come first, as the second test dereferences the pointer.
	if (!content || !content->isIcalendar()) return nullptr;
	return internal::conferenceInfoFromICalendar(content->getUtf8Text());
}

// Defines a setter and getter for one folder. The getter returns a copy made under the lock, so a
// caller never reads a string that another thread is assigning.
#define VANTROPE_FACTORY_FOLDER(Name, member)                                                                          \
	void Factory::set##Name(const std::string &path) {                                                                 \
		std::lock_guard<std::mutex> lock(mMutex);                                                                      \
		member = path;                                                                                                 \
	}                                                                                                                  \
	std::string Factory::get##Name() const {                                                                           \
		std::lock_guard<std::mutex> lock(mMutex);                                                                      \
		return member;                                                                                                 \
	}

// Another folder needs a line here, plus its field and both declarations in the class.
VANTROPE_FACTORY_FOLDER(FwpluginsDir, mFwpluginsDir)
VANTROPE_FACTORY_FOLDER(TopResourcesDir, mTopResourcesDir)
VANTROPE_FACTORY_FOLDER(DataDir, mDataDir)
VANTROPE_FACTORY_FOLDER(DownloadDir, mDownloadDir)
VANTROPE_FACTORY_FOLDER(ConfigDir, mConfigDir)

#undef VANTROPE_FACTORY_FOLDER

std::string Factory::getSoundResourcesDir() const {
	// Takes no lock itself: getTopResourcesDir() locks mMutex, which is not recursive, so holding
	// it here would deadlock. With "/opt/app" set, the result is "/opt/app/sounds/vantrope".
	return getTopResourcesDir() + "/sounds/vantrope";
}

} // namespace vantrope
