// The helpers QML calls, forwarded to the classes that hold them.
#include "tool/Utils.h"

#include "base/StringConversion.h"
#include "base/paths/FileDigest.h"
#include "base/text/AddressText.h"
#include "base/text/DateFormat.h"
#include "base/text/DisplayNames.h"
#include "base/text/DurationText.h"
#include "base/text/MeetingTimes.h"
#include "base/text/MessageText.h"
#include "core/InformationPopup.h"
#include "core/StyleLookup.h"
#include "core/WindowAccess.h"
#include "model/tool/FileKinds.h"
#include "model/tool/ToolModel.h"
#include "tool/AddressLookups.h"
#include "tool/CallActions.h"
#include "tool/ChatActions.h"
#include "tool/CoreReachability.h"
#include "tool/DesktopActions.h"
#include "tool/FileSize.h"
#include "tool/InputTools.h"
#include "tool/SecurityLetters.h"
#include "tool/SetupTransport.h"
#include "tool/ShippedLicenses.h"
#include "tool/SipDestination.h"
#include "tool/TextChecks.h"
#include "tool/UserFiles.h"
#include "tool/appearance/ReducedMotion.h"
#include "tool/image/ImageFiles.h"

DEFINE_ABSTRACT_OBJECT(Utils)

namespace {
// A null or invalid variant, such as QML passes for undefined, becomes empty text. Other types go
// through QVariant's own conversion, so a number arrives as its digits.
QString textOrEmpty(const QVariant &value) {
	return value.isNull() ? QString() : value.toString();
}
} // namespace

// The parent only sets Qt ownership. No helper below reads a member of this object, so whatever
// state they share lies in the classes they call.
Utils::Utils(QObject *parent) : QObject(parent) {}

QString Utils::cppStringToQString(const std::string &text) {
	return StringConversion::cppStringToQString(text);
}

// TemporaryFile hands file paths to the library through this conversion and takes exported paths
// back through cppStringToQString.
std::string Utils::qStringToCppString(const QString &text) {
	return StringConversion::qStringToCppString(text);
}

QQuickWindow *Utils::getMainWindow() {
	return WindowAccess::getMainWindow();
}

QQuickWindow *Utils::getLastActiveWindow() {
	return WindowAccess::getLastActiveWindow();
}

void Utils::setLastActiveWindow(QQuickWindow *window) {
	WindowAccess::setLastActiveWindow(window);
}

void Utils::closeCallsWindow() {
	WindowAccess::closeCallsWindow();
}

void Utils::smartShowWindow(QQuickWindow *window) {
	WindowAccess::smartShowWindow(window);
}

void Utils::showCallsWindow(QQuickWindow *window) {
	WindowAccess::showCallsWindow(window);
}

// Returns the window, for a caller that goes on working with it; openCallsWindow takes the same
// call and returns nothing.
QQuickWindow *Utils::getOrCreateCallsWindow(CallGui *call) {
	return WindowAccess::getOrCreateCallsWindow(call);
}

void Utils::openCallsWindow(CallGui *call) {
	WindowAccess::openCallsWindow(call);
}

void Utils::showInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                 QQuickWindow *window) {
	InformationPopup::show(title, description, isSuccess, window);
}

// Takes any QObject, since QML passes items that way; null or an object that is not a QQuickItem
// is ignored.
void Utils::forceInputLeftToRight(QObject *input) {
	InputTools::forceInputLeftToRight(input);
}

// A shape that differs from the current one is pushed on a stack. Setting shape A, then B,
// therefore takes two calls of restoreGlobalCursor to get back to the normal cursor.
void Utils::setGlobalCursor(Qt::CursorShape cursor) {
	InputTools::setGlobalCursor(cursor);
}

// Undoes one level only: after A and then B, the cursor is A again. With nothing pushed, Qt does
// nothing.
void Utils::restoreGlobalCursor() {
	InputTools::restoreGlobalCursor();
}

// False means the clipboard read back as empty. Its earlier content is gone even then, because it
// is cleared before the new text is set.
bool Utils::copyToClipboard(const QString &text) {
	return InputTools::copyToClipboard(text);
}

// Reads the ordinary clipboard, not the mouse selection that X11 keeps apart; the result is empty
// when the clipboard holds no text.
QString Utils::getClipboardText() {
	return InputTools::getClipboardText();
}

// A relative folder is resolved against the working directory, and an empty one opens the home
// folder. Whether the desktop could open it is not reported.
void Utils::openNativeDialog(const QString &currentFolder) {
	DesktopActions::openNativeDialog(currentFolder);
}

bool Utils::isReduceMotionEnabled() {
	return ReducedMotion::isReduceMotionEnabled();
}

bool Utils::isNetworkReachable() {
	return CoreReachability::isNetworkReachable();
}

// The address is passed on as it stands, with no pass through normalizeSipDestination here.
// Nothing is returned, so a caller learns of no failure from this call.
void Utils::createCall(const QString &sipAddress, const QVariantMap &options,
                       VantropeEnums::MediaEncryption mediaEncryption, const QString &prepareTransfertAddress,
                       const QHash<QString, QString> &headers) {
	CallActions::createCall(sipAddress, options, mediaEncryption, prepareTransfertAddress, headers);
}

void Utils::createGroupCall(const QString &subject, const QStringList &participantAddresses) {
	CallActions::createGroupCall(subject, participantAddresses);
}

void Utils::setupConference(ConferenceInfoGui *confGui) {
	CallActions::setupConference(confGui);
}

void Utils::playDtmf(const QString &dtmf) {
	CallActions::playDtmf(dtmf);
}

void Utils::useFetchConfig(const QString &configUrl) {
	CallActions::useFetchConfig(configUrl);
}

// The answer comes wrapped in a VariantObject, as in the other address lookups, so a caller reads
// the name from that object and cannot use the result as a string.
VariantObject *Utils::getDisplayName(const QString &address) {
	return AddressLookups::getDisplayName(address);
}

VariantObject *Utils::findLocalAccountByAddress(const QString &address) {
	return AddressLookups::findLocalAccountByAddress(address);
}

VariantObject *Utils::haveAccount() {
	return AddressLookups::haveAccount();
}

VariantObject *Utils::interpretUrl(const QString &uri) {
	return AddressLookups::interpretUrl(uri);
}

VariantObject *Utils::findAvatarByAddress(const QString &address) {
	return AddressLookups::findAvatarByAddress(address);
}

VariantObject *Utils::findFriendByAddress(const QString &address) {
	return AddressLookups::findFriendByAddress(address);
}

VariantObject *Utils::getFriendAddressSecurityLevel(const QString &address) {
	return AddressLookups::getFriendAddressSecurityLevel(address);
}

VariantObject *Utils::getFriendSecurityLevel(const QString &address) {
	return AddressLookups::getFriendSecurityLevel(address);
}

VariantObject *Utils::isMe(const QString &address) {
	return AddressLookups::isMe(address);
}

VariantObject *Utils::isLocal(const QString &address) {
	return AddressLookups::isLocal(address);
}

// Unlike the lookups above it acts and returns nothing, so a view cannot tell from the call
// whether a contact was found.
void Utils::openContactAtAddress(const QString &address) {
	AddressLookups::openContactAtAddress(address);
}

VariantObject *Utils::encodeTextToQmlRichFormat(const QString &text, const QString &textPartToBold,
                                                const QVariantMap &options, ChatGui *chat) {
	return AddressLookups::encodeTextToQmlRichFormat(text, textPartToBold, options, chat);
}

VariantObject *Utils::getChatForAddress(const QString &address) {
	return ChatActions::getChatForAddress(address);
}

VariantObject *Utils::getChatForCallLog(CallHistoryGui *callLog) {
	return ChatActions::getChatForCallLog(callLog);
}

VariantObject *Utils::getCurrentCallChat(CallGui *call) {
	return ChatActions::getCurrentCallChat(call);
}

VariantObject *Utils::createGroupChat(const QString &subject, const QStringList &participantAddresses) {
	return ChatActions::createGroupChat(subject, participantAddresses);
}

void Utils::openChat(ChatGui *chat) {
	ChatActions::openChat(chat);
}

VariantObject *Utils::createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	return ChatActions::createVoiceRecordingMessage(recorderGui, chatGui);
}

// Returns nothing, while createVoiceRecordingMessage takes the same recorder and chat and hands
// back a VariantObject for the caller to use.
void Utils::sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	ChatActions::sendVoiceRecordingMessage(recorderGui, chatGui);
}

VariantObject *Utils::sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
                                       const QVariantList &files) {
	return ChatActions::sendReplyMessage(message, chatGui, text, files);
}

VariantObject *Utils::sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
                                         const QVariantList &files) {
	return ChatActions::sendReplaceMessage(message, chatGui, text, files);
}

void Utils::forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui) {
	ChatActions::forwardMessageTo(message, chatGui);
}

QString Utils::formatDate(const QDateTime &date, bool includeTime, bool includeDateIfToday, const QString &format) {
	return DateFormat::formatDate(date, includeTime, includeDateIfToday, format);
}

QString Utils::formatDateElapsedTime(const QDateTime &date) {
	return DateFormat::formatDateElapsedTime(date);
}

QString Utils::formatElapsedTime(int seconds, bool dotsSeparator) {
	return DateFormat::formatElapsedTime(seconds, dotsSeparator);
}

// Takes milliseconds where formatElapsedTime takes seconds, so a value must be converted between
// the two. As an int it reaches about 24.8 days at most.
QString Utils::formatDuration(int durationMs) {
	return DurationText::formatDuration(durationMs);
}

QString Utils::formatTime(const QDateTime &date) {
	return DateFormat::formatTime(date);
}

QString Utils::getEphemeralFormatedTime(int selectedTime) {
	return DurationText::getEphemeralFormatedTime(selectedTime);
}

QString Utils::toDateString(const QDateTime &date, const QString &format) {
	return DateFormat::toDateString(date, format);
}

// Serves a plain calendar day: a QDate carries neither time nor zone, while the overload above
// hands both on with its QDateTime.
QString Utils::toDateString(const QDate &date, const QString &format) {
	return DateFormat::toDateString(date, format);
}

QString Utils::toDateDayString(const QDateTime &date) {
	return DateFormat::toDateDayString(date);
}

QString Utils::toDateHourString(const QDateTime &date) {
	return DateFormat::toDateHourString(date);
}

QString Utils::toDateDayNameString(const QDateTime &date) {
	return DateFormat::toDateDayNameString(date);
}

QString Utils::toDateMonthString(const QDateTime &date) {
	return DateFormat::toDateMonthString(date);
}

QString Utils::toDateMonthAndYearString(const QDateTime &date) {
	return DateFormat::toDateMonthAndYearString(date);
}

QString Utils::toDateTimeString(const QDateTime &date, const QString &format) {
	return DateFormat::toDateTimeString(date, format);
}

QString Utils::toTimeString(const QDateTime &date, const QString &format) {
	return DateFormat::toTimeString(date, format);
}

bool Utils::isCurrentDay(const QDateTime &date) {
	return DateFormat::isCurrentDay(date);
}

bool Utils::isCurrentDay(const QDate &date) {
	return DateFormat::isCurrentDay(date);
}

bool Utils::isCurrentMonth(const QDate &date) {
	return DateFormat::isCurrentMonth(date);
}

bool Utils::isCurrentYear(const QDate &date) {
	return DateFormat::isCurrentYear(date);
}

bool Utils::datesAreEqual(const QDate &a, const QDate &b) {
	return DateFormat::datesAreEqual(a, b);
}

bool Utils::dateIsInMonth(const QDate &a, int month, int year) {
	return DateFormat::dateIsInMonth(a, month, year);
}

QDateTime Utils::createDateTime(const QDate &date, int hour, int min, const QTimeZone &timeZone) {
	return DateFormat::createDateTime(date, hour, min, timeZone);
}

QDateTime Utils::getCurrentDateTimeLocal() {
	return DateFormat::getCurrentDateTimeLocal();
}

QDateTime Utils::getCurrentDateTimeUtc() {
	return DateFormat::getCurrentDateTimeUtc();
}

int Utils::getYear(const QDate &date) {
	return DateFormat::getYear(date);
}

int Utils::secsTo(const QString &start, const QString &end) {
	return DateFormat::secsTo(start, end);
}

// The given date is not changed, so the result must be used. An int of seconds spans about 68
// years in either direction.
QDateTime Utils::addSecs(const QDateTime &date, int secs) {
	return DateFormat::addSecs(date, secs);
}

QDateTime Utils::addYears(const QDateTime &date, int years) {
	return DateFormat::addYears(date, years);
}

int Utils::timeOffset(const QDateTime &start, const QDateTime &end) {
	return DateFormat::timeOffset(start, end);
}

// A QTime holds no date, so 23:00 and 01:00 look the same here whether they lie on one day or on
// two. The QDateTime overload keeps that difference.
int Utils::timeOffset(const QTime &start, const QTime &end) {
	return DateFormat::timeOffset(start, end);
}

int Utils::daysOffset(const QDateTime &start, const QDateTime &end) {
	return DateFormat::daysOffset(start, end);
}

// Several values come back at once, hence the map; its keys are set in MeetingTimes::onDay, and a
// view reading them must follow any change there.
QVariantMap Utils::meetingTimesOnDay(const QDate &day, int startHour, int startMin, int endHour, int endMin,
                                     bool creation) {
	return MeetingTimes::onDay(day, startHour, startMin, endHour, endMin, creation);
}

QDateTime Utils::meetingLatestEnd(const QDateTime &start) {
	return MeetingTimes::latestEnd(start);
}

QDateTime Utils::newMeetingEnd(const QDateTime &start) {
	return MeetingTimes::newMeetingEnd(start);
}

QString Utils::meetingDurationText(const QString &start, const QString &end) {
	return MeetingTimes::durationText(start, end);
}

QString Utils::getUsername(const QString &address) {
	return AddressText::getUsername(address);
}

QString Utils::getGivenNameFromFullName(const QString &fullName) {
	return DisplayNames::getGivenNameFromFullName(fullName);
}

QString Utils::getFamilyNameFromFullName(const QString &fullName) {
	return DisplayNames::getFamilyNameFromFullName(fullName);
}

QString Utils::getInitials(const QString &username, int letterCount) {
	return DisplayNames::getInitials(username, letterCount);
}

bool Utils::isUsername(const QString &txt) {
	return AddressText::isUsername(txt);
}

// Accepts digits only: "-5", "1.5" and empty text fail. The length is not limited, so
// "99999999999" passes although it does not fit an int.
bool Utils::isInteger(const QString &text) {
	return TextChecks::isInteger(text);
}

// Valid means that Qt's tolerant parser accepts the text. A plain word such as "example" passes as
// a relative URL, while empty text fails; neither scheme nor host is required.
bool Utils::isValidURL(const QString &url) {
	return TextChecks::isValidURL(url);
}

// A match anywhere in the text is enough: "[0-9]+" accepts "12a". To test the whole text the
// expression needs its own anchors, as in "^[0-9]+$".
bool Utils::stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp) {
	return TextChecks::stringMatchFormat(toMatch, regExp);
}

bool Utils::isEmptyMessage(const QString &message) {
	return MessageText::isEmptyMessage(message);
}

bool Utils::isOnlyEmojis(const QString &text) {
	return MessageText::isOnlyEmojis(text);
}

QString Utils::getAddressToDisplay(const QVariantList &addressList, const QString &filter,
                                   const QString &defaultAddress) {
	return DisplayNames::getAddressToDisplay(addressList, filter, defaultAddress);
}

QString Utils::boldTextPart(const QString &text, const QString &regex) {
	return ToolModel::boldTextPart(text, regex);
}

QString Utils::encodeEmojiToQmlRichFormat(const QString &body) {
	// The emoji font draws emoji as they are; what remains is keeping peers' text out of the markup.
	return ToolModel::escapeHtml(body);
}

// The list can be shorter than arraySize when the alphabet is too small for that many distinct
// pairs. An index from getRandomIndex(arraySize) places the correct code only while the list has
// its full length.
QStringList Utils::generateSecurityLettersArray(int arraySize, int correctIndex, const QString &correctCode) {
	return SecurityLetters::generateSecurityLettersArray(arraySize, correctIndex, correctCode);
}

// The upper bound is excluded: a size of 4 gives 0 to 3. A size of zero or less gives 0, which is
// then not a usable index into an empty list.
int Utils::getRandomIndex(int size) {
	return SecurityLetters::getRandomIndex(size);
}

// Builds a new list and leaves both inputs alone. The elements of b are added one by one, not as a
// nested list, and duplicates stay: [1, 2] and [2, 3] give [1, 2, 2, 3].
QVariantList Utils::append(const QVariantList &a, const QVariantList &b) {
	return a + b;
}

QString Utils::createAvatar(const QUrl &fileUrl) {
	return UserFiles::createAvatar(fileUrl);
}

// Returns the path of the written card, or empty text when the path or the write fails. A file
// already at that path is replaced.
QString Utils::createVCardFile(const QString &username, const QString &vcardAsString) {
	return UserFiles::createVCardFile(username, vcardAsString);
}

// The attachment is accepted but not sent. The other values are percent-encoded, so an "&" in the
// subject becomes "%26" and does not begin a new field of the mail link.
void Utils::shareByEmail(const QString &subject, const QString &body, const QString &attachment,
                         const QString &receiver) {
	DesktopActions::shareByEmail(subject, body, attachment, receiver);
}

// Gives the last path segment with percent-encoding removed: "my%20doc.txt" becomes "my doc.txt".
// A URL ending in "/" gives empty text, and the file need not exist.
QString Utils::getFilename(const QUrl &url) {
	return UserFiles::getFilename(url);
}

// Expects a plain path, not a "file:" URL. A folder counts as existing too, and an empty path
// gives false.
bool Utils::fileExists(const QString &path) {
	return UserFiles::fileExists(path);
}

bool Utils::isImage(const QString &path) {
	return FileKinds::isImage(path);
}

bool Utils::isAnimatedImage(const QString &path) {
	return FileKinds::isAnimatedImage(path);
}

bool Utils::isVideo(const QString &path) {
	return FileKinds::isVideo(path);
}

bool Utils::isPdf(const QString &path) {
	return FileKinds::isPdf(path);
}

bool Utils::isText(const QString &path) {
	return FileKinds::isText(path);
}

bool Utils::canHaveThumbnail(const QString &path) {
	return FileKinds::canHaveThumbnail(path);
}

QImage Utils::getImage(const QString &pUri) {
	return ImageFiles::getImage(pUri);
}

// The checksum is a SHA-256 digest, so it can be compared only with digests of that kind.
QString Utils::getFileChecksum(const QString &filePath) {
	return FileDigest::sha256(filePath);
}

QString Utils::getCaptureDirpaths() {
	return UserFiles::getCaptureDirpaths();
}

QColor Utils::getPresenceColor(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceColor(presence);
}

QColor Utils::getPresenceBackgroundColor(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceBackgroundColor(presence);
}

QUrl Utils::getPresenceIcon(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceIcon(presence);
}

QString Utils::getPresenceStatus(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceStatus(presence);
}

// The resource files are read again on each call, and the text is empty when their index cannot be
// read.
QString Utils::getShippedLicensesText() {
	return ShippedLicenses::getShippedLicensesText();
}

// An empty result means the input was refused and must not be dialled. Otherwise "(12) 34-56"
// becomes "123456" and "user@host" becomes "sip:user@host".
QString Utils::normalizeSipDestination(const QVariant &raw) {
	// Only text is accepted. Converting a number would hide what it has already lost: 0123 held as
	// a number has no leading zero, and a "+" is gone as well.
	if (raw.typeId() != QMetaType::QString) return {};
	return SipDestination::normalize(raw.toString());
}

// Null inputs count as empty text: without a selection the address decides, and with neither the
// result is "UDP". For "sip:host;transport=tcp" and "Automatic" it is "TCP".
QString Utils::resolveSetupTransport(const QVariant &server, const QVariant &selection) {
	return SetupTransport::resolve(textOrEmpty(server), textOrEmpty(selection));
}

// Takes a variant so that a size not yet known can be passed: null gives "0B", as does text that
// is no number. 2621440 is divided twice by 1024 and gives "2.5MB". Whole byte counts stay exact
// in a double up to 2^53.
QString Utils::formatSize(const QVariant &size) {
	return FileSize::format(size.isNull() ? 0.0 : size.toDouble());
}
