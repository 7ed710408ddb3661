#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "vantrope/Conference.h"
#include "vantrope/Enums.h"
#include "vantrope/Types.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

namespace internal {
class EventQueue;
}

// A SIP user agent. Every call is made in one thread (the one that iterates
// it); listeners are called only from inside iterate().
class Core : public std::enable_shared_from_this<Core> {
public:
	enum class LogCollectionUploadState { InProgress = 0, Delivered = 1, NotDelivered = 2 };

	// Use Factory::createCore.
	Core(const std::string &configPath, const std::string &factoryConfigPath, void *systemContext);
	~Core();
	Core(const Core &) = delete;
	Core &operator=(const Core &) = delete;

	// Lifecycle. start() takes the core from Off to On (through Configuring when a
	// provisioning address is set); stop() brings it back to Off before it returns.
	int start();
	void iterate();
	void stop();
	GlobalState getGlobalState() const { return mState; }

	void addListener(const std::shared_ptr<CoreListener> &listener);
	void removeListener(const std::shared_ptr<CoreListener> &listener);

	std::shared_ptr<Config> getConfig() const { return mConfig; }

	// Identity of the user agent in its requests.
	void setUserAgent(const std::string &name, const std::string &version);
	std::string getUserAgent() const;

	// Settings kept in the configuration.
	void usePreviewWindow(bool yesno);
	void enableVideoPreview(bool enable);
	bool videoPreviewEnabled() const;
	void setVideoCodecPriorityPolicy(int policy);
	int getVideoCodecPriorityPolicy() const;
	std::string getVideoDisplayFilter() const;
	void setVideoDisplayFilter(const std::string &filterName);
	void enableFriendListSubscription(bool enable);
	bool isFriendListSubscriptionEnabled() const;
	bool ipv6Enabled() const;
	void enableIpv6(bool enable);
	bool callToneIndicationsEnabled() const;
	void enableCallToneIndications(bool enable);
	MediaEncryption getMediaEncryption() const;
	int setMediaEncryption(MediaEncryption encryption);
	bool isMediaEncryptionMandatory() const;
	void setMediaEncryptionMandatory(bool mandatory);
	Conference::Layout getDefaultConferenceLayout() const;
	void setDefaultConferenceLayout(Conference::Layout layout);
	std::string getFileTransferServer() const;
	void setFileTransferServer(const std::string &serverUrl);
	int getMaxSizeForAutoDownloadIncomingFiles() const;
	void setMaxSizeForAutoDownloadIncomingFiles(int size);
	std::list<std::string> getChatMessageFilesDirectories() const;
	void setChatMessageFilesDirectories(const std::list<std::string> &directories);
	void enableChatMessageFilesDeletion(bool enable);
	bool chatMessageFilesDeletionEnabled() const;

	// Security files.
	std::string getZrtpSecretsFile() const;
	void setZrtpSecretsFile(const std::string &file);
	std::string getUserCertificatesPath() const;
	void setUserCertificatesPath(const std::string &path);
	std::string getRootCa() const;
	void setRootCa(const std::string &path);

	// Headset buttons: no such device on this platform yet, nothing to watch.
	void startHidDevicesDetection() {}
	void stopHidDevicesDetection() {}

	// The log collection, shared by the whole process.
	static void setLogCollectionPath(const std::string &path);
	static std::string getLogCollectionPath();
	static void setLogCollectionPrefix(const std::string &prefix);
	static std::string getLogCollectionPrefix();
	static void setLogCollectionMaxFileSize(size_t size);
	static void enableLogCollection(LogCollectionState state);
	static LogCollectionState logCollectionEnabled();
	static void resetLogCollection();
	std::string getLogCollectionUploadServerUrl() const;
	void setLogCollectionUploadServerUrl(const std::string &serverUrl);

private:
	void setState(GlobalState state, const std::string &message);
	template <class Callback> void notify(Callback &&callback);
	// Posts an event for the next iterate().
	void post(std::function<void()> event);

	std::shared_ptr<Config> mConfig;
	std::shared_ptr<internal::EventQueue> mEvents;
	internal::ListenerList<CoreListener> mListeners;
	GlobalState mState = GlobalState::Off;
	std::string mUserAgent;
	bool mIterating = false;
};

} // namespace vantrope
