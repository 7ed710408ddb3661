/*
 * Lets a header name these classes without including their definitions, which keeps headers from
 * including each other in a circle. The types stay incomplete here: shared pointers to them can be
 * declared and copied, but code that calls a member, derives from one or creates one with
 * make_shared must include the class's own header.
 */
#pragma once

// Forward declarations of the library's classes, for headers that only pass
// them around as shared pointers.

namespace vantrope {

class Account;
class AccountDevice;
class AccountListener;
class AccountManagerServices;
class AccountManagerServicesRequest;
class AccountParams;
class Address;
class AudioDevice;
class AuthInfo;
class BearerToken;
class Call;
class CallLog;
class CallStats;
class ChatMessage;
class ChatMessageReaction;
class ChatRoom;
class Conference;
class ConferenceInfo;
class Config;
class Core;
class CoreListener;
class DialPlan;
class Dictionary;
class Factory;
class Friend;
class FriendList;
class FriendPhoneNumber;
class LdapParams;
class LoggingService;
class LoggingServiceListener;
class MagicSearch;
class MessageWaitingIndication;
class NatPolicy;
class Participant;
class PayloadType;
class Player;
class PlayerListener;
class PresenceActivity;
class PresenceModel;
class Recorder;
class RecorderParams;
class RemoteContactDirectory;
class PresenceNote;
class PresenceService;
class CallParams;
class Content;
class ConferenceParams;
class ChatParams;

} // namespace vantrope
