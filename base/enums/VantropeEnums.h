/*
 * Gives QML and the back end one set of scoped enumerations and declares the functions that carry
 * values over the edges of that set. A value from the SIP library comes in through a function
 * ending in FromSip and travels on as the type declared here; four kinds can also go back, through
 * the functions ending in ToSip. Other functions turn values into text or into the maps a choice
 * list shows. Each enumeration is entered in the namespace's meta-object right after its
 * declaration, and that is where Qt finds its names at run time.
 */
#pragma once

#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/EnumLists.h"
#include "vantrope/Enums.h"
#include "vantrope/EventLog.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/Recorder.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// States and kinds shared by QML and the back end. An enumeration that mirrors
// the SIP library's is declared from the same list as the library's
// (vantrope/EnumLists.h), so its conversions are plain casts.
namespace VantropeEnums {
// Gives the namespace the meta-object that the Q_ENUM_NS lines below fill; moc has to process this
// header, or that object is declared but not defined.
Q_NAMESPACE
// QML must write VantropeEnums.CallState.Idle, never VantropeEnums.Idle.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class MediaEncryption { VANTROPE_ENUM_MEDIA_ENCRYPTION(VANTROPE_APP_ENUMERATOR) };
// Has to come after the enumeration and inside the same namespace as Q_NAMESPACE, since it names
// an already declared type.
Q_ENUM_NS(MediaEncryption)

enum class FriendCapability { None = 0, GroupChat = 1, VexaX3Dh = 2, EphemeralMessages = 4 };
// Powers of two, so several fit in one integer: GroupChat with EphemeralMessages is 1 + 4 = 5.
// Such a sum has no enumerator of its own, so test it bit by bit.
Q_ENUM_NS(FriendCapability)

enum class EventLogType { VANTROPE_ENUM_EVENT_LOG_TYPE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(EventLogType)

enum class ChatMessageState { VANTROPE_ENUM_CHAT_MESSAGE_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ChatMessageState)

enum class ChatRoomState { VANTROPE_ENUM_CHAT_ROOM_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ChatRoomState)

enum class CallState { VANTROPE_ENUM_CALL_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(CallState)

enum class CallStatus { VANTROPE_ENUM_CALL_STATUS(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(CallStatus)

enum class SecurityLevel { VANTROPE_ENUM_SECURITY_LEVEL(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(SecurityLevel)

enum class ConferenceSecurityLevel { VANTROPE_ENUM_CONFERENCE_SECURITY_LEVEL(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ConferenceSecurityLevel)

enum class CallDir { VANTROPE_ENUM_CALL_DIR(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(CallDir)

enum class Reason { VANTROPE_ENUM_REASON(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(Reason)

// AudioOnly exists only here: the SIP library receives it as Grid.
enum class ConferenceLayout { VANTROPE_ENUM_CONFERENCE_LAYOUT(VANTROPE_APP_ENUMERATOR) AudioOnly = 2 };
// AudioOnly follows the shared list directly, so the list's expansion must end with a comma. A
// library layout numbered 2 would share AudioOnly's value, and the two could no longer be told
// apart.
Q_ENUM_NS(ConferenceLayout)

enum class ConferenceInfoState { VANTROPE_ENUM_CONFERENCE_INFO_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ConferenceInfoState)

enum class ConferenceSchedulerState { VANTROPE_ENUM_CONFERENCE_SCHEDULER_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ConferenceSchedulerState)

enum class Presence { Undefined = 0, Online = 1, Busy = 2, DoNotDisturb = 3, Offline = 4, Away = 5 };
// The numbers are no ranking: Away is 5, after Offline at 4, so a test such as "below Offline"
// would leave Away out.
Q_ENUM_NS(Presence)

enum class MagicSearchAggregation { VANTROPE_ENUM_MAGIC_SEARCH_AGGREGATION(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(MagicSearchAggregation)

// Bits, but deliberately not a flag type: QML compares single values.
enum class MagicSearchSource { VANTROPE_ENUM_MAGIC_SEARCH_SOURCE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(MagicSearchSource)

enum class ParticipantDeviceState { VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ParticipantDeviceState)

enum class ParticipantRole { VANTROPE_ENUM_PARTICIPANT_ROLE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(ParticipantRole)

enum class RegistrationState { VANTROPE_ENUM_REGISTRATION_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(RegistrationState)

enum class TunnelMode { VANTROPE_ENUM_TUNNEL_MODE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(TunnelMode)

enum class RecorderState { VANTROPE_ENUM_RECORDER_STATE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(RecorderState)

enum class TransportType { VANTROPE_ENUM_TRANSPORT_TYPE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(TransportType)

enum class AccountManagerServicesRequestType {
	VANTROPE_ENUM_ACCOUNT_MANAGER_SERVICES_REQUEST_TYPE(VANTROPE_APP_ENUMERATOR)
};
Q_ENUM_NS(AccountManagerServicesRequestType)

enum class VideoSourceScreenSharingType { VANTROPE_ENUM_VIDEO_SOURCE_SCREEN_SHARING_TYPE(VANTROPE_APP_ENUMERATOR) };
Q_ENUM_NS(VideoSourceScreenSharingType)

enum class PlaybackState { PlayingState = 0, PausedState = 1, StoppedState = 2, ErrorState = 3 };
// PlayingState is 0, so a value-initialised PlaybackState{} means playing; name StoppedState where
// nothing has been played yet.
Q_ENUM_NS(PlaybackState)

enum class VersionCheckType { Release = 0, Nightly = 1, Custom = 2 };
Q_ENUM_NS(VersionCheckType)

// Meta-types of the enumerations that travel in signals and QVariants, and the
// uncreatable QML type. Run in the GUI thread each time the QML engine is set up.
void registerEnumsForQml();

CallDir callDirFromSip(vantrope::Call::Dir data);
CallState callStateFromSip(vantrope::Call::State data);
CallStatus callStatusFromSip(vantrope::Call::Status data);
ChatMessageState chatMessageStateFromSip(vantrope::ChatMessage::State data);
ChatRoomState chatRoomStateFromSip(vantrope::ChatRoom::State data);
ConferenceInfoState conferenceInfoStateFromSip(vantrope::ConferenceInfo::State data);
ConferenceLayout conferenceLayoutFromSip(vantrope::Conference::Layout data);
ConferenceSchedulerState conferenceSchedulerStateFromSip(vantrope::ConferenceScheduler::State data);
// Takes the security level declared inside vantrope::Conference, not the vantrope::SecurityLevel
// that securityLevelFromSip takes; as scoped types the two cannot be swapped by accident.
ConferenceSecurityLevel conferenceSecurityLevelFromSip(vantrope::Conference::SecurityLevel data);
EventLogType eventLogTypeFromSip(vantrope::EventLog::Type data);
MediaEncryption mediaEncryptionFromSip(vantrope::MediaEncryption data);
ParticipantDeviceState participantDeviceStateFromSip(vantrope::ParticipantDevice::State data);
ParticipantRole participantRoleFromSip(vantrope::Participant::Role data);
RecorderState recorderStateFromSip(vantrope::Recorder::State data);
RegistrationState registrationStateFromSip(vantrope::RegistrationState data);
SecurityLevel securityLevelFromSip(vantrope::SecurityLevel data);
TransportType transportTypeFromSip(vantrope::TransportType data);
VideoSourceScreenSharingType videoSourceScreenSharingTypeFromSip(vantrope::VideoSourceScreenSharingType data);

vantrope::MagicSearch::Aggregation magicSearchAggregationToSip(MagicSearchAggregation data);
// Not reversible: AudioOnly goes out as Grid, and Grid brought back by conferenceLayoutFromSip is
// still Grid. Whoever must know that audio only was chosen has to keep the value from before the
// conversion.
vantrope::Conference::Layout conferenceLayoutToSip(ConferenceLayout data);
vantrope::MediaEncryption mediaEncryptionToSip(MediaEncryption data);
vantrope::TransportType transportTypeToSip(TransportType data);

// Needs a choice by case, not a cast or a comparison: Qt numbers debug 0, warning 1, critical 2,
// fatal 3 and info 4, so the number does not follow the severity.
vantrope::LogLevel qtMsgTypeToLogLevel(QtMsgType type);

QString callDirToString(CallDir data);
QString callStatusToString(CallStatus data);
QString chatMessageStateToString(ChatMessageState data);
QString conferenceSecurityLevelToString(ConferenceSecurityLevel data);
QString transportTypeToString(TransportType data);
QString conferenceLayoutToString(ConferenceLayout data);
QString mediaEncryptionToString(MediaEncryption data);
QString presenceToString(Presence data);
Presence presenceFromString(const QString &data);
TransportType transportTypeFromString(const QString &data);

// Entries for QML choice lists: {"id": value, "display_name": text}.
QVariantMap conferenceLayoutToVariant(ConferenceLayout data);
QVariantMap mediaEncryptionToVariant(MediaEncryption data);
QVariantList conferenceLayoutsToVariantList(const QList<ConferenceLayout> &data);
QVariantList mediaEncryptionsToVariantList(const QList<MediaEncryption> &data);
} // namespace VantropeEnums
