/*
 * Keeps a phone list for each identity: downloads it as JSON, checks it, stores the text in the
 * configuration and parses that text again at each look-up. refresh() starts fetch(), whose
 * callback hands the body to conclude(); a document that parses, for an address still in use, goes
 * to writeCache() and is then signalled. A failure on the way leaves the stored text as it was.
 * mMutex guards the address map and is not recursive, so a method that locks it must not call
 * another that does.
 */
#include "model/directory/ServerDirectoryManager.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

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

// Without a core the answer is empty, just as for a key that is not there, so callers treat both
// as nothing stored.
QString readConfig(const QString &key) {
	auto configuration = config();
	if (!configuration) return {};
	return StringConversion::cppStringToQString(
	    configuration->getString(kSection, StringConversion::qStringToCppString(key), ""));
}

bool writeConfig(const QString &key, const QString &value) {
	auto configuration = config();
	if (!configuration) return false;
	configuration->setString(kSection, StringConversion::qStringToCppString(key),
	                         StringConversion::qStringToCppString(value));
	return true;
}

// Missing and Empty cost an entry its place in the list, while Refused (not a string, or too long)
// rejects the whole document.
enum class Member { Missing, Empty, Kept, Refused };

// One string member of an entry under its length limit.
Member checkMember(const QJsonObject &object, const char *name, int maxLength, QString &value) {
	const auto found = object.constFind(QLatin1String(name));
	if (found == object.constEnd()) return Member::Missing;
	if (!found->isString()) return Member::Refused;
	value = found->toString();
	// The length counts UTF-16 units and the limit itself still passes: a number of 32 units is
	// kept, one of 33 refused.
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

// The address is part of the key, so a new address does not answer with the old one's document.
// The seed is fixed at 0, not the random one QHash draws per process, so the key can be found
// again after a restart. A hash of 255 ends the key in "ff".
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
	// An unusable address is stored as an empty string rather than ignored: the entry in mUrls
	// then hides whatever was configured before.
	const QString value = isValidDirectoryUrl(trimmed) ? trimmed : QString();
	mUrls.insert(identity, value);
	writeConfig(urlKey(identity), value);
}

// The value set in this run wins, even when empty; otherwise the configuration is read, and its
// value must pass the same HTTPS check.
QString ServerDirectoryManager::getDirectoryUrl(const QString &identity) const {
	QMutexLocker locker(&mMutex);
	const auto found = mUrls.constFind(identity);
	if (found != mUrls.constEnd()) return *found;
	const QString stored = readConfig(urlKey(identity));
	return isValidDirectoryUrl(stored) ? stored : QString();
}

bool ServerDirectoryManager::readReply(QNetworkReply *reply, QByteArray &body) {
	while (reply->bytesAvailable() > 0 && body.size() <= kMaxBodySize) {
		// The extra byte tells a full body from one that is too large. With 524280 bytes held, at
		// most 9 more are read: 524289 is past the limit, while a body that stops at 524288 is
		// accepted.
		const QByteArray chunk = reply->read(qMin(kChunk, kMaxBodySize + 1 - body.size()));
		// Bytes can be announced and still not be delivered; without this exit the loop would
		// spin.
		if (chunk.isEmpty()) break;
		body += chunk;
	}
	return body.size() > kMaxBodySize;
}

void ServerDirectoryManager::fetch(const QString &url, int timeoutMs,
                                   std::function<void(bool success, const QString &body)> finished) {
	// One download's objects live on this context and go with it, the reply through deferred deletion.
	auto *context = new QObject();
	auto *manager = new QNetworkAccessManager(context);
	QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
	request.setRawHeader("Accept", "application/json");
	// Redirects are followed, but not from HTTPS down to HTTP, which would undo the check made on
	// the address.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	QNetworkReply *reply = manager->get(request);
	// Bounds what Qt holds unread, so the size limit takes effect during the download and not
	// after it.
	reply->setReadBufferSize(kReadBuffer);
	auto *timer = new QTimer(context);
	timer->setSingleShot(true);
	// Shared because `end` is copied into several connections: each copy must see the same bytes
	// and flags.
	struct Download {
		QByteArray received;
		bool oversized = false;
		bool ended = false;
	};
	auto download = std::make_shared<Download>();
	// Runs once: at the reply's end, at the time-out or once the body is too large.
	auto end = [context, reply, download, finished]() {
		if (std::exchange(download->ended, true)) return;
		if (!download->oversized) download->oversized = readReply(reply, download->received);
		bool success = false;
		QString body;
		const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
		// Errors below 100 are the network's (a refused redirect among them); above, the server answered.
		const bool answered = !download->oversized && reply->isFinished() && status.isValid() &&
		                      (reply->error() == QNetworkReply::NoError || reply->error() >= 100);
		// A time-out comes here too, as its reply is not finished, so a partial body is not taken
		// for a document even if its status is 200.
		if (!answered) {
			qCWarning(lcDirectory).noquote() << "[Server Directory] Fetch failed, network error:" << int(reply->error())
			                                 << "oversized:" << (download->oversized ? "true" : "false");
		} else if (status.toInt() == 200) {
			body = QString::fromUtf8(download->received);
			success = true;
		} else {
			qCWarning(lcDirectory).noquote() << "[Server Directory] HTTP code" << status.toInt();
		}
		// abort() emits finished at once, so the links are cut first.
		reply->disconnect();
		if (!reply->isFinished()) reply->abort();
		// Deferred because this code runs inside a signal of the reply or of the timer, which must
		// outlive the call.
		context->deleteLater();
		finished(success, body);
	};
	// An error is always followed by finished: waiting for it keeps the server's status readable.
	QObject::connect(reply, &QNetworkReply::finished, context, end);
	QObject::connect(timer, &QTimer::timeout, context, end);
	QObject::connect(reply, &QIODevice::readyRead, context, [reply, download, end]() {
		if (download->oversized) return;
		if ((download->oversized = readReply(reply, download->received))) end();
	});
	timer->start(timeoutMs);
}

bool ServerDirectoryManager::parseDirectory(const QString &body, QList<Entry> &entries) {
	// Counted in UTF-8 bytes, like the download. Decoding turns a malformed byte into a
	// replacement character of three bytes, so a body within the limit on arrival can still exceed
	// it here.
	if (body.toUtf8().size() > kMaxBodySize) return false;
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
	if (error.error != QJsonParseError::NoError || !document.isArray()) return false;
	const QJsonArray array = document.array();
	// Gathered apart so that a refused document leaves the caller's `entries` untouched.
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
	// An empty array is a valid, empty directory; a filled one without a usable entry is not. A
	// list holding just a name without a number is refused, and the previous cache stays.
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
	// The address is captured as it is now, so conclude() can tell whether it was changed during
	// the download.
	fetch(url, mTimeoutMs, [this, identity, url](bool fetched, const QString &body) {
		emit refreshFinished(identity, conclude(identity, url, fetched, body));
	});
	return true;
}

bool ServerDirectoryManager::conclude(const QString &identity, const QString &url, bool fetched, const QString &body) {
	if (!fetched) {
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
	// Stored before the signals go out, so a slot that calls getEntries() already reads the new
	// list.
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
	// Lower case is applied to names alone: "AN" finds "Joanna", while "12 3" does not find the
	// number "123".
	const QString lowered = filter.toLower();
	QList<Entry> found;
	for (const Entry &entry : entries)
		if (entry.name.toLower().contains(lowered) || entry.number.contains(filter)) found << entry;
	return found;
}
