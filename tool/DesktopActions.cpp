#include "tool/DesktopActions.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void DesktopActions::openNativeDialog(const QString &currentFolder) {
	const QString folder = currentFolder.isEmpty() ? QDir::homePath() : currentFolder;
	// The desktop's own handler for a folder: its file manager, started without a shell.
	QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

void DesktopActions::shareByEmail(const QString &subject, const QString &body, const QString &attachment,
                                  const QString &receiver) {
	Q_UNUSED(attachment) // a mail link cannot carry a file
	auto field = [](const char *name, const QString &value) {
		return QString(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
	};
	const QString query = field("to", receiver) + '&' + field("subject", subject) + '&' + field("body", body);
	QDesktopServices::openUrl(QUrl("mailto:?" + query, QUrl::StrictMode));
}
