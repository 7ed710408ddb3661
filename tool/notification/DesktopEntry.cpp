/*
 * Writes and removes the two desktop entry files of the program, one for starting with the session
 * and one for the application menu and URI schemes. Both take their command from the same quoting
 * helper and their text fields from the same one-line helper. No state is kept in memory: the
 * files themselves are the state.
 */
#include "tool/notification/DesktopEntry.h"

#include "base/LogCategories.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Each field is a single line: a path holding a line break would end the entry.
QString oneLineField(QString text) {
	return text.replace('\n', ' ').replace('\r', ' ');
}

// The running executable as the desktop entry format wants it: quoted only
// when it must be, since simple launchers (xdg-open) do not unquote.
QString execField() {
	QString exec = oneLineField(QCoreApplication::applicationFilePath());
	static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`%]"));
	if (!exec.contains(reserved)) return exec;
	// Percent signs are doubled because a single one starts a field code. Backslashes are escaped
	// before the steps that add new ones, which would otherwise be doubled. The path /opt/a$b 5%
	// becomes "/opt/a\$b 5%%", quotes included.
	exec.replace('%', "%%").replace('\\', "\\\\").replace('"', "\\\"").replace('`', "\\`").replace('$', "\\$");
	return '"' + exec + '"';
}

bool save(const QString &path, const QString &content) {
	// The folder may not exist yet in a fresh profile. QSaveFile replaces the target only on
	// commit, so a failed write leaves an earlier entry intact.
	if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
	QSaveFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content.toUtf8()) >= 0 && file.commit();
}
} // namespace

QString DesktopEntry::autostartFilePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
	       QStringLiteral("/autostart/orviadesk.desktop");
}

bool DesktopEntry::isAutostartEnabled() {
	// Only the presence of the file counts; its content is not read.
	return QFileInfo::exists(autostartFilePath());
}

bool DesktopEntry::setAutostart(bool enabled) {
	const QString path = autostartFilePath();
	// Disabling what is already disabled succeeds.
	if (!enabled) return !QFileInfo::exists(path) || QFile::remove(path);
	return save(path, QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n")
	                      .arg(oneLineField(QGuiApplication::applicationDisplayName()), execField()));
}

QString DesktopEntry::filePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
	       QStringLiteral("/applications/orviadesk.desktop");
}

bool DesktopEntry::registerApplication(const QString &iconPath) {
	const QString path = filePath();
	if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
		qCWarning(lcApp) << "Desktop entry registration failed: cannot create" << QFileInfo(path).absolutePath();
		return false;
	}
	const QString name = QStringLiteral(APPLICATION_NAME);
	const QStringList schemes = {"sip",          "sips",        "tel",          "callto",        "sip-" + name,
	                             "sips-" + name, name + "-sip", name + "-sips", name + "-config"};
	QStringList mimeTypes;
	for (const auto &scheme : schemes)
		mimeTypes << "x-scheme-handler/" + scheme;
	// The %u is no numbered placeholder, so arg() leaves it in place for the launcher to fill with
	// the clicked URI.
	const QString content = QStringLiteral("[Desktop Entry]\n"
	                                       "Type=Application\n"
	                                       "Name=%1\n"
	                                       "Exec=%2 %u\n"
	                                       "Icon=%3\n"
	                                       "Terminal=false\n"
	                                       "Categories=Network;Telephony;\n"
	                                       "MimeType=%4;\n")
	                            .arg(oneLineField(QGuiApplication::applicationDisplayName()), execField(),
	                                 oneLineField(iconPath.isEmpty() ? name : iconPath), mimeTypes.join(';'));
	QSaveFile file(path);
	// Written here and not through save(), whose plain bool would lose the error text for the log.
	if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit()) {
		qCWarning(lcApp) << "Desktop entry registration failed:" << file.errorString();
		return false;
	}
	return true;
}
