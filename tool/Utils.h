#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <list>
#include <string>

class CallGui;
Q_MOC_INCLUDE("core/call/CallGui.h")
class CallHistoryGui;
Q_MOC_INCLUDE("core/call-history/CallHistoryGui.h")
class ChatGui;
Q_MOC_INCLUDE("core/chat/ChatGui.h")
class ConferenceInfoGui;
Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")
class ChatMessageGui;
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")
class RecorderGui;
Q_MOC_INCLUDE("core/recorder/RecorderGui.h")
class QQuickWindow;
class VariantObject;

// The helpers QML reaches as UtilsCpp, with the names and arguments the views use. Each forwards
// to the class of one job that holds it, named in its section.
class Utils : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit Utils(QObject *parent = nullptr);

	//----------------------------------------------------------------------------------------------
	// Strings: the SIP library's UTF-8 and Qt's (StringConversion).

	static QString cppStringToQString(const std::string &text);
	static std::string qStringToCppString(const QString &text);

	//----------------------------------------------------------------------------------------------
	// Windows, popups and the desktop (WindowAccess, InformationPopup, InputTools, DesktopActions,
	// ReducedMotion, CoreReachability). GUI thread, except showInformationPopup.

	Q_INVOKABLE static QQuickWindow *getMainWindow();
	Q_INVOKABLE static QQuickWindow *getLastActiveWindow();
	Q_INVOKABLE static void setLastActiveWindow(QQuickWindow *window);
	Q_INVOKABLE static void closeCallsWindow();
	Q_INVOKABLE static void smartShowWindow(QQuickWindow *window);
	// Shown, or only minimised when the saved settings keep the calls window in the background.
	Q_INVOKABLE static void showCallsWindow(QQuickWindow *window);
	// The calls window, made on first use and handed `call` when one is given; null when it cannot be made.
	Q_INVOKABLE static QQuickWindow *getOrCreateCallsWindow(CallGui *call = nullptr);
	// The calls window on `call`, shown as showCallsWindow shows it.
	Q_INVOKABLE static void openCallsWindow(CallGui *call);
	// Calls the QML function showInformationPopup of `window`, or of the main window; any thread.
	// Both texts show as plain text: outside text goes in as it is, never escaped.
	Q_INVOKABLE static void showInformationPopup(const QString &title, const QString &description,
	                                             bool isSuccess = true, QQuickWindow *window = nullptr);
	Q_INVOKABLE static void forceInputLeftToRight(QObject *input);
	Q_INVOKABLE static void setGlobalCursor(Qt::CursorShape cursor);
	Q_INVOKABLE static void restoreGlobalCursor();
	Q_INVOKABLE static bool copyToClipboard(const QString &text);
	Q_INVOKABLE static QString getClipboardText();
	// Shows the folder (the home folder when empty) in the desktop's file manager.
	Q_INVOKABLE static void openNativeDialog(const QString &currentFolder = QString());
	Q_INVOKABLE static bool isReduceMotionEnabled();
	// Asks the SIP thread; false when the core is not On or did not answer in time.
	Q_INVOKABLE static bool isNetworkReachable();

	//----------------------------------------------------------------------------------------------
	// Calls and remote configuration (CallActions).

	Q_INVOKABLE static void
	createCall(const QString &sipAddress, const QVariantMap &options = {},
	           VantropeEnums::MediaEncryption mediaEncryption = VantropeEnums::MediaEncryption::None,
	           const QString &prepareTransfertAddress = {}, const QHash<QString, QString> &headers = {});
	Q_INVOKABLE static void createGroupCall(const QString &subject, const QStringList &participantAddresses);
	// Shows the calls window on a meeting (its "conferenceInfo"), without a call.
	Q_INVOKABLE static void setupConference(ConferenceInfoGui *confGui);
	// Plays the tone of the first character locally; anything but a DTMF character plays nothing.
	Q_INVOKABLE static void playDtmf(const QString &dtmf);
	// Hands "fetch-config=<address>" to the command handler, as a second start would.
	Q_INVOKABLE static void useFetchConfig(const QString &configUrl);

	//----------------------------------------------------------------------------------------------
	// Look-ups that only the SIP thread can answer (AddressLookups). Each returns a new object
	// that QML owns, holding its default until the answer arrives; null while the core is not started.

	Q_INVOKABLE static VariantObject *getDisplayName(const QString &address);
	Q_INVOKABLE static VariantObject *findLocalAccountByAddress(const QString &address);
	Q_INVOKABLE static VariantObject *haveAccount();
	Q_INVOKABLE static VariantObject *interpretUrl(const QString &uri);
	Q_INVOKABLE static VariantObject *findAvatarByAddress(const QString &address);
	Q_INVOKABLE static VariantObject *findFriendByAddress(const QString &address);
	Q_INVOKABLE static VariantObject *getFriendAddressSecurityLevel(const QString &address);
	Q_INVOKABLE static VariantObject *getFriendSecurityLevel(const QString &address);
	Q_INVOKABLE static VariantObject *isMe(const QString &address);
	Q_INVOKABLE static VariantObject *isLocal(const QString &address);
	// Looks the contact up, then opens its page or the contact editor in the main window.
	Q_INVOKABLE static void openContactAtAddress(const QString &address);
	// The text as rich text (escaped, with links, mentions and the bold part), computed in the SIP thread.
	Q_INVOKABLE static VariantObject *encodeTextToQmlRichFormat(const QString &text, const QString &textPartToBold = {},
	                                                            const QVariantMap &options = {},
	                                                            ChatGui *chat = nullptr);

	//----------------------------------------------------------------------------------------------
	// Conversations (ChatActions). The look-ups give a ChatGui or nothing; a failed creation is
	// told in a popup.

	Q_INVOKABLE static VariantObject *getChatForAddress(const QString &address);
	Q_INVOKABLE static VariantObject *getChatForCallLog(CallHistoryGui *callLog);
	Q_INVOKABLE static VariantObject *getCurrentCallChat(CallGui *call);
	Q_INVOKABLE static VariantObject *createGroupChat(const QString &subject, const QStringList &participantAddresses);
	Q_INVOKABLE static void openChat(ChatGui *chat);
	// Message actions: failures are told in a popup on the main window.
	Q_INVOKABLE static VariantObject *createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	Q_INVOKABLE static void sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	Q_INVOKABLE static VariantObject *sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
	                                                   const QVariantList &files);
	Q_INVOKABLE static VariantObject *sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
	                                                     const QVariantList &files);
	Q_INVOKABLE static void forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui);

	//----------------------------------------------------------------------------------------------
	// Dates, times and durations (DateFormat, DurationText, MeetingTimes).

	Q_INVOKABLE static QString formatDate(const QDateTime &date, bool includeTime = true,
	                                      bool includeDateIfToday = true, const QString &format = {});
	Q_INVOKABLE static QString formatDateElapsedTime(const QDateTime &date);
	Q_INVOKABLE static QString formatElapsedTime(int seconds, bool dotsSeparator = true);
	Q_INVOKABLE static QString formatDuration(int durationMs);
	Q_INVOKABLE static QString formatTime(const QDateTime &date);
	Q_INVOKABLE static QString getEphemeralFormatedTime(int selectedTime);
	Q_INVOKABLE static QString toDateString(const QDateTime &date, const QString &format = {});
	Q_INVOKABLE static QString toDateString(const QDate &date, const QString &format = {});
	Q_INVOKABLE static QString toDateDayString(const QDateTime &date);
	Q_INVOKABLE static QString toDateHourString(const QDateTime &date);
	Q_INVOKABLE static QString toDateDayNameString(const QDateTime &date);
	Q_INVOKABLE static QString toDateMonthString(const QDateTime &date);
	Q_INVOKABLE static QString toDateMonthAndYearString(const QDateTime &date);
	Q_INVOKABLE static QString toDateTimeString(const QDateTime &date, const QString &format = "yyyy/MM/dd hh:mm:ss");
	Q_INVOKABLE static QString toTimeString(const QDateTime &date, const QString &format = "hh:mm:ss");
	Q_INVOKABLE static bool isCurrentDay(const QDateTime &date);
	Q_INVOKABLE static bool isCurrentDay(const QDate &date);
	Q_INVOKABLE static bool isCurrentMonth(const QDate &date);
	Q_INVOKABLE static bool isCurrentYear(const QDate &date);
	Q_INVOKABLE static bool datesAreEqual(const QDate &a, const QDate &b);
	Q_INVOKABLE static bool dateIsInMonth(const QDate &a, int month, int year);
	Q_INVOKABLE static QDateTime createDateTime(const QDate &date, int hour, int min,
	                                            const QTimeZone &timeZone = QTimeZone::systemTimeZone());
	Q_INVOKABLE static QDateTime getCurrentDateTimeLocal();
	Q_INVOKABLE static QDateTime getCurrentDateTimeUtc();
	Q_INVOKABLE static int getYear(const QDate &date);
	Q_INVOKABLE static int secsTo(const QString &start, const QString &end);
	Q_INVOKABLE static QDateTime addSecs(const QDateTime &date, int secs);
	Q_INVOKABLE static QDateTime addYears(const QDateTime &date, int years);
	Q_INVOKABLE static int timeOffset(const QDateTime &start, const QDateTime &end);
	Q_INVOKABLE static int timeOffset(const QTime &start, const QTime &end);
	Q_INVOKABLE static int daysOffset(const QDateTime &start, const QDateTime &end);
	Q_INVOKABLE static QVariantMap meetingTimesOnDay(const QDate &day, int startHour, int startMin, int endHour,
	                                                 int endMin, bool creation);
	Q_INVOKABLE static QDateTime meetingLatestEnd(const QDateTime &start);
	Q_INVOKABLE static QDateTime newMeetingEnd(const QDateTime &start);
	Q_INVOKABLE static QString meetingDurationText(const QString &start, const QString &end);

	//----------------------------------------------------------------------------------------------
	// Names and text (AddressText, DisplayNames, TextChecks, MessageText, SecurityLetters; rich text
	// from ToolModel).

	Q_INVOKABLE static QString getUsername(const QString &address);
	Q_INVOKABLE static QString getGivenNameFromFullName(const QString &fullName);
	Q_INVOKABLE static QString getFamilyNameFromFullName(const QString &fullName);
	Q_INVOKABLE static QString getInitials(const QString &username, int letterCount = 2);
	// A user name alone, without domain: "alice", "<sip:alice>", "sips:a.b-c".
	Q_INVOKABLE static bool isUsername(const QString &txt);
	Q_INVOKABLE static bool isInteger(const QString &text);
	Q_INVOKABLE static bool isValidURL(const QString &url);
	Q_INVOKABLE static bool stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp);
	Q_INVOKABLE static bool isEmptyMessage(const QString &message);
	Q_INVOKABLE static bool isOnlyEmojis(const QString &text);
	Q_INVOKABLE static QString getAddressToDisplay(const QVariantList &addressList, const QString &filter,
	                                               const QString &defaultAddress);
	// Plain text as rich text, every case-insensitive occurrence of `regex` (plain text) in bold as typed.
	// Both are escaped: names and addresses come from peers and directories.
	Q_INVOKABLE static QString boldTextPart(const QString &text, const QString &regex);
	// Plain text as rich text: escaped, so that names, titles and reactions never turn into markup.
	Q_INVOKABLE static QString encodeEmojiToQmlRichFormat(const QString &body);
	Q_INVOKABLE static QStringList generateSecurityLettersArray(int arraySize, int correctIndex,
	                                                            const QString &correctCode);
	Q_INVOKABLE static int getRandomIndex(int size);
	Q_INVOKABLE static QVariantList append(const QVariantList &a, const QVariantList &b);

	//----------------------------------------------------------------------------------------------
	// Files, images and sharing (UserFiles, FileKinds, ImageFiles, FileDigest, DesktopActions).

	Q_INVOKABLE static QString createAvatar(const QUrl &fileUrl);
	Q_INVOKABLE static QString createVCardFile(const QString &username, const QString &vcardAsString);
	Q_INVOKABLE static void shareByEmail(const QString &subject, const QString &body = {},
	                                     const QString &attachment = {}, const QString &receiver = {});
	Q_INVOKABLE static QString getFilename(const QUrl &url);
	Q_INVOKABLE static bool fileExists(const QString &path);
	Q_INVOKABLE static bool isImage(const QString &path);
	Q_INVOKABLE static bool isAnimatedImage(const QString &path);
	Q_INVOKABLE static bool isVideo(const QString &path);
	Q_INVOKABLE static bool isPdf(const QString &path);
	Q_INVOKABLE static bool isText(const QString &path);
	Q_INVOKABLE static bool canHaveThumbnail(const QString &path);
	Q_INVOKABLE static QImage getImage(const QString &pUri);
	Q_INVOKABLE static QString getFileChecksum(const QString &filePath);
	Q_INVOKABLE static QString getCaptureDirpaths();

	//----------------------------------------------------------------------------------------------
	// Presence look-ups, GUI thread (StyleLookup).

	Q_INVOKABLE static QColor getPresenceColor(VantropeEnums::Presence presence);
	Q_INVOKABLE static QColor getPresenceBackgroundColor(VantropeEnums::Presence presence);
	Q_INVOKABLE static QUrl getPresenceIcon(VantropeEnums::Presence presence);
	Q_INVOKABLE static QString getPresenceStatus(VantropeEnums::Presence presence);

	//----------------------------------------------------------------------------------------------
	// Licences (ShippedLicenses).

	// The index of the third-party assets compiled in, then the text of each licence it names.
	Q_INVOKABLE static QString getShippedLicensesText();

	//----------------------------------------------------------------------------------------------
	// Rules of what the views read and show, GUI thread, pure: SipDestination, SetupTransport and
	// FileSize with the views' loose argument types.

	// Empty for anything but a text.
	Q_INVOKABLE static QString normalizeSipDestination(const QVariant &raw);
	// An absent server or selection counts as empty.
	Q_INVOKABLE static QString resolveSetupTransport(const QVariant &server, const QVariant &selection);
	// An absent size counts as 0.
	Q_INVOKABLE static QString formatSize(const QVariant &size);

	DECLARE_ABSTRACT_OBJECT
};
