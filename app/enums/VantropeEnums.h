/*
 * Gives QML and the back end one set of enumerations, and declares the functions that convert them
 * to and from SIP library types, text and QML list entries. Q_NAMESPACE gives the namespace a
 * meta-object, and the Q_ENUM_NS after each enumeration makes its names known there. The numbers
 * are written out, and in several enumerations they do not follow the order of the lines, so judge
 * a value by its number and not by its place. Numbers shared with the SIP library cannot be
 * changed here alone, because conversions by cast rely on them.
 */
#pragma once

#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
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

// States and kinds shared by QML and the back end. Values that come from the
// SIP library keep its numbering, so most conversions are plain casts.
namespace VantropeEnums {
// Must stand before the first Q_ENUM_NS, which registers its enumeration in the meta-object
// declared here.
Q_NAMESPACE
// QML must write VantropeEnums.CallState.Idle, never VantropeEnums.Idle.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class MediaEncryption { None = 0, Srtp = 1, Zrtp = 2, Dtls = 3 };
Q_ENUM_NS(MediaEncryption)

enum class FriendCapability { None = 0, GroupChat = 1, VexaX3Dh = 2, EphemeralMessages = 4 };
// The values are separate bits, so a sum such as 3 (GroupChat and VexaX3Dh) is possible as a
// number but has no name here.
Q_ENUM_NS(FriendCapability)

enum class EventLogType {
	None = 0,
	ConferenceCreated = 1,
	ConferenceTerminated = 2,
	ConferenceCallStarted = 3,
	ConferenceCallEnded = 4,
	ConferenceChatMessage = 5,
	ConferenceParticipantAdded = 6,
	ConferenceParticipantRemoved = 7,
	ConferenceParticipantSetAdmin = 8,
	ConferenceParticipantUnsetAdmin = 9,
	ConferenceParticipantDeviceAdded = 10,
	ConferenceParticipantDeviceRemoved = 11,
	// Its number is 23 although it stands between 11 and 12. Without the explicit numbers, this
	// entry and those after it would shift.
	ConferenceParticipantDeviceMediaAvailabilityChanged = 23,
	ConferenceSubjectChanged = 12,
	ConferenceAvailableMediaChanged = 18,
	ConferenceSecurityEvent = 13,
	ConferenceEphemeralMessageLifetimeChanged = 14,
	ConferenceEphemeralMessageEnabled = 15,
	// 17 and 19 to 22 have no name in this list, so the numbers cannot be walked as an unbroken
	// range from 0 to 23.
	ConferenceEphemeralMessageDisabled = 16
};
Q_ENUM_NS(EventLogType)

enum class ChatMessageState {
	// First in the list but highest in number. A zero-initialised state is therefore StateIdle,
	// not StateQueued.
	StateQueued = 11,
	StateIdle = 0,
	StateInProgress = 1,
	StateDelivered = 2,
	StateNotDelivered = 3,
	StateFileTransferError = 4,
	StateFileTransferDone = 5,
	StateDeliveredToUser = 6,
	StateDisplayed = 7,
	StateFileTransferInProgress = 8,
	StatePendingDelivery = 9,
	StateFileTransferCancelling = 10
};
Q_ENUM_NS(ChatMessageState)

enum class ChatRoomState {
	None = 0,
	Instantiated = 1,
	CreationPending = 2,
	Created = 3,
	CreationFailed = 4,
	TerminationPending = 5,
	Terminated = 6,
	TerminationFailed = 7,
	Deleted = 8
};
Q_ENUM_NS(ChatRoomState)

enum class CallState {
	Idle = 0,
	IncomingReceived = 1,
	PushIncomingReceived = 2,
	OutgoingInit = 3,
	OutgoingProgress = 4,
	OutgoingRinging = 5,
	OutgoingEarlyMedia = 6,
	Connected = 7,
	StreamsRunning = 8,
	Pausing = 9,
	Paused = 10,
	Resuming = 11,
	Referred = 12,
	Error = 13,
	// Larger numbers do not mean a later stage: PausedByRemote (15) and Updating (18) lie above
	// End (14). Test for an ended call by equality, not with >=.
	End = 14,
	PausedByRemote = 15,
	UpdatedByRemote = 16,
	IncomingEarlyMedia = 17,
	Updating = 18,
	Released = 19,
	EarlyUpdatedByRemote = 20,
	EarlyUpdating = 21
};
Q_ENUM_NS(CallState)

enum class CallStatus {
	Declined = 3,
	Missed = 2,
	// Zero is Success, so a status that was merely zero-initialised reads as a successful call.
	Success = 0,
	Aborted = 1,
	EarlyAborted = 4,
	AcceptedElsewhere = 5,
	DeclinedElsewhere = 6
};
Q_ENUM_NS(CallStatus)

enum class SecurityLevel {
	// The numbers are no ranking of strength. None (1) lies above Unsafe (0), and
	// PointToPointEncrypted (4) lies above EndToEndEncryptedAndVerified (3), so a comparison with
	// < or > would put them in the wrong order.
	None = 1,
	Unsafe = 0,
	EndToEndEncrypted = 2,
	EndToEndEncryptedAndVerified = 3,
	PointToPointEncrypted = 4
};
Q_ENUM_NS(SecurityLevel)

enum class ConferenceSecurityLevel { None = 0, PointToPoint = 1, EndToEnd = 2 };
// Numbered differently from SecurityLevel: point-to-point is 1 here and 4 there. One must not be
// cast to the other.
Q_ENUM_NS(ConferenceSecurityLevel)

enum class CallDir { Outgoing = 0, Incoming = 1 };
Q_ENUM_NS(CallDir)

enum class Reason {
	None = 0,
	NoResponse = 1,
	Forbidden = 2,
	Declined = 3,
	NotFound = 4,
	NotAnswered = 5,
	Busy = 6,
	UnsupportedContent = 7,
	BadEvent = 8,
	IOError = 9,
	DoNotDisturb = 10,
	Unauthorized = 11,
	NotAcceptable = 12,
	NoMatch = 13,
	MovedPermanently = 14,
	Gone = 15,
	TemporarilyUnavailable = 16,
	AddressIncomplete = 17,
	NotImplemented = 18,
	BadGateway = 19,
	SessionIntervalTooSmall = 20,
	ServerTimeout = 21,
	// Not the end of the list: 23 to 25 follow, so Unknown cannot serve as an upper bound.
	Unknown = 22,
	Transferred = 23,
	ConditionalRequestFailed = 24,
	SasCheckRequired = 25
};
Q_ENUM_NS(Reason)

// AudioOnly exists only here: the SIP library receives it as Grid.
enum class ConferenceLayout { Grid = 0, ActiveSpeaker = 1, AudioOnly = 2 };
// Because AudioOnly goes out as Grid, a layout read back from the SIP library cannot tell the two
// apart; the choice of AudioOnly has to be remembered on this side.
Q_ENUM_NS(ConferenceLayout)

enum class ConferenceInfoState { New = 0, Updated = 1, Cancelled = 2 };
Q_ENUM_NS(ConferenceInfoState)

enum class ConferenceSchedulerState { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
Q_ENUM_NS(ConferenceSchedulerState)

enum class Presence { Undefined = 0, Online = 1, Busy = 2, DoNotDisturb = 3, Offline = 4, Away = 5 };
// Only conversions to and from text are declared for this type below, none from a SIP library
// type.
Q_ENUM_NS(Presence)

enum class MagicSearchAggregation { Friend = 1, None = 0 };
Q_ENUM_NS(MagicSearchAggregation)

// Bits, but deliberately not a flag type: QML compares single values.
enum class MagicSearchSource {
	None = 0,
	Friends = 1,
	CallLogs = 2,
	LdapServers = 4,
	ChatRooms = 8,
	Request = 16,
	FavoriteFriends = 32,
	ConferencesInfo = 64,
	RemoteCardDAV = 128,
	// -1 has all bits set, so as an integer it contains each single source: -1 & 32 gives 32. The
	// named bits add up to 255, which is not equal to All.
	All = -1
};
Q_ENUM_NS(MagicSearchSource)

enum class ParticipantDeviceState {
	Joining = 0,
	Present = 1,
	Leaving = 2,
	Left = 3,
	ScheduledForJoining = 4,
	ScheduledForLeaving = 5,
	OnHold = 6,
	Alerting = 7,
	MutedByFocus = 8
};
Q_ENUM_NS(ParticipantDeviceState)

enum class ParticipantRole { Speaker = 0, Listener = 1, Unknown = 2 };
// Zero is Speaker; a role that is not known has to be set to Unknown (2) explicitly.
Q_ENUM_NS(ParticipantRole)

enum class RegistrationState { None = 0, Progress = 1, Ok = 2, Cleared = 3, Failed = 4, Refreshing = 5 };
// Refreshing (5) comes after Failed (4), so "greater than Ok" does not mean that registration
// failed.
Q_ENUM_NS(RegistrationState)

enum class TunnelMode { Disable = 0, Enable = 1, Auto = 2 };
Q_ENUM_NS(TunnelMode)

enum class RecorderState { Closed = 0, Paused = 1, Running = 2 };
Q_ENUM_NS(RecorderState)

enum class TransportType { Dtls = 3, Tcp = 1, Tls = 2, Udp = 0 };
Q_ENUM_NS(TransportType)

enum class AccountManagerServicesRequestType {
	SendAccountCreationTokenByPush = 0,
	AccountCreationRequestToken = 1,
	AccountCreationTokenFromAccountCreationRequestToken = 2,
	CreateAccountUsingToken = 3,
	SendPhoneNumberLinkingCodeBySms = 4,
	LinkPhoneNumberUsingCode = 5,
	SendEmailLinkingCodeByEmail = 6,
	LinkEmailUsingCode = 7,
	GetDevicesList = 8,
	DeleteDevice = 9,
	// The numbering jumps from 9 to 100 for the requests made as administrator.
	GetCreationTokenAsAdmin = 100,
	GetAccountInfoAsAdmin = 101,
	DeleteAccountAsAdmin = 102
};
Q_ENUM_NS(AccountManagerServicesRequestType)

enum class VideoSourceScreenSharingType {
	VideoSourceScreenSharingTypeArea = 2,
	VideoSourceScreenSharingTypeDisplay = 0,
	VideoSourceScreenSharingTypeWindow = 1
};
Q_ENUM_NS(VideoSourceScreenSharingType)

enum class PlaybackState { PlayingState = 0, PausedState = 1, StoppedState = 2, ErrorState = 3 };
// These numbers differ from those of Qt's media player, where the stopped state is 0, so a cast
// between the two would turn stopped into playing.
Q_ENUM_NS(PlaybackState)

enum class VersionCheckType { Release = 0, Nightly = 1, Custom = 2 };
Q_ENUM_NS(VersionCheckType)

// Meta-types of the enumerations that travel in signals and QVariants, and the
// uncreatable QML type. Run in the GUI thread each time the QML engine is set up.
void registerEnumsForQml();

// From the SIP library to QML's types. Where the numbers agree a cast is enough, and a number
// without a name here would pass through it unnoticed.
CallDir callDirFromSip(vantrope::Call::Dir data);
CallState callStateFromSip(vantrope::Call::State data);
CallStatus callStatusFromSip(vantrope::Call::Status data);
ChatMessageState chatMessageStateFromSip(vantrope::ChatMessage::State data);
ChatRoomState chatRoomStateFromSip(vantrope::ChatRoom::State data);
ConferenceInfoState conferenceInfoStateFromSip(vantrope::ConferenceInfo::State data);
ConferenceLayout conferenceLayoutFromSip(vantrope::Conference::Layout data);
ConferenceSchedulerState conferenceSchedulerStateFromSip(vantrope::ConferenceScheduler::State data);
// Takes the security level of a conference, a different type from the general one that
// securityLevelFromSip() takes.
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
// The exception to the plain casts: AudioOnly (2) has to become Grid.
vantrope::Conference::Layout conferenceLayoutToSip(ConferenceLayout data);
vantrope::MediaEncryption mediaEncryptionToSip(MediaEncryption data);
vantrope::TransportType transportTypeToSip(TransportType data);

// Qt's message types are not numbered by severity: QtInfoMsg is 4, above QtFatalMsg at 3. The
// levels therefore have to be matched case by case.
vantrope::LogLevel qtMsgTypeToLogLevel(QtMsgType type);

QString callDirToString(CallDir data);
QString callStatusToString(CallStatus data);
QString chatMessageStateToString(ChatMessageState data);
QString conferenceSecurityLevelToString(ConferenceSecurityLevel data);
QString transportTypeToString(TransportType data);
QString conferenceLayoutToString(ConferenceLayout data);
QString mediaEncryptionToString(MediaEncryption data);
QString presenceToString(Presence data);
// Presence and TransportType are the two types that can also be read back from text.
Presence presenceFromString(const QString &data);
TransportType transportTypeFromString(const QString &data);

// Entries for QML choice lists: {"id": value, "display_name": text}.
QVariantMap conferenceLayoutToVariant(ConferenceLayout data);
QVariantMap mediaEncryptionToVariant(MediaEncryption data);
QVariantList conferenceLayoutsToVariantList(const QList<ConferenceLayout> &data);
QVariantList mediaEncryptionsToVariantList(const QList<MediaEncryption> &data);
} // namespace VantropeEnums
