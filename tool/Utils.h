#pragma once

#include "app/abstract/AbstractObject.h"

#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <string>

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
	static QString getOsProduct();
	static QString getApplicationProduct();
	// Renders an SVG icon once into a PNG file of the temporary folder; empty when it cannot.
	static QString getIconAsPng(const QString &iconPath, const QSize &size);
	// Calls the QML function showInformationPopup of `window`, or of the main window.
	static void showInformationPopup(const QString &title, const QString &description, bool isSuccess = true,
	                                 QObject *window = nullptr);
	static void smartShowWindow(QQuickWindow *window);
	// "yyyy-MM-dd_hh-mm-ss_<name>_<other>", each name stripped of characters that do not belong in a file name.
	static QString generateSavedFilename(const QString &name, const QString &other);
	// "mm:ss" under an hour, "hh:mm:ss" under a day, else a number of days.
	static QString formatDuration(int durationMs);
	// Emoji are shown by the font as they are.
	static QString encodeEmojiToQmlRichFormat(const QString &text);

	DECLARE_ABSTRACT_OBJECT
};
