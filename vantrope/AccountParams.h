/*
 * Carries an account's settings as plain values plus shared pointers to addresses and a NAT
 * policy. Most accessors simply read or store a member, while those defined in the source file
 * copy, check or derive. Nothing here reaches the network or the core: a change takes effect for
 * an account when Account::setParams takes its own clone. Address members point to const objects,
 * so a setting is changed by putting a new address in place and not by editing the held one.
 */
#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/Types.h"

namespace vantrope {

// The settings of one account. Changed on a clone, then applied with Account::setParams.
class AccountParams {
public:
	AccountParams();
	// A deep copy: the clone's addresses and NAT policy are its own.
	std::shared_ptr<AccountParams> clone() const;

	// The user's SIP address (never null on parameters made by the core).
	std::shared_ptr<const Address> getIdentityAddress() const { return mIdentity; }
	// Stores a copy and returns 0, or returns -1 and changes nothing when the address is null or
	// has no domain.
	int setIdentityAddress(const std::shared_ptr<const Address> &identity);
	// The registrar; null when the identity's domain serves as one.
	std::shared_ptr<const Address> getServerAddress() const { return mServer; }
	// Null is valid and clears the server; -1 is returned for an address without a domain.
	int setServerAddress(const std::shared_ptr<const Address> &server);
	// The server address as full text, empty when no server is set.
	std::string getServerAddr() const;
	// The identity's domain.
	std::string getDomain() const;
	// Taken from the server address, so it cannot be set on its own; UDP when there is no server.
	TransportType getTransport() const;
	std::string getRealm() const { return mRealm; }
	// Account::findAuthInfo() passes this on together with the identity's user name and domain
	// when it looks for credentials.
	void setRealm(const std::string &realm) { mRealm = realm; }

	// Returns fresh copies on each call, so editing them has no effect until they are given back
	// through setRoutesAddresses().
	std::list<std::shared_ptr<Address>> getRoutesAddresses() const;
	// All or nothing: one null route or one without a domain gives -1 and keeps the earlier list.
	int setRoutesAddresses(const std::list<std::shared_ptr<Address>> &routes);
	bool outboundProxyEnabled() const { return mOutboundProxyEnabled; }
	void enableOutboundProxy(bool enable) { mOutboundProxyEnabled = enable; }

	bool registerEnabled() const { return mRegisterEnabled; }
	void enableRegister(bool enable) { mRegisterEnabled = enable; }
	int getExpires() const { return mExpires; }
	// Negative values become 0, so -5 is stored as 0 and getExpires() never returns less than 0.
	void setExpires(int expires) { mExpires = expires < 0 ? 0 : expires; }
	std::string getContactParameters() const { return mContactParameters; }
	// Replaces the whole string, including what addContactParameter() has collected; the text is
	// taken as it is, with items separated by ";".
	void setContactParameters(const std::string &parameters) { mContactParameters = parameters; }
	// Adds "name=value" to the parameters of the registered contact.
	void addContactParameter(const std::string &name, const std::string &value);

	bool publishEnabled() const { return mPublishEnabled; }
	void enablePublish(bool enable) { mPublishEnabled = enable; }
	int getPublishExpires() const { return mPublishExpires; }
	// Stored unchanged, unlike setExpires(): a negative value stays negative, as the default of -1
	// is.
	void setPublishExpires(int expires) { mPublishExpires = expires; }

	std::shared_ptr<NatPolicy> getNatPolicy() const { return mNatPolicy; }
	// Keeps a clone, so later changes to the caller's policy do not arrive here; null removes the
	// policy.
	void setNatPolicy(const std::shared_ptr<NatPolicy> &policy);
	AVPFMode getAvpfMode() const { return mAvpfMode; }
	// Of the modes, Enabled is the one for which Account::avpfEnabled() returns true.
	void setAvpfMode(AVPFMode mode) { mAvpfMode = mode; }
	bool rtpBundleEnabled() const { return mRtpBundleEnabled; }
	void enableRtpBundle(bool enable) { mRtpBundleEnabled = enable; }
	bool cpimInBasicChatRoomEnabled() const { return mCpimInBasicChatRoom; }
	void enableCpimInBasicChatRoom(bool enable) { mCpimInBasicChatRoom = enable; }
	bool getInstantMessagingEncryptionMandatory() const { return mImEncryptionMandatory; }
	void setInstantMessagingEncryptionMandatory(bool mandatory) { mImEncryptionMandatory = mandatory; }

	// The URI part alone, without a display name; empty when no factory is set.
	std::string getConferenceFactoryUri() const;
	std::shared_ptr<const Address> getConferenceFactoryAddress() const { return mConferenceFactory; }
	void setConferenceFactoryAddress(const std::shared_ptr<const Address> &address);
	std::shared_ptr<const Address> getAudioVideoConferenceFactoryAddress() const {
		return mAudioVideoConferenceFactory;
	}
	void setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address);
	std::shared_ptr<const Address> getVoicemailAddress() const { return mVoicemail; }
	void setVoicemailAddress(const std::shared_ptr<const Address> &address);
	std::shared_ptr<const Address> getMwiServerAddress() const { return mMwiServer; }
	void setMwiServerAddress(const std::shared_ptr<const Address> &address);

	std::string getVexaServerUrl() const { return mVexaServerUrl; }
	void setVexaServerUrl(const std::string &url) { mVexaServerUrl = url; }
	std::string getVexaAlgo() const { return mVexaAlgo; }
	void setVexaAlgo(const std::string &algorithm) { mVexaAlgo = algorithm; }
	std::string getCcmpServerUrl() const { return mCcmpServerUrl; }
	void setCcmpServerUrl(const std::string &url) { mCcmpServerUrl = url; }
	std::string getPictureUri() const { return mPictureUri; }
	void setPictureUri(const std::string &uri) { mPictureUri = uri; }
	std::string getInternationalPrefix() const { return mInternationalPrefix; }
	void setInternationalPrefix(const std::string &prefix) { mInternationalPrefix = prefix; }
	std::string getInternationalPrefixIsoCountryCode() const { return mInternationalPrefixIsoCountryCode; }
	void setInternationalPrefixIsoCountryCode(const std::string &code) { mInternationalPrefixIsoCountryCode = code; }

	// A key that stays the same through clones and changes: the account's own.
	std::string getIdkey() const { return mIdkey; }
	// Nothing here creates a key or checks that it is unique; clone() carries it over as it is.
	void setIdkey(const std::string &idkey) { mIdkey = idkey; }

private:
	// Null on a default-constructed object until set; Account::setParams refuses parameters in
	// that condition.
	std::shared_ptr<const Address> mIdentity;
	std::shared_ptr<const Address> mServer;
	// Holds no null entries, which clone() and getRoutesAddresses() rely on when they dereference
	// each one.
	std::list<std::shared_ptr<Address>> mRoutes;
	bool mOutboundProxyEnabled = true;
	bool mRegisterEnabled = true;
	int mExpires = 3600;
	// Joined as "a=1;b", without a leading or trailing ";" when built through
	// addContactParameter().
	std::string mContactParameters;
	std::string mRealm;
	bool mPublishEnabled = false;
	int mPublishExpires = -1;
	// An object that is not const, so clone() has to duplicate it or two parameter sets would
	// share one policy.
	std::shared_ptr<NatPolicy> mNatPolicy;
	AVPFMode mAvpfMode = AVPFMode::Default;
	bool mRtpBundleEnabled = false;
	bool mCpimInBasicChatRoom = false;
	bool mImEncryptionMandatory = false;
	// This and the next three addresses are optional: null until set, and setting null clears them
	// again.
	std::shared_ptr<const Address> mConferenceFactory;
	std::shared_ptr<const Address> mAudioVideoConferenceFactory;
	std::shared_ptr<const Address> mVoicemail;
	std::shared_ptr<const Address> mMwiServer;
	// The strings from here on are plain values, which clone() copies without a line of their own.
	std::string mVexaServerUrl;
	std::string mVexaAlgo;
	std::string mCcmpServerUrl;
	std::string mPictureUri;
	std::string mInternationalPrefix;
	std::string mInternationalPrefixIsoCountryCode;
	std::string mIdkey;
};

} // namespace vantrope
