#include "core/setting/SettingsFields.h"

#include "base/enums/VantropeEnums.h"
#include "core/setting/SettingsCore.h"
#include "model/setting/SettingsModel.h"

#include <algorithm>

namespace {
using V = SettingsValues;

// Saved options take part in everything; the values shown with them are read
// and restored but never written.
constexpr unsigned Saved = SettingsFields::Load | SettingsFields::Read | SettingsFields::Write | SettingsFields::Reset |
                           SettingsFields::Reload;
constexpr unsigned Shown = SettingsFields::Load | SettingsFields::Read | SettingsFields::Reset | SettingsFields::Reload;
// The switches are neither written nor restored: the copy only holds what the
// model announced, and writing that back could undo a request still on its way.
constexpr unsigned Switch = SettingsFields::Load | SettingsFields::Read;

int intId(const QVariantMap &map) {
	return map.value("id").toInt();
}

bool sameIntId(const QVariantMap &a, const QVariantMap &b) {
	return intId(a) == intId(b);
}

// Gains are applied at the thousandth: finer differences are the same gain.
bool sameGain(const float &a, const float &b) {
	return static_cast<int>(a * 1000) == static_cast<int>(b * 1000);
}

// A choice the model holds as a library value and the views as a map with an "id".
template <auto get, auto fromSip, auto toVariant> QVariantMap choiceFromModel(const SettingsModel &model) {
	return toVariant(fromSip((model.*get)()));
}

template <class Choice, auto set, auto toSip> void choiceIntoModel(SettingsModel &model, const QVariantMap &choice) {
	(model.*set)(toSip(static_cast<Choice>(intId(choice))));
}

// The layouts offered: not the audio-only one.
QVariantList offeredLayouts(const SettingsModel &) {
	return VantropeEnums::conferenceLayoutsToVariantList(
	    {VantropeEnums::ConferenceLayout::Grid, VantropeEnums::ConferenceLayout::ActiveSpeaker});
}

QVariantList offeredEncryptions(const SettingsModel &) {
	return VantropeEnums::mediaEncryptionsToVariantList(
	    {VantropeEnums::MediaEncryption::None, VantropeEnums::MediaEncryption::Srtp,
	     VantropeEnums::MediaEncryption::Zrtp, VantropeEnums::MediaEncryption::Dtls});
}
} // namespace

// One row of the table, built from the field it describes. A field without
// an object setter is stored as it is, without a signal.
template <class T> class SettingsFields::Row {
public:
	Row(const char *name, T SettingsValues::*member, unsigned uses) : mMember(member) {
		mField.name = name;
		mField.uses = uses;
		mField.apply = [member](SettingsCore &, SettingsValues &held, const SettingsValues &source) {
			held.*member = source.*member;
		};
		mField.same = [member](const SettingsValues &a, const SettingsValues &b) { return a.*member == b.*member; };
	}

	// The model's getter, or a function of the model that gives the value.
	template <class Get> Row &get(Get get) {
		mField.read = [member = mMember, get](SettingsValues &values, const SettingsModel &model) {
			values.*member = std::invoke(get, model);
		};
		return *this;
	}
	// The model's setter, given the value of this field or of `from`.
	template <class Set> Row &set(Set set, T SettingsValues::*from = nullptr) {
		mField.write = [member = from ? from : mMember, set](const SettingsValues &values, SettingsModel &model) {
			std::invoke(set, model, values.*member);
		};
		return *this;
	}
	// The object's setter, which stores and announces the value.
	template <class Apply> Row &through(Apply apply) {
		mField.apply = [member = mMember, apply](SettingsCore &core, SettingsValues &, const SettingsValues &source) {
			std::invoke(apply, core, source.*member);
		};
		return *this;
	}
	Row &same(bool (*same)(const T &, const T &)) {
		mField.same = [member = mMember, same](const SettingsValues &a, const SettingsValues &b) {
			return same(a.*member, b.*member);
		};
		return *this;
	}

	operator Field() const { return mField; }

private:
	T SettingsValues::*mMember;
	Field mField;
};

// A field read with the model's getter of the same name.
#define MODEL_FIELD(name, Name, uses)                                                                                  \
	Row(#name, &V::name, uses).get([](const SettingsModel &model) { return model.get##Name(); })
// A saved option whose model getter and setter and object setter all follow its name.
#define SAVED_FIELD(name, Name)                                                                                        \
	MODEL_FIELD(name, Name, Saved).set(&SettingsModel::set##Name).through(&SettingsCore::set##Name)
// A saved choice the model holds as a library value and the views as a map with an "id".
#define CHOICE_FIELD(name, Name)                                                                                       \
	Row(#name, &V::name, Saved)                                                                                        \
	    .get(choiceFromModel<&SettingsModel::getDefault##Name, VantropeEnums::name##FromSip,                           \
	                         VantropeEnums::name##ToVariant>)                                                          \
	    .set(choiceIntoModel<VantropeEnums::Name, &SettingsModel::setDefault##Name, VantropeEnums::name##ToSip>)       \
	    .through(&SettingsCore::set##Name)                                                                             \
	    .same(sameIntId)

// The order is the order of undo's setters and of save's writes.
const std::vector<SettingsFields::Field> &SettingsFields::table() {
	static const std::vector<Field> fields = {
	    SAVED_FIELD(vfsEnabled, VfsEnabled),
	    SAVED_FIELD(videoEnabled, VideoEnabled),
	    SAVED_FIELD(echoCancellationEnabled, EchoCancellationEnabled),
	    SAVED_FIELD(noiseSuppressionEnabled, NoiseSuppressionEnabled),
	    SAVED_FIELD(automaticallyRecordCallsEnabled, AutomaticallyRecordCallsEnabled),
	    SAVED_FIELD(autoAnswerEnabled, AutoAnswerEnabled),
	    Row("autoAnswerActive", &V::autoAnswerActive, Shown)
	        .get(&SettingsModel::getAutoAnswerEnabled)
	        .through(&SettingsCore::setAutoAnswerActive),
	    SAVED_FIELD(keepCallViewInBackground, KeepCallViewInBackground),
	    Row("keepCallViewInBackgroundActive", &V::keepCallViewInBackgroundActive, Shown)
	        .get(&SettingsModel::getKeepCallViewInBackground),
	    SAVED_FIELD(autoDownloadReceivedFiles, AutoDownloadReceivedFiles),
	    SAVED_FIELD(displayNotificationContent, DisplayNotificationContent),
	    MODEL_FIELD(captureDevices, CaptureDevices, Shown).through(&SettingsCore::setCaptureDevices),
	    MODEL_FIELD(playbackDevices, PlaybackDevices, Shown).through(&SettingsCore::setPlaybackDevices),
	    MODEL_FIELD(ringerDevices, RingerDevices, Shown).through(&SettingsCore::setRingerDevices),
	    MODEL_FIELD(captureDevice, CaptureDevice, Saved)
	        .set(&SettingsModel::setCaptureDevice)
	        .through([](SettingsCore &core, const QVariantMap &device) { core.setCaptureDevice(device); })
	        .same(sameId),
	    MODEL_FIELD(playbackDevice, PlaybackDevice, Saved)
	        .set(&SettingsModel::setPlaybackDevice)
	        .through([](SettingsCore &core, const QVariantMap &device) { core.setPlaybackDevice(device); })
	        .same(sameId),
	    SAVED_FIELD(ringerDevice, RingerDevice).same(sameId),
	    Row("ringtonePath", &V::ringtonePath, Saved)
	        .get(&SettingsModel::getRingtone)
	        .set(&SettingsModel::setRingtone)
	        .through(&SettingsCore::setRingtonePath),
	    Row("conferenceLayouts", &V::conferenceLayouts, Load | Reset)
	        .get(offeredLayouts)
	        .through(&SettingsCore::setConferenceLayouts),
	    CHOICE_FIELD(conferenceLayout, ConferenceLayout),
	    Row("mediaEncryptions", &V::mediaEncryptions, Load | Reset)
	        .get(offeredEncryptions)
	        .through(&SettingsCore::setMediaEncryptions),
	    CHOICE_FIELD(mediaEncryption, MediaEncryption),
	    SAVED_FIELD(mediaEncryptionMandatory, MediaEncryptionMandatory),
	    SAVED_FIELD(createEndToEndEncryptedMeetingsAndGroupCalls, CreateEndToEndEncryptedMeetingsAndGroupCalls),
	    SAVED_FIELD(captureGain, CaptureGain).same(sameGain),
	    SAVED_FIELD(playbackGain, PlaybackGain).same(sameGain),
	    SAVED_FIELD(videoDevice, VideoDevice),
	    MODEL_FIELD(videoDevices, VideoDevices, Shown).through(&SettingsCore::setVideoDevices),
	    SAVED_FIELD(logsEnabled, LogsEnabled),
	    SAVED_FIELD(fullLogsEnabled, FullLogsEnabled),
	    // The crash reporter follows the logs switch.
	    MODEL_FIELD(crashReporterEnabled, CrashReporterEnabled, Saved)
	        .set(&SettingsModel::setCrashReporterEnabled, &V::logsEnabled)
	        .through(&SettingsCore::setCrashReporterEnabled),
	    MODEL_FIELD(logsFolder, LogsFolder, Shown).through(&SettingsCore::setLogsFolder),
	    MODEL_FIELD(logsEmail, LogsEmail, Load | Reload),
	    Row("dnd", &V::dnd, Load | Reset | Reload)
	        .get([](const SettingsModel &model) { return model.dndEnabled(); })
	        .through(&SettingsCore::setDnd),
	    MODEL_FIELD(disableChatFeature, DisableChatFeature, Switch),
	    // As configured; the settings object combines it with the default account.
	    MODEL_FIELD(disableMeetingsFeature, DisableMeetingsFeature, Load | Reset | Reload)
	        .through(&SettingsCore::setDisableMeetingsFeature),
	    SAVED_FIELD(showPastMeetings, ShowPastMeetings),
	    MODEL_FIELD(disableBroadcastFeature, DisableBroadcastFeature, Switch),
	    MODEL_FIELD(disableCallForward, DisableCallForward, Switch),
	    MODEL_FIELD(hideSettings, HideSettings, Switch),
	    MODEL_FIELD(hideAccountSettings, HideAccountSettings, Switch),
	    SAVED_FIELD(hideFps, HideFps),
	    MODEL_FIELD(disableCallRecordings, DisableCallRecordings, Switch),
	    MODEL_FIELD(assistantHideCreateAccount, AssistantHideCreateAccount, Switch),
	    MODEL_FIELD(assistantDisableQrCode, AssistantDisableQrCode, Switch),
	    MODEL_FIELD(assistantHideThirdPartyAccount, AssistantHideThirdPartyAccount, Switch),
	    MODEL_FIELD(hideSipAddresses, HideSipAddresses, Switch),
	    MODEL_FIELD(darkModeAllowed, DarkModeAllowed, Switch),
	    MODEL_FIELD(maxAccount, MaxAccount, Switch),
	    MODEL_FIELD(assistantGoDirectlyToThirdPartySipAccountLogin, AssistantGoDirectlyToThirdPartySipAccountLogin,
	                Switch),
	    MODEL_FIELD(assistantThirdPartySipAccountDomain, AssistantThirdPartySipAccountDomain, Switch),
	    MODEL_FIELD(assistantThirdPartySipAccountTransport, AssistantThirdPartySipAccountTransport, Switch),
	    MODEL_FIELD(exitOnClose, ExitOnClose, Switch),
	    MODEL_FIELD(syncLdapContacts, SyncLdapContacts, Switch),
	    // Not read at construction: the model's announcement fills it.
	    Row("cardDAVMinCharForResearch", &V::cardDAVMinCharForResearch, Read | Reset)
	        .get(&SettingsModel::getCardDAVMinCharResearch)
	        .through(&SettingsCore::setCardDAVMinCharForResearch),
	    SAVED_FIELD(ipv6Enabled, Ipv6Enabled),
	    SAVED_FIELD(autoStart, AutoStart),
	    MODEL_FIELD(configLocale, ConfigLocale, Switch),
	    SAVED_FIELD(downloadFolder, DownloadFolder),
	    SAVED_FIELD(callToneIndicationsEnabled, CallToneIndicationsEnabled),
	    SAVED_FIELD(callForwardToAddress, CallForwardToAddress),
	    // Read once: the switches of the configuration that nothing restores.
	    MODEL_FIELD(fileTransferServer, FileTransferServer, Load),
	    MODEL_FIELD(disableCommandLine, DisableCommandLine, Load),
	    MODEL_FIELD(commandLine, CommandLine, Load),
	    MODEL_FIELD(themeMainColor, ThemeMainColor, Load),
	    MODEL_FIELD(themeAboutPictureUrl, ThemeAboutPictureUrl, Load),
	    MODEL_FIELD(shortcutCount, ShortcutCount, Load),
	    MODEL_FIELD(shortcuts, Shortcuts, Load),
	    MODEL_FIELD(defaultDomain, DefaultDomain, Load | Reload),
	    MODEL_FIELD(emojiFont, EmojiFont, Load | Reload),
	    MODEL_FIELD(textMessageFont, TextMessageFont, Load | Reload),
	};
	return fields;
}

#undef CHOICE_FIELD
#undef SAVED_FIELD
#undef MODEL_FIELD

bool SettingsFields::sameId(const QVariantMap &a, const QVariantMap &b) {
	return a.value("id") == b.value("id");
}

SettingsValues SettingsFields::load(const SettingsModel &model) {
	SettingsValues values;
	for (const auto &field : table())
		if (field.uses & Load) field.read(values, model);
	return values;
}

void SettingsFields::readFromModel(SettingsValues &values, const SettingsModel &model) {
	for (const auto &field : table())
		if (field.uses & Read) field.read(values, model);
}

void SettingsFields::writeIntoModel(const SettingsValues &values, SettingsModel &model) {
	for (const auto &field : table())
		if (field.uses & Write) field.write(values, model);
}

bool SettingsFields::sameSavedOptions(const SettingsValues &a, const SettingsValues &b) {
	return std::all_of(table().begin(), table().end(),
	                   [&](const Field &field) { return !(field.uses & Write) || field.same(a, b); });
}

void SettingsFields::apply(SettingsCore &core, SettingsValues &held, const SettingsValues &source, Use use) {
	for (const auto &field : table())
		if (field.uses & use) field.apply(core, held, source);
}

QStringList SettingsFields::names(Use use) {
	QStringList names;
	for (const auto &field : table())
		if (field.uses & use) names << field.name;
	return names;
}
