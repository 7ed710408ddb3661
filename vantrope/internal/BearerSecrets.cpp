/*
 * Keeps bearer tokens in the secret service through one asynchronous QtKeychain job per
 * credential. load queues reads and fills the credentials as the answers come; save queues writes
 * and deletions. Both keep mStored, the record of what each key holds, and save compares against
 * it so that unchanged tokens cost no job. Callbacks wait in mWaiting until no read is pending.
 * The counters go down in the jobs' finished handlers, which need a running event loop.
 */
#include "vantrope/internal/BearerSecrets.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <qt6keychain/keychain.h>
#include <set>

#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
bool hasTokens(const AuthInfo &info) {
	return info.getAccessToken() || info.getRefreshToken();
}

// A missing entry is no failure; anything else means the tokens cannot be kept.
bool serviceMissing(QKeychain::Error error) {
	return error != QKeychain::NoError && error != QKeychain::EntryNotFound;
}
} // namespace

// Jobs have no parent: the secret service answers a job later through a pointer to it, so a job
// deleted with its owner would be answered after it is gone. Each deletes itself once answered,
// and a write outlives a core that stops before the answer.
BearerSecrets::BearerSecrets(std::string configPath) : mConfigPath(std::move(configPath)) {}

BearerSecrets::~BearerSecrets() = default;

std::string BearerSecrets::keyFor(const std::string &configPath, const AuthInfo &info) {
	// The newline keeps neighbouring fields apart: user "ab" with realm "c" must not hash like "a"
	// with "bc". Changing the fields or their order changes the keys, and entries stored before
	// are no longer found.
	const std::string identity = configPath + '\n' + info.getUsername() + '\n' + info.getRealm() + '\n' +
	                             info.getDomain() + '\n' + info.getAuthorizationServer() + '\n' + info.getClientId();
	return "bearer-" + QCryptographicHash::hash(QByteArray::fromStdString(identity), QCryptographicHash::Sha256)
	                       .toHex()
	                       .toStdString();
}

std::string BearerSecrets::serialize(const AuthInfo &info) {
	QJsonObject object;
	if (const auto token = info.getAccessToken()) {
		object["access_token"] = QString::fromStdString(token->getToken());
		object["access_token_expires"] = qint64(token->getExpirationTime());
	}
	if (const auto token = info.getRefreshToken()) {
		object["refresh_token"] = QString::fromStdString(token->getToken());
		object["refresh_token_expires"] = qint64(token->getExpirationTime());
	}
	// QJsonObject keeps its keys sorted, so equal tokens give equal text, which save relies on to
	// skip a write.
	return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

void BearerSecrets::deserialize(const QByteArray &data, AuthInfo &info) {
	// Broken data gives an empty object: neither token is found and the credential stays as it is.
	const QJsonObject object = QJsonDocument::fromJson(data).object();
	const auto token = [&](const char *name, const char *expiry) -> std::shared_ptr<const BearerToken> {
		const QString text = object.value(name).toString();
		if (text.isEmpty()) return nullptr;
		return std::make_shared<BearerToken>(text.toStdString(), time_t(object.value(expiry).toInteger()));
	};
	if (auto access = token("access_token", "access_token_expires")) info.setAccessToken(access);
	if (auto refresh = token("refresh_token", "refresh_token_expires")) info.setRefreshToken(refresh);
}

void BearerSecrets::unavailable(const QString &reason) {
	if (mWarned) return;
	mWarned = true;
	logWarning("No secret service to keep the sign-in tokens (" + reason.toStdString() +
	           "): they last until the program ends");
}

void BearerSecrets::load(const std::list<std::shared_ptr<AuthInfo>> &infos, std::function<void()> done) {
	if (done) mWaiting.push_back(std::move(done));
	if (!mConfigPath.empty()) {
		for (const auto &info : infos) {
			if (info->getAuthorizationServer().empty() || hasTokens(*info)) continue;
			const std::string key = keyFor(mConfigPath, *info);
			auto *job = new QKeychain::ReadPasswordJob(kService);
			job->setKey(QString::fromStdString(key));
			++mPendingReads;
			// With this as context, a late answer runs no handler once the object is gone. The
			// captured info keeps the credential alive until the answer.
			connect(job, &QKeychain::Job::finished, this, [this, job, key, info] {
				--mPendingReads;
				if (job->error() == QKeychain::NoError) {
					const QByteArray data = job->binaryData();
					// Recorded even when newer tokens win below, so that the next save sees the
					// difference and overwrites the entry.
					mStored[key] = data.toStdString();
					// Tokens given meanwhile are newer than the stored ones.
					if (!hasTokens(*info)) deserialize(data, *info);
				} else if (serviceMissing(job->error())) {
					unavailable(job->errorString());
				}
				if (mPendingReads == 0) whenLoaded({});
			});
			job->start();
		}
	}
	// With nothing to read, the callbacks run before load returns; otherwise the last answer runs
	// them.
	if (mPendingReads == 0) whenLoaded({});
}

void BearerSecrets::whenLoaded(std::function<void()> task) {
	if (task) mWaiting.push_back(std::move(task));
	if (mPendingReads > 0) return;
	// Taken out first: a task may call whenLoaded or load again, which would change the vector
	// under the loop.
	auto waiting = std::move(mWaiting);
	mWaiting.clear();
	for (auto &run : waiting)
		run();
}

void BearerSecrets::save(const std::list<std::shared_ptr<const AuthInfo>> &infos) {
	if (mConfigPath.empty()) return;
	std::set<std::string> kept;
	for (const auto &info : infos) {
		if (info->getAuthorizationServer().empty() || !hasTokens(*info)) continue;
		const std::string key = keyFor(mConfigPath, *info);
		kept.insert(key);
		const std::string data = serialize(*info);
		if (mStored.count(key) && mStored[key] == data) continue;
		// Set before the write is answered, so another save meanwhile does not queue the same data
		// twice.
		mStored[key] = data;
		auto *job = new QKeychain::WritePasswordJob(kService);
		job->setKey(QString::fromStdString(key));
		job->setBinaryData(QByteArray::fromStdString(data));
		++mPendingWrites;
		connect(job, &QKeychain::Job::finished, this, [this, job] {
			--mPendingWrites;
			if (serviceMissing(job->error())) unavailable(job->errorString());
		});
		job->start();
	}
	// Entries known to be stored but not kept above are deleted, also when a credential merely
	// lost both its tokens. Keys this object neither read nor wrote are left alone.
	for (auto entry = mStored.begin(); entry != mStored.end();) {
		if (kept.count(entry->first)) {
			++entry;
			continue;
		}
		auto *job = new QKeychain::DeletePasswordJob(kService);
		job->setKey(QString::fromStdString(entry->first));
		++mPendingWrites;
		connect(job, &QKeychain::Job::finished, this, [this] { --mPendingWrites; });
		job->start();
		entry = mStored.erase(entry);
	}
}

} // namespace vantrope::internal
