#include "tool/Utils.h"

#include "core/call/CallGui.h"

#include "app/App.h"
#include "app/LogCategories.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QSysInfo>

DEFINE_ABSTRACT_OBJECT(Utils)

Utils::Utils(QObject *parent) : QObject(parent) {}

QString Utils::cppStringToQString(const std::string &text) {
	return QString::fromStdString(text);
}

std::string Utils::qStringToCppString(const QString &text) {
	return text.toStdString();
}

QJsonObject Utils::decodeJwtPayload(const QString &token) {
	const QStringList parts = token.split('.');
	if (parts.size() < 2) return {};
	QByteArray payload = parts[1].toLatin1().replace('-', '+').replace('_', '/');
	while (payload.size() % 4)
		payload += '=';
	return QJsonDocument::fromJson(QByteArray::fromBase64(payload)).object();
}

bool Utils::isUsername(const QString &text) {
	static const QRegularExpression username(QStringLiteral("^(<?sips?:)?[a-zA-Z0-9+_.\\-]+>?$"));
	return username.match(text).hasMatch();
}

QString Utils::getUsername(const QString &address) {
	QString username = address;
	if (username.startsWith(QLatin1String("sip:"))) username.remove(0, 4);
	const qsizetype at = username.lastIndexOf('@');
	if (at >= 0) username.truncate(at);
	return username;
}

QString Utils::getOsProduct() {
	QString type = QSysInfo::productType();
	QString version = QSysInfo::productVersion();
	return type.replace(' ', '-') + '/' + version.remove(' ');
}

QString Utils::getApplicationProduct() {
	return QStringLiteral("Orvia-Desktop").remove(' ') + '/' + QCoreApplication::applicationVersion();
}

QString Utils::getIconAsPng(const QString &iconPath, const QSize &size) {
	QString path = iconPath;
	if (path.startsWith("image://internal/")) path = ":/data/image/" + path.mid(17);
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	const QByteArray svg = file.readAll();
	QSvgRenderer renderer(svg);
	if (!renderer.isValid()) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(svg);
	hash.addData(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
	const QString target = QDir::temp().filePath(QString::fromLatin1(hash.result().toHex()) + ".png");
	if (QFile::exists(target)) return target;
	QImage image(size, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	painter.end();
	return image.save(target, "PNG") ? target : QString();
}

void Utils::showInformationPopup(const QString &title, const QString &description, bool isSuccess, QObject *window) {
	if (!window) {
		auto app = App::getInstance();
		window = app ? app->getMainWindow() : nullptr;
	}
	if (!window) return;
	QMetaObject::invokeMethod(window, "showInformationPopup", Qt::AutoConnection, Q_ARG(QVariant, title),
	                          Q_ARG(QVariant, description), Q_ARG(QVariant, isSuccess));
}

QQuickWindow *Utils::getOrCreateCallsWindow(CallGui *call) {
	auto app = App::getInstance();
	return app ? app->getOrCreateCallsWindow(call ? QVariant::fromValue(call) : QVariant()) : nullptr;
}

void Utils::openCallsWindow(CallGui *call) {
	smartShowWindow(getOrCreateCallsWindow(call));
}

void Utils::smartShowWindow(QQuickWindow *window) {
	if (!window) return;
	if (window->visibility() == QWindow::Maximized)
		window->showMaximized();
	else if (window->visibility() == QWindow::FullScreen)
		window->showFullScreen();
	else
		window->showNormal();
	window->show();
	window->raise();
	if (auto app = App::getInstance()) app->setLastActiveWindow(window);
	qCInfo(lcApp) << "[Utils] : raise window";
	window->raise();
	qCInfo(lcApp) << "[Utils] : request activate";
	window->requestActivate();
}

QString Utils::generateSavedFilename(const QString &name, const QString &other) {
	static const QRegularExpression unsafe(QStringLiteral("[<>:\"/\\\\?*+|_\\-]+"));
	return QStringLiteral("%1_%2_%3")
	    .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"), QString(name).remove(unsafe),
	         QString(other).remove(unsafe));
}

QString Utils::formatDuration(int durationMs) {
	// By the length itself: the time of day plays no part, so a short recording never reads "tomorrow".
	constexpr int kDayMs = 24 * 3600 * 1000;
	if (durationMs >= kDayMs) {
		const int days = durationMs / kDayMs;
		return tr("duration_number_of_days", nullptr, days);
	}
	const QTime time = QTime(0, 0).addMSecs(std::max(0, durationMs));
	return time.toString(durationMs < 3600 * 1000 ? "mm:ss" : "hh:mm:ss");
}

QString Utils::encodeEmojiToQmlRichFormat(const QString &text) {
	return text;
}
