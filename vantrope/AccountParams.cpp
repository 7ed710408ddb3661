/*
 * Implements the copying and checking behind an account's settings. Address and NAT policy setters
 * store clones, so a caller that later changes its own object does not affect these settings.
 * Setters that return an int check their input first and leave the old value untouched when they
 * return -1. clone() applies the same separation to a whole parameter set, which is what lets
 * Account keep a private copy.
 */
#include "vantrope/AccountParams.h"

#include "vantrope/Address.h"
#include "vantrope/NatPolicy.h"

namespace vantrope {

namespace {
std::shared_ptr<const Address> copyOf(const std::shared_ptr<const Address> &address) {
	return address ? address->clone() : nullptr;
}
} // namespace

AccountParams::AccountParams() = default;

std::shared_ptr<AccountParams> AccountParams::clone() const {
	// The copy constructor duplicates plain values but shares what the pointers refer to. The
	// lines below replace each shared object with a clone, so a new pointer member needs its own
	// line here.
	auto copy = std::make_shared<AccountParams>(*this);
	copy->mIdentity = copyOf(mIdentity);
	copy->mServer = copyOf(mServer);
	copy->mRoutes.clear();
	// The routes need no null check, as setRoutesAddresses() refuses null entries.
	for (const auto &route : mRoutes)
		copy->mRoutes.push_back(route->clone());
	copy->mNatPolicy = mNatPolicy ? mNatPolicy->clone() : nullptr;
	copy->mConferenceFactory = copyOf(mConferenceFactory);
	copy->mAudioVideoConferenceFactory = copyOf(mAudioVideoConferenceFactory);
	copy->mVoicemail = copyOf(mVoicemail);
	copy->mMwiServer = copyOf(mMwiServer);
	return copy;
}

int AccountParams::setIdentityAddress(const std::shared_ptr<const Address> &identity) {
	// Null is refused here, so an identity once set can be replaced but not cleared.
	if (!identity || identity->getDomain().empty()) return -1;
	mIdentity = identity->clone();
	return 0;
}

int AccountParams::setServerAddress(const std::shared_ptr<const Address> &server) {
	// Null is accepted and clears the server, unlike for the identity; an address without a domain
	// is refused.
	if (server && server->getDomain().empty()) return -1;
	mServer = copyOf(server);
	return 0;
}

std::string AccountParams::getServerAddr() const {
	return mServer ? mServer->asString() : std::string();
}

std::string AccountParams::getDomain() const {
	// Falls back to the server's domain, then to an empty string.
	if (mIdentity) return mIdentity->getDomain();
	return mServer ? mServer->getDomain() : std::string();
}

TransportType AccountParams::getTransport() const {
	return mServer ? mServer->getTransport() : TransportType::Udp;
}

std::list<std::shared_ptr<Address>> AccountParams::getRoutesAddresses() const {
	// Copies: a caller changing one must not change these parameters behind Account::setParams.
	std::list<std::shared_ptr<Address>> routes;
	for (const auto &route : mRoutes)
		routes.push_back(route->clone());
	return routes;
}

int AccountParams::setRoutesAddresses(const std::list<std::shared_ptr<Address>> &routes) {
	// Built aside and moved in at the end: a list of a good route followed by a null one returns
	// -1 and the previous routes remain. An empty list removes them all.
	std::list<std::shared_ptr<Address>> copies;
	for (const auto &route : routes) {
		if (!route || route->getDomain().empty()) return -1;
		copies.push_back(route->clone());
	}
	mRoutes = std::move(copies);
	return 0;
}

void AccountParams::addContactParameter(const std::string &name, const std::string &value) {
	if (name.empty()) return;
	// Starting from nothing, ("a", "1") and then ("b", "") give "a=1;b". A name added twice
	// appears twice, and nothing is escaped.
	const std::string item = value.empty() ? name : name + "=" + value;
	mContactParameters = mContactParameters.empty() ? item : mContactParameters + ";" + item;
}

void AccountParams::setNatPolicy(const std::shared_ptr<NatPolicy> &policy) {
	mNatPolicy = policy ? policy->clone() : nullptr;
}

std::string AccountParams::getConferenceFactoryUri() const {
	return mConferenceFactory ? mConferenceFactory->asStringUriOnly() : std::string();
}

void AccountParams::setConferenceFactoryAddress(const std::shared_ptr<const Address> &address) {
	mConferenceFactory = copyOf(address);
}

void AccountParams::setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address) {
	mAudioVideoConferenceFactory = copyOf(address);
}

void AccountParams::setVoicemailAddress(const std::shared_ptr<const Address> &address) {
	mVoicemail = copyOf(address);
}

void AccountParams::setMwiServerAddress(const std::shared_ptr<const Address> &address) {
	mMwiServer = copyOf(address);
}

} // namespace vantrope
