/*
 * Lists for qmllint the C++ types and enums that QML files may use, one macro line for each type
 * and a namespace for each enum group. The macro chosen decides what the linter accepts: creating
 * the type, only naming it, using it as a singleton, or meeting it only as a property's value.
 * Each line makes a struct named after the QML name, or after the class when anonymous, so that
 * name must be unique here, while a class may appear twice, as PayloadTypeCore does under two
 * names. Singletons may differ from their class: AppFace is AppCpp in QML.
 */
#pragma once
#include "lint/QmlForeign.h"
#include "vantrope/EnumLists.h"

// The style singletons, made from their files at run time, are named as singletons by the lint
// folder's qmldir.

ORVIA_QML_SINGLETON(AppFace, AppCpp)
ORVIA_QML_SINGLETON(LoginPage, LoginPageCpp)
ORVIA_QML_SINGLETON(RegisterPage, RegisterPageCpp)
// AppCpp.calls, AppCpp.chats
ORVIA_QML_ANONYMOUS(CallList)
ORVIA_QML_ANONYMOUS(ChatList)

ORVIA_QML_TYPE(VariantObject, VariantObject)
ORVIA_QML_TYPE(VariantList, VariantList)
ORVIA_QML_TYPE(AccountGui, AccountGui)
ORVIA_QML_TYPE(AccountProxy, AccountProxy)
ORVIA_QML_UNCREATABLE(AccountCore, AccountCore)
ORVIA_QML_TYPE(AccountDeviceProxy, AccountDeviceProxy)
ORVIA_QML_TYPE(AccountDeviceGui, AccountDeviceGui)
ORVIA_QML_UNCREATABLE(AccountDeviceCore, AccountDeviceCore)
ORVIA_QML_TYPE(CallHistoryProxy, CallHistoryProxy)
ORVIA_QML_TYPE(CallHistoryGui, CallHistoryGui)
ORVIA_QML_UNCREATABLE(CallHistoryCore, CallHistoryCore)
ORVIA_QML_TYPE(FriendGui, FriendGui)
ORVIA_QML_UNCREATABLE(FriendCore, FriendCore)
ORVIA_QML_TYPE(PhoneNumberProxy, PhoneNumberProxy)
ORVIA_QML_UNCREATABLE(PhoneNumber, PhoneNumber)
ORVIA_QML_TYPE(MagicSearchList, MagicSearchList)
ORVIA_QML_TYPE(MagicSearchProxy, MagicSearchProxy)
ORVIA_QML_TYPE(ChatProxy, ChatProxy)
ORVIA_QML_TYPE(ChatGui, ChatGui)
ORVIA_QML_UNCREATABLE(ChatCore, ChatCore)
ORVIA_QML_TYPE(CallProxy, CallProxy)
ORVIA_QML_TYPE(CallGui, CallGui)
ORVIA_QML_UNCREATABLE(CallCore, CallCore)
ORVIA_QML_TYPE(ConferenceGui, ConferenceGui)
ORVIA_QML_UNCREATABLE(ConferenceCore, ConferenceCore)
ORVIA_QML_TYPE(TimeZoneProxy, TimeZoneProxy)
ORVIA_QML_ANONYMOUS(TimeZoneModel)
ORVIA_QML_TYPE(ConferenceInfoGui, ConferenceInfoGui)
ORVIA_QML_UNCREATABLE(ConferenceInfoCore, ConferenceInfoCore)
ORVIA_QML_TYPE(ConferenceInfoProxy, ConferenceInfoProxy)
ORVIA_QML_TYPE(ParticipantGui, ParticipantGui)
ORVIA_QML_UNCREATABLE(ParticipantCore, ParticipantCore)
ORVIA_QML_TYPE(ParticipantDeviceGui, ParticipantDeviceGui)
ORVIA_QML_UNCREATABLE(ParticipantDeviceCore, ParticipantDeviceCore)
ORVIA_QML_TYPE(ParticipantDeviceProxy, ParticipantDeviceProxy)
ORVIA_QML_TYPE(ParticipantProxy, ParticipantProxy)
ORVIA_QML_TYPE(ParticipantInfoProxy, ParticipantInfoProxy)
ORVIA_QML_TYPE(CameraGui, CameraGui)
ORVIA_QML_TYPE(SoundPlayerGui, SoundPlayerGui)
ORVIA_QML_UNCREATABLE(SoundPlayerCore, SoundPlayerCore)
ORVIA_QML_TYPE(RecorderGui, RecorderGui)
ORVIA_QML_UNCREATABLE(RecorderCore, RecorderCore)
ORVIA_QML_TYPE(RecordingGui, RecordingGui)
ORVIA_QML_UNCREATABLE(RecordingCore, RecordingCore)
ORVIA_QML_TYPE(RecordingProxy, RecordingProxy)
ORVIA_QML_TYPE(FPSCounter, FPSCounter)
ORVIA_QML_UNCREATABLE(ScreenList, ScreenList)
ORVIA_QML_TYPE(ScreenProxy, ScreenProxy)
ORVIA_QML_UNCREATABLE(VideoSourceDescriptorCore, VideoSourceDescriptorCore)
ORVIA_QML_TYPE(VideoSourceDescriptorGui, VideoSourceDescriptorGui)
ORVIA_QML_TYPE(PayloadTypeGui, PayloadTypeGui)
ORVIA_QML_TYPE(PayloadTypeProxy, PayloadTypeProxy)
ORVIA_QML_TYPE(PayloadTypeCore, PayloadTypeCore)
ORVIA_QML_TYPE(PayloadTypeCore, DownloadablePayloadTypeCore)
ORVIA_QML_TYPE(ChatMessageGui, ChatMessageGui)
ORVIA_QML_UNCREATABLE(ChatMessageCore, ChatMessageCore)
ORVIA_QML_TYPE(EventLogGui, EventLogGui)
ORVIA_QML_UNCREATABLE(EventLogCore, EventLogCore)
ORVIA_QML_TYPE(ChatMessageContentGui, ChatMessageContentGui)
ORVIA_QML_UNCREATABLE(ChatMessageContentCore, ChatMessageContentCore)
ORVIA_QML_TYPE(ChatMessageContentProxy, ChatMessageContentProxy)
ORVIA_QML_TYPE(ChatMessageFileProxy, ChatMessageFileProxy)
ORVIA_QML_TYPE(EventLogList, EventLogList)
ORVIA_QML_TYPE(EventLogProxy, EventLogProxy)
ORVIA_QML_TYPE(ImdnStatusProxy, ImdnStatusProxy)
ORVIA_QML_TYPE(EmojiProxy, EmojiProxy)
ORVIA_QML_TYPE(EmojiModel, EmojiModel)
ORVIA_QML_TYPE(LdapGui, LdapGui)
ORVIA_QML_TYPE(LdapProxy, LdapProxy)
ORVIA_QML_UNCREATABLE(LdapCore, LdapCore)
ORVIA_QML_TYPE(CarddavGui, CarddavGui)
ORVIA_QML_TYPE(CarddavProxy, CarddavProxy)
ORVIA_QML_UNCREATABLE(CarddavCore, CarddavCore)
ORVIA_QML_TYPE(DashRectangle, DashRectangle)
ORVIA_QML_TYPE(WindowGeometry, WindowGeometry)
ORVIA_QML_TYPE(ChatSendFlow, ChatSendFlow)
ORVIA_QML_UNCREATABLE(RequestDialog, RequestDialog)

namespace VantropeEnumsQmlForeign {
// The macros above make a struct with Q_GADGET; a namespace of enums needs Q_NAMESPACE instead,
// which gives it the meta-object that the QML macros below add to. It has a name of its own and
// points to VantropeEnums as the foreign namespace, so QML code still writes VantropeEnums.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(VantropeEnums)
QML_NAMED_ELEMENT(VantropeEnums)
QML_UNCREATABLE("")
} // namespace VantropeEnumsQmlForeign

// LoginPageCpp.registrationState has the library's own enum, which the program reads as its number.
// The library declares it without Q_ENUM_NS, so it is declared again here from the same list, for
// moc alone; anonymous, as QML has no name for it.
namespace vantrope {
// Q_ENUM_NS works only in a namespace marked like this. The namespace keeps the library's name so
// that the enum's qualified name, vantrope::RegistrationState, is the same as the library's.
Q_NAMESPACE
enum class RegistrationState { VANTROPE_ENUM_REGISTRATION_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
// Has to follow the enum it names. It puts the enumerators into the namespace's meta-object;
// without it moc would leave the enum out and the linter would not learn its values.
Q_ENUM_NS(RegistrationState)
QML_ANONYMOUS
} // namespace vantrope
