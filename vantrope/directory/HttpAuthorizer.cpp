/*
 * Turns the login challenges of an HTTP server into Authorization headers. parse() makes a list
 * from the raw headers, realmOf() names the realm to look credentials up for, accept() picks one
 * challenge and stores what answering it takes, and header() then builds the value for each
 * request. accept() must have succeeded before header() gives anything. The object keeps the
 * chosen challenge, the login and a nonce counter between requests, so header() changes state.
 */
#include "vantrope/directory/HttpAuthorizer.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

#include "vantrope/AuthInfo.h"
#include "vantrope/internal/AuthInfoAccess.h"

namespace vantrope::directory {

namespace {
constexpr const char *kClearRefused = "the server asks for the password in the clear over plain HTTP: refused";

std::string basicRealm(const QByteArray &challenge) {
	static const QRegularExpression realm(R"(realm\s*=\s*"([^"]*)\")", QRegularExpression::CaseInsensitiveOption);
	const auto match = realm.match(QString::fromUtf8(challenge));
	return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}
} // namespace

// Keeps the server's order. Challenges that are neither a readable Digest nor Basic are skipped,
// so an empty result can also mean that headers came but none was usable.
std::vector<HttpAuthorizer::Challenge> HttpAuthorizer::parse(const QList<QByteArray> &headers) {
	std::vector<Challenge> challenges;
	for (const QByteArray &header : headers) {
		for (const auto &text : internal::splitAuthChallenges(header.toStdString())) {
			Challenge challenge;
			if (internal::parseDigestChallenge(text, challenge.digest)) {
				challenge.scheme = Challenge::Scheme::Digest;
				challenge.realm = challenge.digest.realm;
			} else if (QByteArray::fromStdString(text).trimmed().toLower().startsWith("basic ")) {
				challenge.realm = basicRealm(QByteArray::fromStdString(text));
			} else {
				continue;
			}
			challenges.push_back(std::move(challenge));
		}
	}
	return challenges;
}

std::string HttpAuthorizer::realmOf(const std::vector<Challenge> &challenges) {
	return challenges.empty() ? std::string() : challenges.front().realm;
}

std::string HttpAuthorizer::accept(const std::vector<Challenge> &challenges, bool secure,
                                   const std::shared_ptr<const AuthInfo> &credentials) {
	mReady = false;
	if (challenges.empty()) return "the server asks for a login in a way we do not know";
	const bool onlyBasic = std::all_of(challenges.begin(), challenges.end(), [](const Challenge &challenge) {
		return challenge.scheme == Challenge::Scheme::Basic;
	});
	// Tested before the credentials, so that the transport is named as the reason even when no
	// credentials were found.
	if (onlyBasic && !secure) return kClearRefused;
	if (!credentials) return "no credentials for the realm \"" + realmOf(challenges) + "\"";
	const std::string &password = internal::AuthInfoAccess::password(*credentials);
	const Challenge *chosen = nullptr;
	int bestScore = 0;
	bool basicRefused = false;
	for (const auto &challenge : challenges) {
		int score = 0;
		if (challenge.scheme == Challenge::Scheme::Digest) {
			const std::string hash = internal::digestHashName(challenge.digest.algorithm);
			if (hash.empty() || challenge.digest.qopUnsupported) continue;
			// A stored digest serves only the realm and hash it was made for.
			const bool digestFits = !credentials->getHa1().empty() && credentials->getRealm() == challenge.realm &&
			                        internal::digestHashName(credentials->getAlgorithm()) == hash;
			// A password can make the hash for any realm and algorithm; without one, only a
			// fitting stored digest will do.
			if (password.empty() && !digestFits) continue;
			score = hash == "SHA-256" ? 3 : 2;
		} else {
			if (!secure) {
				basicRefused = true;
				continue;
			}
			if (password.empty()) continue;
			score = 1;
		}
		// Strictly greater, so the first of equal challenges wins: MD5 (2), SHA-256 (3), Basic (1)
		// ends with SHA-256.
		if (score > bestScore) {
			bestScore = score;
			chosen = &challenge;
		}
	}
	if (!chosen)
		return basicRefused ? kClearRefused
		                    : "the credentials for the realm \"" + realmOf(challenges) + "\" cannot answer the server";
	mChallenge = *chosen;
	mUsername = credentials->getUserid().empty() ? credentials->getUsername() : credentials->getUserid();
	mPassword = password;
	mHa1.clear();
	if (mChallenge.scheme == Challenge::Scheme::Digest) {
		const std::string hash = internal::digestHashName(mChallenge.digest.algorithm);
		mHa1 =
		    password.empty() ? credentials->getHa1() : internal::digestHa1(hash, mUsername, mChallenge.realm, password);
	}
	// A new challenge brings its own nonce, and Digest counts the uses of each nonce from 1.
	mNonceCount = 0;
	mReady = true;
	return {};
}

QByteArray HttpAuthorizer::header(const QByteArray &method, const QByteArray &uri) {
	if (!mReady) return {};
	if (mChallenge.scheme == Challenge::Scheme::Basic)
		return "Basic " + QByteArray::fromStdString(mUsername + ":" + mPassword).toBase64();
	const std::string cnonce = QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString();
	// Raised before use: the first header carries 1, the next 2. A server may refuse a repeated
	// count as a replay, so each request needs a header of its own.
	return QByteArray::fromStdString(internal::digestAuthorization(
	    mChallenge.digest, method.toStdString(), uri.toStdString(), mUsername, mHa1, cnonce, ++mNonceCount));
}

} // namespace vantrope::directory
