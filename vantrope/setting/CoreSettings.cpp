// Settings of a core that live in its configuration and nowhere else.
#include "vantrope/Config.h"
#include "vantrope/Core.h"

namespace vantrope {

namespace {
// The separator depends on the text so far being empty, so the first item gets no newline before
// it. An item must not contain a newline itself, or splitLines() returns it as two.
std::string joinLines(const std::list<std::string> &items) {
	std::string out;
	for (const auto &item : items)
		out += (out.empty() ? "" : "\n") + item;
	return out;
}

// Empty lines are dropped, so a list with empty items comes back shorter than it was saved:
// "a\n\nb" gives "a" and "b".
std::list<std::string> splitLines(const std::string &text) {
	std::list<std::string> items;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) end = text.size();
		if (end > start) items.push_back(text.substr(start, end - start));
		// Steps over the newline. After the last line this lands past the end of the text, which
		// is what stops the loop.
		start = end + 1;
	}
	return items;
}
} // namespace

void Core::usePreviewWindow(bool yesno) {
	mConfig->setBool("video", "use_preview_window", yesno);
}

// Kept for whoever reads the configuration: no policy reorders the codecs, whose order is fixed.
void Core::setVideoCodecPriorityPolicy(int policy) {
	mConfig->setInt("video", "codec_priority_policy", policy);
}

// Reads back the stored number, 0 when none was ever set.
int Core::getVideoCodecPriorityPolicy() const {
	return mConfig->getInt("video", "codec_priority_policy", 0);
}

std::string Core::getVideoDisplayFilter() const {
	return mConfig->getString("video", "displaytype", "");
}

void Core::setVideoDisplayFilter(const std::string &filterName) {
	mConfig->setString("video", "displaytype", filterName);
}

void Core::enableFriendListSubscription(bool enable) {
	mConfig->setBool("net", "friendlist_subscription_enabled", enable);
}

// On unless the configuration says otherwise, unlike IPv6 below, which has to be switched on.
bool Core::isFriendListSubscriptionEnabled() const {
	return mConfig->getBool("net", "friendlist_subscription_enabled", true);
}

bool Core::ipv6Enabled() const {
	return mConfig->getBool("sip", "use_ipv6", false);
}

void Core::enableIpv6(bool enable) {
	mConfig->setBool("sip", "use_ipv6", enable);
}

bool Core::callToneIndicationsEnabled() const {
	return mConfig->getBool("misc", "tone_indications", true);
}

void Core::enableCallToneIndications(bool enable) {
	mConfig->setBool("misc", "tone_indications", enable);
}

// The configuration can hold any number, so it is checked before the cast: 2 becomes the
// enumerator of that value, while 4 or -1 falls back to None.
MediaEncryption Core::getMediaEncryption() const {
	const int value = mConfig->getInt("sip", "media_encryption", 0);
	return value >= 0 && value <= 3 ? static_cast<MediaEncryption>(value) : MediaEncryption::None;
}

// Stores the number of the enumerator, which ties the configuration to the order of the enum. The
// result is 0 in every case and tells the caller nothing about the write.
int Core::setMediaEncryption(MediaEncryption encryption) {
	mConfig->setInt("sip", "media_encryption", static_cast<int>(encryption));
	return 0;
}

bool Core::isMediaEncryptionMandatory() const {
	return mConfig->getBool("sip", "media_encryption_mandatory", false);
}

void Core::setMediaEncryptionMandatory(bool mandatory) {
	mConfig->setBool("sip", "media_encryption_mandatory", mandatory);
}

// Only 1 selects the active speaker; every other number, known or not, reads as the grid.
Conference::Layout Core::getDefaultConferenceLayout() const {
	return mConfig->getInt("misc", "conference_layout", 0) == 1 ? Conference::Layout::ActiveSpeaker
	                                                            : Conference::Layout::Grid;
}

// The getter compares with a literal 1, so renumbering the enum would break the round trip.
void Core::setDefaultConferenceLayout(Conference::Layout layout) {
	mConfig->setInt("misc", "conference_layout", static_cast<int>(layout));
}

std::string Core::getFileTransferServer() const {
	return mConfig->getString("misc", "file_transfer_server_url", "");
}

void Core::setFileTransferServer(const std::string &serverUrl) {
	mConfig->setString("misc", "file_transfer_server_url", serverUrl);
}

// Gives -1 when no size was ever stored; a stored size is returned unchecked.
int Core::getMaxSizeForAutoDownloadIncomingFiles() const {
	return mConfig->getInt("app", "auto_download_incoming_files_max_size", -1);
}

void Core::setMaxSizeForAutoDownloadIncomingFiles(int size) {
	mConfig->setInt("app", "auto_download_incoming_files_max_size", size);
}

// The configuration holds one string per key, so the list is kept as one directory per line.
std::list<std::string> Core::getChatMessageFilesDirectories() const {
	return splitLines(mConfig->getString("misc", "chat_message_files_directories", ""));
}

void Core::setChatMessageFilesDirectories(const std::list<std::string> &directories) {
	mConfig->setString("misc", "chat_message_files_directories", joinLines(directories));
}

void Core::enableChatMessageFilesDeletion(bool enable) {
	mConfig->setBool("misc", "chat_message_files_deletion", enable);
}

// Deletion is off until someone enables it.
bool Core::chatMessageFilesDeletionEnabled() const {
	return mConfig->getBool("misc", "chat_message_files_deletion", false);
}

std::string Core::getZrtpSecretsFile() const {
	return mConfig->getString("sip", "zrtp_secrets_file", "");
}

// The path is stored as given; nothing here opens the file or checks that it exists.
void Core::setZrtpSecretsFile(const std::string &file) {
	mConfig->setString("sip", "zrtp_secrets_file", file);
}

std::string Core::getUserCertificatesPath() const {
	return mConfig->getString("sip", "user_certificates_path", "");
}

void Core::setUserCertificatesPath(const std::string &path) {
	mConfig->setString("sip", "user_certificates_path", path);
}

std::string Core::getRootCa() const {
	return mConfig->getString("sip", "root_ca", "");
}

// Only writes the configuration, as the other setters here do: nothing in this method tells a
// running part of the core about the change.
void Core::setRootCa(const std::string &path) {
	mConfig->setString("sip", "root_ca", path);
}

} // namespace vantrope
