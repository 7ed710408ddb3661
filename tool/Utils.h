#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/enums/VantropeEnums.h"

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <string>

class CallGui;
class QQuickWindow;

// Stateless helpers shared by the back end and QML (UtilsCpp).
class Utils : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit Utils(QObject *parent = nullptr);

	static QString cppStringToQString(const std::string &text);
	static std::string qStringToCppString(const QString &text);
	// The claims of a JSON Web Token, unverified; empty when it holds none.
	static QJsonObject decodeJwtPayload(const QString &token);
	// A user name alone, without domain: "alice", "<sip:alice>", "sips:a.b-c".
	static bool isUsername(const QString &text);
	// The user part of what was typed as a user name: "sip:alice@host" gives "alice".
	static QString getUsername(const QString &address);
	static QString getOsProduct();
	static QString getApplicationProduct();
	// Renders an SVG icon once into a PNG file of the temporary folder; empty when it cannot.
	static QString getIconAsPng(const QString &iconPath, const QSize &size);
	// Calls the QML function showInformationPopup of `window`, or of the main window.
	static void showInformationPopup(const QString &title, const QString &description, bool isSuccess = true,
	                                 QObject *window = nullptr);
	static void smartShowWindow(QQuickWindow *window);
	// GUI thread: the calls window (made on first use), on `call` when given.
	static QQuickWindow *getOrCreateCallsWindow(CallGui *call = nullptr);
	// GUI thread: the calls window on `call`, shown.
	static void openCallsWindow(CallGui *call);
	// "yyyy-MM-dd_hh-mm-ss_<name>_<other>", each name stripped of characters that do not belong in a file name.
	static QString generateSavedFilename(const QString &name, const QString &other);
	// "mm:ss" under an hour, "hh:mm:ss" under a day, else a number of days.
	static QString formatDuration(int durationMs);
	// Emoji are shown by the font as they are.
	static QString encodeEmojiToQmlRichFormat(const QString &text);

	// Style look-ups (UtilsStyle.cpp), GUI thread: a colour of the style singleton
	// DefaultStyle and an icon of AppIcons; invalid or empty while the views lack them.
	static QColor getDefaultStyleColor(const QString &name);
	static QUrl getAppIcon(const QString &name);
	Q_INVOKABLE static QColor getPresenceColor(VantropeEnums::Presence presence);
	Q_INVOKABLE static QColor getPresenceBackgroundColor(VantropeEnums::Presence presence);
	Q_INVOKABLE static QUrl getPresenceIcon(VantropeEnums::Presence presence);
	Q_INVOKABLE static QString getPresenceStatus(VantropeEnums::Presence presence);
	static QUrl getRegistrationStateIcon(VantropeEnums::RegistrationState state);
	// {"flag": flag, "text": text}: one entry of a dial-plan list.
	static QVariantMap createDialPlanVariant(const QString &flag, const QString &text);

	DECLARE_ABSTRACT_OBJECT
};
