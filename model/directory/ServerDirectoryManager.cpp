#include "model/directory/ServerDirectoryManager.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
constexpr const char *kSection = "app";
constexpr qint64 kChunk = 8192;
constexpr qint64 kReadBuffer = 65536;

std::shared_ptr<vantrope::Config> config() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core ? core->getConfig() : nullptr;
}

QString readConfig(const QString &key) {
	auto configuration = config();
	if (!configuration) return {};
	return StringConversion::cppStringToQString(configuration->getString(kSection, StringConversion::qStringToCppString(key), ""));
}

bool writeConfig(const QString &key, const QString &value) {
	auto configuration = config();
	if (!configuration) return false;
	configuration->setString(kSection, StringConversion::qStringToCppString(key), StringConversion::qStringToCppString(value));
	return true;
}

enum class Member { Missing, Empty, Kept, Refused };

// One string member of an entry under its length limit.
Member checkMember(const QJsonObject &object, const char *name, int maxLength, QString &value) {
	const auto found = object.constFind(QLatin1String(name));
	if (found == object.constEnd()) return Member::Missing;
	if (!found->isString()) return Member::Refused;
	value = found->toString();
	if (value.size() > maxLength) return Member::Refused;
	return value.isEmpty() ? Member::Empty : Member::Kept;
}
} // namespace

ServerDirectoryManager *ServerDirectoryManager::getInstance() {
	static ServerDirectoryManager instance;
	return &instance;
}

QString ServerDirectoryManager::urlKey(const QString &identity) {
	return identity + "_directory_url";
}

QString ServerDirectoryManager::cacheKey(const QString &identity, const QString &url) {
	return identity + "_directory_cache_" + QString::number(quint64(qHash(QStringView(url), 0)), 16);
}

bool ServerDirectoryManager::isValidDirectoryUrl(const QString &url) {
	const QUrl parsed(url, QUrl::StrictMode);
	return parsed.isValid() && parsed.scheme().compare("https", Qt::CaseInsensitive) == 0 &&
	       !parsed.host(QUrl::FullyDecoded).isEmpty();
}

void ServerDirectoryManager::setDirectoryUrl(const QString &identity, const QString &url) {
	QMutexLocker locker(&mMutex);
	const QString trimmed = url.trimmed();
	const QString value = isValidDirectoryUrl(trimmed) ? trimmed : QString();
	mUrls.insert(identity, value);
	writeConfig(urlKey(identity), value);
}

QString ServerDirectoryManager::getDirectoryUrl(const QString &identity) const {
	QMutexLocker locker(&mMutex);
	const auto found = mUrls.constFind(identity);
	if (found != mUrls.constEnd()) return *found;
	const QString stored = readConfig(urlKey(identity));
	return isValidDirectoryUrl(stored) ? stored : QString();
}

bool ServerDirectoryManager::readReply(QNetworkReply *reply, QByteArray &body) {
	while (reply->bytesAvailable() > 0 && body.size() <= kMaxBodySize) {
		const QByteArray chunk = reply->read(qMin(kChunk, kMaxBodySize + 1 - body.size()));
		if (chunk.isEmpty()) break;
		body += chunk;
	}
	return body.size() > kMaxBodySize;
}

bool ServerDirectoryManager::fetch(const QString &url, QString &body) {
	QNetworkAccessManager manager;
	QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
	request.setRawHeader("Accept", "application/json");
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	QNetworkReply *reply = manager.get(request);
	reply->setReadBufferSize(kReadBuffer);
	QEventLoop loop;
	QTimer timer;
	timer.setSingleShot(true);
	QByteArray received;
	bool oversized = false;
	QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
	// An error is always followed by finished: waiting for it keeps the server's status readable.
	QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
	QObject::connect(reply, &QIODevice::readyRead, &loop, [&]() {
		if (oversized) return;
		if ((oversized = readReply(reply, received))) {
			reply->abort();
			loop.quit();
		}
	});
	timer.start(kTimeoutMs);
	if (!reply->isFinished()) loop.exec();
	if (!oversized) oversized = readReply(reply, received);
	bool success = false;
	const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
	// Errors below 100 are the network's (a refused redirect among them); above, the server answered.
	const bool answered = !oversized && reply->isFinished() && status.isValid() &&
	                      (reply->error() == QNetworkReply::NoError || reply->error() >= 100);
	if (!answered) {
		qCWarning(lcDirectory).noquote() << "[Server Directory] Fetch failed, network error:" << int(reply->error())
		                                 << "oversized:" << (oversized ? "true" : "false");
		if (!reply->isFinished()) reply->abort();
	} else if (status.toInt() == 200) {
		body = QString::fromUtf8(received);
		success = true;
	} else {
		qCWarning(lcDirectory).noquote() << "[Server Directory] HTTP code" << status.toInt();
	}
	reply->disconnect();
	reply->deleteLater();
	return success;
}

bool ServerDirectoryManager::parseDirectory(const QString &body, QList<Entry> &entries) {
	if (body.toUtf8().size() > kMaxBodySize) return false;
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
	if (error.error != QJsonParseError::NoError || !document.isArray()) return false;
	const QJsonArray array = document.array();
	QList<Entry> kept;
	for (const QJsonValue &element : array) {
		if (!element.isObject()) continue;
		const QJsonObject object = element.toObject();
		Entry entry;
		const Member name = checkMember(object, "name", kMaxNameLength, entry.name);
		const Member number = checkMember(object, "number", kMaxNumberLength, entry.number);
		if (name == Member::Refused || number == Member::Refused) return false;
		if (name == Member::Kept && number == Member::Kept) kept << entry;
	}
	if (!array.isEmpty() && kept.isEmpty()) return false;
	entries << kept;
	return true;
}

QString ServerDirectoryManager::readCache(const QString &identity, const QString &url) const {
	return readConfig(cacheKey(identity, url));
}

void ServerDirectoryManager::writeCache(const QString &identity, const QString &url, const QString &body) {
	QMutexLocker locker(&mMutex);
	writeConfig(cacheKey(identity, url), body);
}

bool ServerDirectoryManager::refresh(const QString &identity) {
	const QString url = getDirectoryUrl(identity);
	if (url.isEmpty()) {
		qCWarning(lcDirectory).noquote() << "[Server Directory] No valid HTTPS directory URL for" << identity;
		return false;
	}
	QString body;
	if (!fetch(url, body)) {
		qCWarning(lcDirectory).noquote() << "[Server Directory] Fetch failed - keeping previous cache";
		return false;
	}
	// The address changed while the document was on its way: it belongs to no one now.
	if (getDirectoryUrl(identity) != url) return false;
	QList<Entry> entries;
	if (!parseDirectory(body, entries)) {
		qCWarning(lcDirectory).noquote() << "[Server Directory] Invalid directory body, keeping previous cache";
		return false;
	}
	writeCache(identity, url, body);
	qCInfo(lcDirectory).noquote() << "[Server Directory] Refreshed" << entries.size() << "entries for" << identity;
	emit directoryUpdated(identity, static_cast<int>(entries.size()));
	return true;
}

QList<ServerDirectoryManager::Entry> ServerDirectoryManager::getEntries(const QString &identity) const {
	const QString url = getDirectoryUrl(identity);
	if (url.isEmpty()) return {};
	const QString body = readCache(identity, url);
	QList<Entry> entries;
	if (body.isEmpty() || !parseDirectory(body, entries)) return {};
	return entries;
}

QList<ServerDirectoryManager::Entry> ServerDirectoryManager::findEntries(const QString &identity,
                                                                         const QString &filter) const {
	const QList<Entry> entries = getEntries(identity);
	if (filter.isEmpty()) return entries;
	const QString lowered = filter.toLower();
	QList<Entry> found;
	for (const Entry &entry : entries)
		if (entry.name.toLower().contains(lowered) || entry.number.contains(filter)) found << entry;
	return found;
}
