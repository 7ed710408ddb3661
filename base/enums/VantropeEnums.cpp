#include "base/enums/VantropeEnums.h"

#include <QMetaEnum>
#include <QQmlEngine>

#include <cstddef>
#include <utility>

#include "vantrope/AccountManagerServicesRequest.h"

namespace VantropeEnums {

// The conversions below are casts: every value of a mirrored list must read the
// same on both sides, checked here one by one.
#define SAME_VALUE(app, lib, value)                                                                                    \
	static_assert(int(Ours::app) == (value) && int(Theirs::lib) == (value), #app " differs from the SIP library");
#define MIRRORS(list, ours, theirs)                                                                                    \
	namespace ours##Mirror {                                                                                           \
		using Ours = ours;                                                                                             \
		using Theirs = theirs;                                                                                         \
		list(SAME_VALUE)                                                                                               \
	}
MIRRORS(VANTROPE_ENUM_ACCOUNT_MANAGER_SERVICES_REQUEST_TYPE, AccountManagerServicesRequestType,
        vantrope::AccountManagerServicesRequest::Type)
MIRRORS(VANTROPE_ENUM_CALL_DIR, CallDir, vantrope::Call::Dir)
MIRRORS(VANTROPE_ENUM_CALL_STATE, CallState, vantrope::Call::State)
MIRRORS(VANTROPE_ENUM_CALL_STATUS, CallStatus, vantrope::Call::Status)
MIRRORS(VANTROPE_ENUM_CHAT_MESSAGE_STATE, ChatMessageState, vantrope::ChatMessage::State)
MIRRORS(VANTROPE_ENUM_CHAT_ROOM_STATE, ChatRoomState, vantrope::ChatRoom::State)
MIRRORS(VANTROPE_ENUM_CONFERENCE_INFO_STATE, ConferenceInfoState, vantrope::ConferenceInfo::State)
MIRRORS(VANTROPE_ENUM_CONFERENCE_LAYOUT, ConferenceLayout, vantrope::Conference::Layout)
MIRRORS(VANTROPE_ENUM_CONFERENCE_SCHEDULER_STATE, ConferenceSchedulerState, vantrope::ConferenceScheduler::State)
MIRRORS(VANTROPE_ENUM_CONFERENCE_SECURITY_LEVEL, ConferenceSecurityLevel, vantrope::Conference::SecurityLevel)
MIRRORS(VANTROPE_ENUM_EVENT_LOG_TYPE, EventLogType, vantrope::EventLog::Type)
MIRRORS(VANTROPE_ENUM_MAGIC_SEARCH_AGGREGATION, MagicSearchAggregation, vantrope::MagicSearch::Aggregation)
MIRRORS(VANTROPE_ENUM_MAGIC_SEARCH_SOURCE, MagicSearchSource, vantrope::MagicSearch::Source)
MIRRORS(VANTROPE_ENUM_MEDIA_ENCRYPTION, MediaEncryption, vantrope::MediaEncryption)
MIRRORS(VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE, ParticipantDeviceState, vantrope::ParticipantDevice::State)
MIRRORS(VANTROPE_ENUM_PARTICIPANT_ROLE, ParticipantRole, vantrope::Participant::Role)
MIRRORS(VANTROPE_ENUM_REASON, Reason, vantrope::Reason)
MIRRORS(VANTROPE_ENUM_RECORDER_STATE, RecorderState, vantrope::Recorder::State)
MIRRORS(VANTROPE_ENUM_REGISTRATION_STATE, RegistrationState, vantrope::RegistrationState)
MIRRORS(VANTROPE_ENUM_SECURITY_LEVEL, SecurityLevel, vantrope::SecurityLevel)
MIRRORS(VANTROPE_ENUM_TRANSPORT_TYPE, TransportType, vantrope::TransportType)
MIRRORS(VANTROPE_ENUM_TUNNEL_MODE, TunnelMode, vantrope::TunnelMode)
MIRRORS(VANTROPE_ENUM_VIDEO_SOURCE_SCREEN_SHARING_TYPE, VideoSourceScreenSharingType,
        vantrope::VideoSourceScreenSharingType)
#undef MIRRORS
#undef SAME_VALUE

void registerEnumsForQml() {
	qRegisterMetaType<CallState>();
	qRegisterMetaType<CallStatus>();
	qRegisterMetaType<SecurityLevel>();
	qRegisterMetaType<ConferenceSecurityLevel>();
	qRegisterMetaType<ChatMessageState>();
	qRegisterMetaType<ChatRoomState>();
	qRegisterMetaType<ConferenceLayout>();
	qRegisterMetaType<ConferenceInfoState>();
	qRegisterMetaType<ConferenceSchedulerState>();
	qRegisterMetaType<EventLogType>();
	qRegisterMetaType<FriendCapability>();
	qRegisterMetaType<MediaEncryption>();
	qRegisterMetaType<ParticipantDeviceState>();
	qRegisterMetaType<PlaybackState>();
	qRegisterMetaType<RecorderState>();
	qRegisterMetaType<RegistrationState>();
	qRegisterMetaType<TunnelMode>();
	qRegisterMetaType<TransportType>();
	qRegisterMetaType<VideoSourceScreenSharingType>();
	qRegisterMetaType<Presence>();
	qmlRegisterUncreatableMetaObject(VantropeEnums::staticMetaObject, "Vantrope", 1, 0, "VantropeEnums",
	                                 QStringLiteral("Only enums"));
}

CallDir callDirFromSip(vantrope::Call::Dir data) {
	return static_cast<CallDir>(data);
}
CallState callStateFromSip(vantrope::Call::State data) {
	return static_cast<CallState>(data);
}
CallStatus callStatusFromSip(vantrope::Call::Status data) {
	return static_cast<CallStatus>(data);
}
ChatMessageState chatMessageStateFromSip(vantrope::ChatMessage::State data) {
	return static_cast<ChatMessageState>(data);
}
ChatRoomState chatRoomStateFromSip(vantrope::ChatRoom::State data) {
	return static_cast<ChatRoomState>(data);
}
ConferenceInfoState conferenceInfoStateFromSip(vantrope::ConferenceInfo::State data) {
	return static_cast<ConferenceInfoState>(data);
}
ConferenceLayout conferenceLayoutFromSip(vantrope::Conference::Layout data) {
	return static_cast<ConferenceLayout>(data);
}
ConferenceSchedulerState conferenceSchedulerStateFromSip(vantrope::ConferenceScheduler::State data) {
	return static_cast<ConferenceSchedulerState>(data);
}
ConferenceSecurityLevel conferenceSecurityLevelFromSip(vantrope::Conference::SecurityLevel data) {
	return static_cast<ConferenceSecurityLevel>(data);
}
EventLogType eventLogTypeFromSip(vantrope::EventLog::Type data) {
	return static_cast<EventLogType>(data);
}
MediaEncryption mediaEncryptionFromSip(vantrope::MediaEncryption data) {
	return static_cast<MediaEncryption>(data);
}
ParticipantDeviceState participantDeviceStateFromSip(vantrope::ParticipantDevice::State data) {
	return static_cast<ParticipantDeviceState>(data);
}
ParticipantRole participantRoleFromSip(vantrope::Participant::Role data) {
	return static_cast<ParticipantRole>(data);
}
RecorderState recorderStateFromSip(vantrope::Recorder::State data) {
	return static_cast<RecorderState>(data);
}
RegistrationState registrationStateFromSip(vantrope::RegistrationState data) {
	return static_cast<RegistrationState>(data);
}
SecurityLevel securityLevelFromSip(vantrope::SecurityLevel data) {
	return static_cast<SecurityLevel>(data);
}
TransportType transportTypeFromSip(vantrope::TransportType data) {
	return static_cast<TransportType>(data);
}
VideoSourceScreenSharingType videoSourceScreenSharingTypeFromSip(vantrope::VideoSourceScreenSharingType data) {
	return static_cast<VideoSourceScreenSharingType>(data);
}

vantrope::MagicSearch::Aggregation magicSearchAggregationToSip(MagicSearchAggregation data) {
	return static_cast<vantrope::MagicSearch::Aggregation>(data);
}
vantrope::Conference::Layout conferenceLayoutToSip(ConferenceLayout data) {
	if (data == ConferenceLayout::AudioOnly) return vantrope::Conference::Layout::Grid;
	return static_cast<vantrope::Conference::Layout>(data);
}
vantrope::MediaEncryption mediaEncryptionToSip(MediaEncryption data) {
	return static_cast<vantrope::MediaEncryption>(data);
}
vantrope::TransportType transportTypeToSip(TransportType data) {
	return static_cast<vantrope::TransportType>(data);
}

vantrope::LogLevel qtMsgTypeToLogLevel(QtMsgType type) {
	switch (type) {
	case QtDebugMsg:
		return vantrope::LogLevel::Debug;
	case QtWarningMsg:
		return vantrope::LogLevel::Warning;
	case QtCriticalMsg:
		return vantrope::LogLevel::Error;
	case QtFatalMsg:
		return vantrope::LogLevel::Fatal;
	case QtInfoMsg:
		return vantrope::LogLevel::Message;
	}
	return vantrope::LogLevel::Trace;
}

namespace {
// The text listed for a value; null for a value the table does not list.
template <typename E, std::size_t N> const char *textIn(const std::pair<E, const char *> (&table)[N], E data) {
	for (const auto &[value, text] : table)
		if (value == data) return text;
	return nullptr;
}

// A value without a text reads as an empty text, never a null one.
QString plain(const char *text) {
	return text ? QString::fromLatin1(text) : QString("");
}
QString translated(const char *text) {
	return text ? QObject::tr(text) : QString("");
}
} // namespace

constexpr std::pair<CallDir, const char *> callDirTexts[] = {
    {CallDir::Outgoing, QT_TRANSLATE_NOOP("QObject", "outgoing")},
    {CallDir::Incoming, QT_TRANSLATE_NOOP("QObject", "incoming")}};

QString callDirToString(CallDir data) {
	return translated(textIn(callDirTexts, data));
}

constexpr std::pair<CallStatus, const char *> callStatusTexts[] = {
    {CallStatus::Success, "Success"},
    {CallStatus::Aborted, "Aborted"},
    {CallStatus::Missed, "Missed"},
    {CallStatus::Declined, "Declined"},
    {CallStatus::EarlyAborted, "EarlyAborted"},
    {CallStatus::AcceptedElsewhere, "AcceptedElsewhere"},
    {CallStatus::DeclinedElsewhere, "DeclinedElsewhere"}};

QString callStatusToString(CallStatus data) {
	return plain(textIn(callStatusTexts, data));
}

// A queued message has no text of its own.
constexpr std::pair<ChatMessageState, const char *> chatMessageStateTexts[] = {
    {ChatMessageState::StateIdle, QT_TRANSLATE_NOOP("QObject", "message_state_idle")},
    {ChatMessageState::StateInProgress, QT_TRANSLATE_NOOP("QObject", "message_state_in_progress")},
    {ChatMessageState::StateDelivered, QT_TRANSLATE_NOOP("QObject", "message_state_delivered")},
    {ChatMessageState::StateNotDelivered, QT_TRANSLATE_NOOP("QObject", "message_state_not_delivered")},
    {ChatMessageState::StateFileTransferError, QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_error")},
    {ChatMessageState::StateFileTransferDone, QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_done")},
    {ChatMessageState::StateDeliveredToUser, QT_TRANSLATE_NOOP("QObject", "message_state_delivered_to_user")},
    {ChatMessageState::StateDisplayed, QT_TRANSLATE_NOOP("QObject", "message_state_displayed")},
    {ChatMessageState::StateFileTransferInProgress,
     QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer__in_progress")},
    {ChatMessageState::StatePendingDelivery, QT_TRANSLATE_NOOP("QObject", "message_state_pending_delivery")},
    {ChatMessageState::StateFileTransferCancelling,
     QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_cancelling")}};

QString chatMessageStateToString(ChatMessageState data) {
	return translated(textIn(chatMessageStateTexts, data));
}

constexpr std::pair<ConferenceSecurityLevel, const char *> conferenceSecurityLevelTexts[] = {
    {ConferenceSecurityLevel::None, "None"},
    {ConferenceSecurityLevel::PointToPoint, "Point to point"},
    {ConferenceSecurityLevel::EndToEnd, "End to end"}};

QString conferenceSecurityLevelToString(ConferenceSecurityLevel data) {
	return plain(textIn(conferenceSecurityLevelTexts, data));
}

// Also read back, by transportTypeFromString.
constexpr std::pair<TransportType, const char *> transportTypeTexts[] = {{TransportType::Udp, "UDP"},
                                                                         {TransportType::Tcp, "TCP"},
                                                                         {TransportType::Tls, "TLS"},
                                                                         {TransportType::Dtls, "DTLS"}};

QString transportTypeToString(TransportType data) {
	return plain(textIn(transportTypeTexts, data));
}

QString conferenceLayoutToString(ConferenceLayout data) {
	if (data == ConferenceLayout::Grid) return QObject::tr("conference_layout_grid");
	if (data == ConferenceLayout::ActiveSpeaker) return QObject::tr("conference_layout_active_speaker");
	return QObject::tr("conference_layout_audio_only");
}

constexpr std::pair<MediaEncryption, const char *> mediaEncryptionTexts[] = {
    {MediaEncryption::None, QT_TRANSLATE_NOOP("QObject", "media_encryption_none")},
    {MediaEncryption::Srtp, QT_TRANSLATE_NOOP("QObject", "media_encryption_srtp")},
    {MediaEncryption::Zrtp, QT_TRANSLATE_NOOP("QObject", "media_encryption_post_quantum")},
    {MediaEncryption::Dtls, QT_TRANSLATE_NOOP("QObject", "media_encryption_dtls")}};

QString mediaEncryptionToString(MediaEncryption data) {
	return translated(textIn(mediaEncryptionTexts, data));
}

QString presenceToString(Presence data) {
	// A value without a key gives a null text (QString of a null pointer).
	return QString::fromLatin1(QMetaEnum::fromType<Presence>().valueToKey(static_cast<int>(data)));
}

Presence presenceFromString(const QString &data) {
	bool ok = false;
	int value = QMetaEnum::fromType<Presence>().keyToValue(data.toUtf8().constData(), &ok);
	return ok ? static_cast<Presence>(value) : Presence::Undefined;
}

TransportType transportTypeFromString(const QString &data) {
	// Compared whole: a blank around the name makes it unknown.
	const QString upper = data.toUpper();
	for (const auto &[value, text] : transportTypeTexts)
		if (upper == QLatin1String(text)) return value;
	return TransportType::Udp;
}

QVariantMap conferenceLayoutToVariant(ConferenceLayout data) {
	return {{QStringLiteral("id"), QVariant::fromValue(data)},
	        {QStringLiteral("display_name"), conferenceLayoutToString(data)}};
}

QVariantMap mediaEncryptionToVariant(MediaEncryption data) {
	const int value = static_cast<int>(data);
	if (value < 0 || value > static_cast<int>(MediaEncryption::Dtls)) return {};
	return {{QStringLiteral("id"), QVariant::fromValue(data)},
	        {QStringLiteral("display_name"), mediaEncryptionToString(data)}};
}

namespace {
template <typename E> QVariantList entriesOf(const QList<E> &data, QVariantMap (*entry)(E)) {
	QVariantList list;
	list.reserve(data.size());
	for (E value : data)
		list.append(entry(value));
	return list;
}
} // namespace

QVariantList conferenceLayoutsToVariantList(const QList<ConferenceLayout> &data) {
	return entriesOf(data, conferenceLayoutToVariant);
}

QVariantList mediaEncryptionsToVariantList(const QList<MediaEncryption> &data) {
	return entriesOf(data, mediaEncryptionToVariant);
}

} // namespace VantropeEnums
