#pragma once

// Enumerations of the library that stand outside a class. The numbers are part
// of the interface: the application converts them by value.

namespace vantrope {

enum class GlobalState { Off = 0, Startup = 1, On = 2, Shutdown = 3, Configuring = 4, Ready = 5 };

enum class ConfiguringState { Successful = 0, Failed = 1, Skipped = 2 };

enum class RegistrationState { None = 0, Progress = 1, Ok = 2, Cleared = 3, Failed = 4, Refreshing = 5 };

enum class AuthMethod { HttpDigest = 0, Tls = 1, Bearer = 2, Basic = 3 };

// Bit values, so that a level mask can be built from them.
enum class LogLevel { Debug = 1, Trace = 2, Message = 4, Warning = 8, Error = 16, Fatal = 32 };

enum class LogCollectionState { Disabled = 0, Enabled = 1, EnabledWithoutPreviousLogHandler = 2 };

enum class MediaEncryption { None = 0, SRTP = 1, ZRTP = 2, DTLS = 3 };

enum class MediaDirection { Invalid = -1, Inactive = 0, SendOnly = 1, RecvOnly = 2, SendRecv = 3 };

enum class TransportType { Udp = 0, Tcp = 1, Tls = 2, Dtls = 3 };

enum class SecurityLevel {
	Unsafe = 0,
	None = 1,
	EndToEndEncrypted = 2,
	EndToEndEncryptedAndVerified = 3,
	PointToPointEncrypted = 4
};

enum class VideoSourceScreenSharingType { Display = 0, Window = 1, Area = 2 };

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
	Unknown = 22,
	Transferred = 23,
	ConditionalRequestFailed = 24,
	SasCheckRequired = 25
};

// How an account uses RTCP feedback: Default follows the core.
enum class AVPFMode { Default = -1, Disabled = 0, Enabled = 1 };

enum class TunnelMode { Disable = 0, Enable = 1, Auto = 2 };

enum class EcCalibratorStatus { InProgress = 0, Done = 1, Failed = 2, DoneNoEcho = 3 };

enum class VersionUpdateCheckResult { UpToDate = 0, NewVersionAvailable = 1, Error = 2 };

enum class PresenceBasicStatus { Open = 0, Closed = 1 };

} // namespace vantrope
