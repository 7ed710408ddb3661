#pragma once

#include "vantrope/EnumLists.h"

// Enumerations of the library that stand outside a class. The numbers are part
// of the interface: the application converts them by value. Those it mirrors
// are declared from their lists in EnumLists.h.

namespace vantrope {

enum class GlobalState { Off = 0, Startup = 1, On = 2, Shutdown = 3, Configuring = 4, Ready = 5 };

enum class ConfiguringState { Successful = 0, Failed = 1, Skipped = 2 };

enum class RegistrationState { VANTROPE_ENUM_REGISTRATION_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

enum class AuthMethod { HttpDigest = 0, Tls = 1, Bearer = 2, Basic = 3 };

// Bit values, so that a level mask can be built from them.
enum class LogLevel { Debug = 1, Trace = 2, Message = 4, Warning = 8, Error = 16, Fatal = 32 };

enum class LogCollectionState { Disabled = 0, Enabled = 1, EnabledWithoutPreviousLogHandler = 2 };

enum class MediaEncryption { VANTROPE_ENUM_MEDIA_ENCRYPTION(VANTROPE_LIBRARY_ENUMERATOR) };

enum class MediaDirection { Invalid = -1, Inactive = 0, SendOnly = 1, RecvOnly = 2, SendRecv = 3 };

enum class StreamType { Audio = 0, Video = 1, Text = 2 };

enum class TransportType { VANTROPE_ENUM_TRANSPORT_TYPE(VANTROPE_LIBRARY_ENUMERATOR) };

enum class SecurityLevel { VANTROPE_ENUM_SECURITY_LEVEL(VANTROPE_LIBRARY_ENUMERATOR) };

enum class VideoSourceScreenSharingType { VANTROPE_ENUM_VIDEO_SOURCE_SCREEN_SHARING_TYPE(VANTROPE_LIBRARY_ENUMERATOR) };

enum class Reason { VANTROPE_ENUM_REASON(VANTROPE_LIBRARY_ENUMERATOR) };

// How an account uses RTCP feedback: Default follows the core.
enum class AVPFMode { Default = -1, Disabled = 0, Enabled = 1 };

enum class TunnelMode { VANTROPE_ENUM_TUNNEL_MODE(VANTROPE_LIBRARY_ENUMERATOR) };

enum class EcCalibratorStatus { InProgress = 0, Done = 1, Failed = 2, DoneNoEcho = 3 };

enum class VersionUpdateCheckResult { UpToDate = 0, NewVersionAvailable = 1, Error = 2 };

enum class PresenceBasicStatus { Open = 0, Closed = 1 };

// Text telephone tones a call may detect.
enum class BaudotStandard { Us = 0, Europe = 1 };

// Where incoming calls go instead of ringing (Core::setCallForwarding).
enum class CallForwardingMode { Off = 0, ToAddress = 1, ToVoicemail = 2 };

} // namespace vantrope
