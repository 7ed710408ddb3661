/*
 * Keeps enumerations that two programs exchange as bare numbers in step, by writing their entries
 * once as X-macro lists. A list produces nothing by itself: an enumeration, such as those in
 * Enums.h or EventLog::Type, names it in its body and passes one of the two macros below, which
 * the preprocessor then applies to each entry in turn. Changing a value therefore changes both
 * sides, and both must be rebuilt together, or a cast in one gives a different meaning in the
 * other. Entry names are expanded as macro arguments, so a macro of the same name, such as the
 * None and Success of X11's headers, must not be defined where an enumeration is declared.
 */
#pragma once

// The enumerations the application mirrors for QML, one list each. The library
// declares its enumeration from the list with VANTROPE_LIBRARY_ENUMERATOR, the
// application its mirror with VANTROPE_APP_ENUMERATOR, so both read the same
// numbers and the application converts between them with a cast.
//
// An entry is X(application name, library name, value). Entries stand in the
// application's order, which is the order QML lists the keys in.

#define VANTROPE_LIBRARY_ENUMERATOR(app, lib, value) lib = value,
// Both macros take the same three arguments and drop the name they don't need, so X(StateQueued,
// Queued, 11) becomes "Queued = 11," in the library and "StateQueued = 11," in the application.
// The comma belongs to the macro because entries have no separator of their own; C++ accepts it
// after the last enumerator, and an enumeration can carry on with further enumerators after its
// list.
#define VANTROPE_APP_ENUMERATOR(app, lib, value) app = value,

// The values jump from 9 to 100, where the requests named AsAdmin begin, so they can't serve as
// array indexes or be walked by counting. To append to this or another list, add a backslash to
// the line that was last, since without it the macro ends there and the new entry is left outside
// as stray code. A comment with two slashes can't go between entries either: lines are joined
// before comments are removed, so it would swallow the rest of the list.
#define VANTROPE_ENUM_ACCOUNT_MANAGER_SERVICES_REQUEST_TYPE(X)                                                         \
	X(SendAccountCreationTokenByPush, SendAccountCreationTokenByPush, 0)                                               \
	X(AccountCreationRequestToken, AccountCreationRequestToken, 1)                                                     \
	X(AccountCreationTokenFromAccountCreationRequestToken, AccountCreationTokenFromAccountCreationRequestToken, 2)     \
	X(CreateAccountUsingToken, CreateAccountUsingToken, 3)                                                             \
	X(SendPhoneNumberLinkingCodeBySms, SendPhoneNumberLinkingCodeBySms, 4)                                             \
	X(LinkPhoneNumberUsingCode, LinkPhoneNumberUsingCode, 5)                                                           \
	X(SendEmailLinkingCodeByEmail, SendEmailLinkingCodeByEmail, 6)                                                     \
	X(LinkEmailUsingCode, LinkEmailUsingCode, 7)                                                                       \
	X(GetDevicesList, GetDevicesList, 8)                                                                               \
	X(DeleteDevice, DeleteDevice, 9)                                                                                   \
	X(GetCreationTokenAsAdmin, GetCreationTokenAsAdmin, 100)                                                           \
	X(GetAccountInfoAsAdmin, GetAccountInfoAsAdmin, 101)                                                               \
	X(DeleteAccountAsAdmin, DeleteAccountAsAdmin, 102)

// There is no entry for an unknown direction, and a zero-initialised value reads as Outgoing, so
// code that holds a direction before it is known has to track that separately.
#define VANTROPE_ENUM_CALL_DIR(X)                                                                                      \
	X(Outgoing, Outgoing, 0)                                                                                           \
	X(Incoming, Incoming, 1)

// The values run from 0 to 21 without a gap, but they don't follow the life of a call. End is 14,
// yet PausedByRemote (15), UpdatedByRemote (16), IncomingEarlyMedia (17) and Updating (18) are
// higher, so a test such as "at least End" would take running calls for finished ones. Error (13)
// likewise lies below End. Compare states by name, one by one.
#define VANTROPE_ENUM_CALL_STATE(X)                                                                                    \
	X(Idle, Idle, 0)                                                                                                   \
	X(IncomingReceived, IncomingReceived, 1)                                                                           \
	X(PushIncomingReceived, PushIncomingReceived, 2)                                                                   \
	X(OutgoingInit, OutgoingInit, 3)                                                                                   \
	X(OutgoingProgress, OutgoingProgress, 4)                                                                           \
	X(OutgoingRinging, OutgoingRinging, 5)                                                                             \
	X(OutgoingEarlyMedia, OutgoingEarlyMedia, 6)                                                                       \
	X(Connected, Connected, 7)                                                                                         \
	X(StreamsRunning, StreamsRunning, 8)                                                                               \
	X(Pausing, Pausing, 9)                                                                                             \
	X(Paused, Paused, 10)                                                                                              \
	X(Resuming, Resuming, 11)                                                                                          \
	X(Referred, Referred, 12)                                                                                          \
	X(Error, Error, 13)                                                                                                \
	X(End, End, 14)                                                                                                    \
	X(PausedByRemote, PausedByRemote, 15)                                                                              \
	X(UpdatedByRemote, UpdatedByRemote, 16)                                                                            \
	X(IncomingEarlyMedia, IncomingEarlyMedia, 17)                                                                      \
	X(Updating, Updating, 18)                                                                                          \
	X(Released, Released, 19)                                                                                          \
	X(EarlyUpdatedByRemote, EarlyUpdatedByRemote, 20)                                                                  \
	X(EarlyUpdating, EarlyUpdating, 21)

// Position and value differ here: Declined stands first with 3, while Success stands third with 0.
// An index into the listed keys is thus not the number to cast, as index 0 would give Success
// instead of Declined. Since each value is written out, entries can be moved to change the listed
// order without changing what a number means. A zero-initialised status reads as Success.
#define VANTROPE_ENUM_CALL_STATUS(X)                                                                                   \
	X(Declined, Declined, 3)                                                                                           \
	X(Missed, Missed, 2)                                                                                               \
	X(Success, Success, 0)                                                                                             \
	X(Aborted, Aborted, 1)                                                                                             \
	X(EarlyAborted, EarlyAborted, 4)                                                                                   \
	X(AcceptedElsewhere, AcceptedElsewhere, 5)                                                                         \
	X(DeclinedElsewhere, DeclinedElsewhere, 6)

// The application's names carry a State prefix that the library's don't, so the two columns can't
// be swapped: value 2 is StateDelivered in the application and Delivered in the library. The
// numbers don't measure progress. Displayed is 7, but PendingDelivery (9), FileTransferCancelling
// (10) and Queued (11) lie above it, and NotDelivered (3) lies just above Delivered (2), so "at
// least Delivered" would also accept messages that are still waiting or have failed.
#define VANTROPE_ENUM_CHAT_MESSAGE_STATE(X)                                                                            \
	X(StateQueued, Queued, 11)                                                                                         \
	X(StateIdle, Idle, 0)                                                                                              \
	X(StateInProgress, InProgress, 1)                                                                                  \
	X(StateDelivered, Delivered, 2)                                                                                    \
	X(StateNotDelivered, NotDelivered, 3)                                                                              \
	X(StateFileTransferError, FileTransferError, 4)                                                                    \
	X(StateFileTransferDone, FileTransferDone, 5)                                                                      \
	X(StateDeliveredToUser, DeliveredToUser, 6)                                                                        \
	X(StateDisplayed, Displayed, 7)                                                                                    \
	X(StateFileTransferInProgress, FileTransferInProgress, 8)                                                          \
	X(StatePendingDelivery, PendingDelivery, 9)                                                                        \
	X(StateFileTransferCancelling, FileTransferCancelling, 10)

// A chat room and a conference go through the same states.
#define VANTROPE_ENUM_CHAT_ROOM_STATE(X)                                                                               \
	X(None, None, 0)                                                                                                   \
	X(Instantiated, Instantiated, 1)                                                                                   \
	X(CreationPending, CreationPending, 2)                                                                             \
	X(Created, Created, 3)                                                                                             \
	X(CreationFailed, CreationFailed, 4)                                                                               \
	X(TerminationPending, TerminationPending, 5)                                                                       \
	X(Terminated, Terminated, 6)                                                                                       \
	X(TerminationFailed, TerminationFailed, 7)                                                                         \
	X(Deleted, Deleted, 8)

// The application adds an audio-only layout of its own, which the library never sees.
#define VANTROPE_ENUM_CONFERENCE_LAYOUT(X)                                                                             \
	X(Grid, Grid, 0)                                                                                                   \
	X(ActiveSpeaker, ActiveSpeaker, 1)

// These numbers aren't those of VANTROPE_ENUM_SECURITY_LEVEL, and a cast from one enumeration to
// the other compiles but changes the meaning: 1 is PointToPoint here and None there, and 0 is None
// here and Unsafe there. Only the value 2 stands for end-to-end encryption in both. Translate
// between them with an explicit switch.
#define VANTROPE_ENUM_CONFERENCE_SECURITY_LEVEL(X)                                                                     \
	X(None, None, 0)                                                                                                   \
	X(PointToPoint, PointToPoint, 1)                                                                                   \
	X(EndToEnd, EndToEnd, 2)

// New is 0, so a zero-initialised state is indistinguishable from one that was set to New; the
// list has no entry for a state not yet known.
#define VANTROPE_ENUM_CONFERENCE_INFO_STATE(X)                                                                         \
	X(New, New, 0)                                                                                                     \
	X(Updated, Updated, 1)                                                                                             \
	X(Cancelled, Cancelled, 2)

// Error is 1 and sits between Idle (0) and AllocationPending (2), so "greater than Idle" also
// matches a failure, and "less than Ready" covers idle, failed and pending alike. Updating (4) is
// above Ready (3), which means that "at least Ready" includes a scheduler that is busy with a
// change.
#define VANTROPE_ENUM_CONFERENCE_SCHEDULER_STATE(X)                                                                    \
	X(Idle, Idle, 0)                                                                                                   \
	X(Error, Error, 1)                                                                                                 \
	X(AllocationPending, AllocationPending, 2)                                                                         \
	X(Ready, Ready, 3)                                                                                                 \
	X(Updating, Updating, 4)

// The values here are neither in order nor complete: 23 follows 11, 18 stands between 12 and 13,
// and 17 and 19 to 22 have no entry. A cast from a number such as 17 still compiles and yields a
// value that matches no enumerator, so a switch over the type needs a path for it. EventLog::Type
// is declared from this list and EventLog::filterOf() maps a type to a history filter bit, so a
// new entry also calls for a decision on its bit.
#define VANTROPE_ENUM_EVENT_LOG_TYPE(X)                                                                                \
	X(None, None, 0)                                                                                                   \
	X(ConferenceCreated, ConferenceCreated, 1)                                                                         \
	X(ConferenceTerminated, ConferenceTerminated, 2)                                                                   \
	X(ConferenceCallStarted, ConferenceCallStarted, 3)                                                                 \
	X(ConferenceCallEnded, ConferenceCallEnded, 4)                                                                     \
	X(ConferenceChatMessage, ConferenceChatMessage, 5)                                                                 \
	X(ConferenceParticipantAdded, ConferenceParticipantAdded, 6)                                                       \
	X(ConferenceParticipantRemoved, ConferenceParticipantRemoved, 7)                                                   \
	X(ConferenceParticipantSetAdmin, ConferenceParticipantSetAdmin, 8)                                                 \
	X(ConferenceParticipantUnsetAdmin, ConferenceParticipantUnsetAdmin, 9)                                             \
	X(ConferenceParticipantDeviceAdded, ConferenceParticipantDeviceAdded, 10)                                          \
	X(ConferenceParticipantDeviceRemoved, ConferenceParticipantDeviceRemoved, 11)                                      \
	X(ConferenceParticipantDeviceMediaAvailabilityChanged, ConferenceParticipantDeviceMediaAvailabilityChanged, 23)    \
	X(ConferenceSubjectChanged, ConferenceSubjectChanged, 12)                                                          \
	X(ConferenceAvailableMediaChanged, ConferenceAvailableMediaChanged, 18)                                            \
	X(ConferenceSecurityEvent, ConferenceSecurityEvent, 13)                                                            \
	X(ConferenceEphemeralMessageLifetimeChanged, ConferenceEphemeralMessageLifetimeChanged, 14)                        \
	X(ConferenceEphemeralMessageEnabled, ConferenceEphemeralMessageEnabled, 15)                                        \
	X(ConferenceEphemeralMessageDisabled, ConferenceEphemeralMessageDisabled, 16)

// None is 0 although it stands second, so a zero-initialised value means no aggregation, while the
// first key QML lists is Friend, with 1.
#define VANTROPE_ENUM_MAGIC_SEARCH_AGGREGATION(X)                                                                      \
	X(Friend, Friend, 1)                                                                                               \
	X(None, None, 0)

// Bits, combined by the library; QML compares single values.
#define VANTROPE_ENUM_MAGIC_SEARCH_SOURCE(X)                                                                           \
	X(None, None, 0)                                                                                                   \
	X(Friends, Friends, 1)                                                                                             \
	X(CallLogs, CallLogs, 2)                                                                                           \
	X(LdapServers, LdapServers, 4)                                                                                     \
	X(ChatRooms, ChatRooms, 8)                                                                                         \
	X(Request, Request, 16)                                                                                            \
	X(FavoriteFriends, FavoriteFriends, 32)                                                                            \
	X(ConferencesInfo, ConferencesInfo, 64)                                                                            \
	X(RemoteCardDAV, RemoteCardDAV, 128)                                                                               \
	X(All, All, -1)

// The two sides spell three of the names differently: the library has SRTP, ZRTP and DTLS, the
// application Srtp, Zrtp and Dtls. Code must use the spelling of its own side, though the cast
// between them still works because it goes by number. Dtls in VANTROPE_ENUM_TRANSPORT_TYPE is also
// 3, but the two lists are unrelated: there 1 is Tcp, here it is SRTP.
#define VANTROPE_ENUM_MEDIA_ENCRYPTION(X)                                                                              \
	X(None, None, 0)                                                                                                   \
	X(Srtp, SRTP, 1)                                                                                                   \
	X(Zrtp, ZRTP, 2)                                                                                                   \
	X(Dtls, DTLS, 3)

// Joining is 0, so a zero-initialised state reads as a device on its way in, not as one that is
// absent. The numbers don't follow the course of a device's stay: ScheduledForJoining (4) comes
// after Left (3), and OnHold, Alerting and MutedByFocus come later still. A range test such as
// "below Left" therefore misses several states, and they have to be compared by name.
#define VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE(X)                                                                      \
	X(Joining, Joining, 0)                                                                                             \
	X(Present, Present, 1)                                                                                             \
	X(Leaving, Leaving, 2)                                                                                             \
	X(Left, Left, 3)                                                                                                   \
	X(ScheduledForJoining, ScheduledForJoining, 4)                                                                     \
	X(ScheduledForLeaving, ScheduledForLeaving, 5)                                                                     \
	X(OnHold, OnHold, 6)                                                                                               \
	X(Alerting, Alerting, 7)                                                                                           \
	X(MutedByFocus, MutedByFocus, 8)

// Unknown is 2, not 0, so a zero-initialised role reads as Speaker. Code that has no role to
// report yet has to set Unknown explicitly.
#define VANTROPE_ENUM_PARTICIPANT_ROLE(X)                                                                              \
	X(Speaker, Speaker, 0)                                                                                             \
	X(Listener, Listener, 1)                                                                                           \
	X(Unknown, Unknown, 2)

// These are the library's own numbers, not SIP status codes: Busy is 6, where SIP answers 486, and
// NotFound is 4, where SIP answers 404. ErrorInfo keeps the two apart as a reason and a protocol
// code, and a cast from one to the other would be wrong. None (0) and Unknown (22) are distinct
// values, so a test for "no reason" doesn't catch Unknown. Unknown isn't an end marker either,
// since three more reasons follow it; the next free number is 26.
#define VANTROPE_ENUM_REASON(X)                                                                                        \
	X(None, None, 0)                                                                                                   \
	X(NoResponse, NoResponse, 1)                                                                                       \
	X(Forbidden, Forbidden, 2)                                                                                         \
	X(Declined, Declined, 3)                                                                                           \
	X(NotFound, NotFound, 4)                                                                                           \
	X(NotAnswered, NotAnswered, 5)                                                                                     \
	X(Busy, Busy, 6)                                                                                                   \
	X(UnsupportedContent, UnsupportedContent, 7)                                                                       \
	X(BadEvent, BadEvent, 8)                                                                                           \
	X(IOError, IOError, 9)                                                                                             \
	X(DoNotDisturb, DoNotDisturb, 10)                                                                                  \
	X(Unauthorized, Unauthorized, 11)                                                                                  \
	X(NotAcceptable, NotAcceptable, 12)                                                                                \
	X(NoMatch, NoMatch, 13)                                                                                            \
	X(MovedPermanently, MovedPermanently, 14)                                                                          \
	X(Gone, Gone, 15)                                                                                                  \
	X(TemporarilyUnavailable, TemporarilyUnavailable, 16)                                                              \
	X(AddressIncomplete, AddressIncomplete, 17)                                                                        \
	X(NotImplemented, NotImplemented, 18)                                                                              \
	X(BadGateway, BadGateway, 19)                                                                                      \
	X(SessionIntervalTooSmall, SessionIntervalTooSmall, 20)                                                            \
	X(ServerTimeout, ServerTimeout, 21)                                                                                \
	X(Unknown, Unknown, 22)                                                                                            \
	X(Transferred, Transferred, 23)                                                                                    \
	X(ConditionalRequestFailed, ConditionalRequestFailed, 24)                                                          \
	X(SasCheckRequired, SasCheckRequired, 25)

// A nonzero value means no more than "not closed", because Paused is 1. Code that wants to know
// whether recording is under way has to compare with Running (2).
#define VANTROPE_ENUM_RECORDER_STATE(X)                                                                                \
	X(Closed, Closed, 0)                                                                                               \
	X(Paused, Paused, 1)                                                                                               \
	X(Running, Running, 2)

// Ok is 2, and the higher numbers include Cleared (3) and Failed (4), so "at least Ok" is no test
// for being registered. Refreshing (5) is a state of its own, and code that compares with Ok alone
// treats an account in it as not Ok.
#define VANTROPE_ENUM_REGISTRATION_STATE(X)                                                                            \
	X(None, None, 0)                                                                                                   \
	X(Progress, Progress, 1)                                                                                           \
	X(Ok, Ok, 2)                                                                                                       \
	X(Cleared, Cleared, 3)                                                                                             \
	X(Failed, Failed, 4)                                                                                               \
	X(Refreshing, Refreshing, 5)

// The level of a contact and of a contact's device.
#define VANTROPE_ENUM_SECURITY_LEVEL(X)                                                                                \
	X(None, None, 1)                                                                                                   \
	X(Unsafe, Unsafe, 0)                                                                                               \
	X(EndToEndEncrypted, EndToEndEncrypted, 2)                                                                         \
	X(EndToEndEncryptedAndVerified, EndToEndEncryptedAndVerified, 3)                                                   \
	X(PointToPointEncrypted, PointToPointEncrypted, 4)

// The entries stand in alphabetical order, which nearly reverses the values: Dtls comes first with
// 3 and Udp last with 0. A position in the list must not be cast to a transport, as position 0
// would give Udp instead of Dtls. A zero-initialised transport reads as Udp.
#define VANTROPE_ENUM_TRANSPORT_TYPE(X)                                                                                \
	X(Dtls, Dtls, 3)                                                                                                   \
	X(Tcp, Tcp, 1)                                                                                                     \
	X(Tls, Tls, 2)                                                                                                     \
	X(Udp, Udp, 0)

// The mode has three values, so it can't be handled as a boolean. Converting true and false gives
// Enable (1) and Disable (0) but can't express Auto (2), and a nonzero test puts Auto together
// with Enable.
#define VANTROPE_ENUM_TUNNEL_MODE(X)                                                                                   \
	X(Disable, Disable, 0)                                                                                             \
	X(Enable, Enable, 1)                                                                                               \
	X(Auto, Auto, 2)

// The application's names repeat the whole enumeration name as a prefix, whereas the library's are
// short, so value 2 is VideoSourceScreenSharingTypeArea on one side and Area on the other. Area
// stands first, but Display holds 0 and is what a zero-initialised value means.
#define VANTROPE_ENUM_VIDEO_SOURCE_SCREEN_SHARING_TYPE(X)                                                              \
	X(VideoSourceScreenSharingTypeArea, Area, 2)                                                                       \
	X(VideoSourceScreenSharingTypeDisplay, Display, 0)                                                                 \
	X(VideoSourceScreenSharingTypeWindow, Window, 1)
