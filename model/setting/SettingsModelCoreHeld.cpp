/*
 * Carries the settings whose value lives in the library's core rather than in a key of this class.
 * A getter asks the core at each call. A setter hands the value over and then announces it, some
 * signals with the value read back, others bare so that the receiver has to call the getter. Call
 * forwarding runs the other way: its choice is saved in configuration keys, and applyCallForward
 * translates it into a mode of the core.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"

#include <QUrl>

//--------------------------------------------------------------------------------------------------
// Held by the core

bool SettingsModel::getIpv6Enabled() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->ipv6Enabled();
}

void SettingsModel::setIpv6Enabled(bool value) {
	checkSipThread(Q_FUNC_INFO);
	// Asking for the value already in force ends here, with no write and no signal.
	if (value == getIpv6Enabled()) return;
	core()->enableIpv6(value);
	emit ipv6EnabledChanged(getIpv6Enabled());
}

bool SettingsModel::getCallToneIndicationsEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->callToneIndicationsEnabled();
}

void SettingsModel::setCallToneIndicationsEnabled(bool value) {
	checkSipThread(Q_FUNC_INFO);
	if (value == getCallToneIndicationsEnabled()) return;
	core()->enableCallToneIndications(value);
	emit callToneIndicationsEnabledChanged(getCallToneIndicationsEnabled());
}

vantrope::Conference::Layout SettingsModel::getDefaultConferenceLayout() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->getDefaultConferenceLayout();
}

// Written and announced even when the layout is unchanged; the signal carries no value, so
// receivers read the getter again.
void SettingsModel::setDefaultConferenceLayout(vantrope::Conference::Layout layout) {
	checkSipThread(Q_FUNC_INFO);
	core()->setDefaultConferenceLayout(layout);
	emit conferenceLayoutChanged();
}

vantrope::MediaEncryption SettingsModel::getDefaultMediaEncryption() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->getMediaEncryption();
}

void SettingsModel::setDefaultMediaEncryption(vantrope::MediaEncryption encryption) {
	checkSipThread(Q_FUNC_INFO);
	core()->setMediaEncryption(encryption);
	emit mediaEncryptionChanged();
}

bool SettingsModel::getMediaEncryptionMandatory() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->isMediaEncryptionMandatory();
}

void SettingsModel::setMediaEncryptionMandatory(bool mandatory) {
	checkSipThread(Q_FUNC_INFO);
	core()->setMediaEncryptionMandatory(mandatory);
	emit mediaEncryptionMandatoryChanged();
}

bool SettingsModel::getAutoDownloadReceivedFiles() const {
	checkSipThread(Q_FUNC_INFO);
	// Only -1 means off. A size limit such as 5000000 set elsewhere therefore also reads as on.
	return core()->getMaxSizeForAutoDownloadIncomingFiles() != -1;
}

void SettingsModel::setAutoDownloadReceivedFiles(bool value) {
	checkSipThread(Q_FUNC_INFO);
	// Switching on writes 0, which replaces a size limit the core held before.
	core()->setMaxSizeForAutoDownloadIncomingFiles(value ? 0 : -1);
	emit autoDownloadReceivedFilesChanged(getAutoDownloadReceivedFiles());
}

QString SettingsModel::getFileTransferServer() const {
	return StringConversion::cppStringToQString(core()->getFileTransferServer());
}

// Accepts an empty text, which clears the server, or a valid URL with the https scheme and a host.
// "HTTPS" in capitals passes; an http URL or one without a host leaves the core unchanged.
void SettingsModel::setFileTransferServer(const QString &url) {
	const QString trimmed = url.trimmed();
	const QUrl parsed(trimmed, QUrl::TolerantMode);
	const bool accepted =
	    trimmed.isEmpty() ||
	    (parsed.isValid() && parsed.scheme().compare("https", Qt::CaseInsensitive) == 0 && !parsed.host().isEmpty());
	if (accepted) core()->setFileTransferServer(StringConversion::qStringToCppString(trimmed));
	// Refused or not, the view shows what is in force.
	emit fileTransferServerChanged(getFileTransferServer());
}

// The setters of the two keys read here only write and announce, so a new choice reaches the core
// only when this runs. Each path past the null check sets a mode, so an earlier forwarding never
// lingers.
void SettingsModel::applyCallForward() {
	checkSipThread(Q_FUNC_INFO);
	auto current = core();
	// Without a core nothing can be applied; the choice stays in the configuration for a later
	// run.
	if (!current) return;
	// Switched off by the configuration, forwarding no longer shows anywhere: calls ring.
	const QString target = getDisableCallForward() ? QString() : getCallForwardToAddress();
	// Reached for an empty address as well as for forwarding disabled by the configuration, whose
	// saved address is kept but ignored.
	if (target.isEmpty()) {
		current->setCallForwarding(vantrope::CallForwardingMode::Off);
	} else if (target == QLatin1String("voicemail")) {
		// The word is compared exactly, in lower case: "Voicemail" would be tried as an address in
		// the next branch.
		current->setCallForwarding(vantrope::CallForwardingMode::ToVoicemail);
	} else if (auto address = current->interpretUrl(StringConversion::qStringToCppString(target), false)) {
		current->setCallForwarding(vantrope::CallForwardingMode::ToAddress, address);
	} else {
		// An unusable target must switch forwarding off explicitly, or the core would go on with
		// the mode set before.
		qCWarning(lcSettings).noquote() << log("Calls are not forwarded: no address can be made of") << target;
		current->setCallForwarding(vantrope::CallForwardingMode::Off);
	}
}
