/*
 * Gives one face to settings kept in two places: the server URL, delay and enabled flag live in
 * the LdapParams, the limit, timeout and minimum character count here.
 */
#include "vantrope/RemoteContactDirectory.h"

#include "vantrope/LdapParams.h"

namespace vantrope {

RemoteContactDirectory::RemoteContactDirectory(std::shared_ptr<LdapParams> params) : mParams(std::move(params)) {}

std::string RemoteContactDirectory::getServerUrl() const {
	return mParams->getServerUrl();
}

void RemoteContactDirectory::setServerUrl(const std::string &url) {
	mParams->setServerUrl(url);
}

int RemoteContactDirectory::getDelay() const {
	return mParams->getDelay();
}

void RemoteContactDirectory::setDelay(int delay) {
	mParams->setDelay(delay);
}

bool RemoteContactDirectory::enabled() const {
	return mParams->enabled();
}

void RemoteContactDirectory::enable(bool enable) {
	mParams->enable(enable);
}

void RemoteContactDirectory::setLimit(unsigned limit) {
	// Counted only on a real change, so setting the same value again leaves revision() alone.
	if (limit != mLimit) ++mRevision;
	mLimit = limit;
}

void RemoteContactDirectory::setTimeout(unsigned timeout) {
	if (timeout != mTimeout) ++mRevision;
	mTimeout = timeout;
}

void RemoteContactDirectory::setMinCharacters(unsigned count) {
	if (count != mMinCharacters) ++mRevision;
	mMinCharacters = count;
}

unsigned RemoteContactDirectory::revision() const {
	// Moves when either counter does: 2 + 3 becomes 6 after one new limit.
	return mRevision + mParams->revision();
}

} // namespace vantrope
