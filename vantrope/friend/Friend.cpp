/*
 * Holds a contact as a vCard with a parsed copy of its SIP addresses beside it, and reports
 * changes to the list the contact is in. Setters alter the card or a field and then call
 * changed(), which drops the cached search text and, unless an edit is open, hands the contact to
 * its list. Card and address copy must stay in step: readCard() goes from card to copy,
 * writeAddresses() the other way. Devices are reached through the list and its core, so they
 * depend on the contact being in both.
 */
#include "vantrope/Friend.h"

#include <QString>
#include <algorithm>

#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendList.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/Presence.h"
#include "vantrope/Vcard.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendDeviceBook.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/search/SearchRun.h"

namespace vantrope {

// An empty card is set at once, so that the methods can use mVcard without a null check.
Friend::Friend() : mVcard(Vcard::create("")) {}

Friend::~Friend() = default;

// Rebuilds the addresses from the card. An entry that cannot be parsed is left out of the copy,
// while this method leaves the card itself as it is.
void Friend::readCard() {
	mSearchText.reset();
	internal::FriendListAccess::addressesChanged();
	mAddresses.clear();
	for (const auto &uri : mVcard->getSipAddresses())
		if (auto address = Address::create(uri)) mAddresses.push_back(std::move(address));
}

void Friend::writeAddresses() {
	// The card's addresses are all taken out and written again in the order of mAddresses, as bare
	// URIs without display names.
	for (const auto &uri : mVcard->getSipAddresses())
		mVcard->removeSipAddress(uri);
	for (const auto &address : mAddresses)
		mVcard->addSipAddress(address->asStringUriOnly());
}

void Friend::changed() {
	// Dropped even while an edit is open, so that a search in the middle of it sees the new
	// values; only the report to the list waits.
	mSearchText.reset();
	if (mEditDepth > 0) return;
	if (const auto list = mList.lock()) internal::FriendListAccess::friendChanged(*list, shared_from_this());
}

// Edits nest: after two calls the depth is 2, the first done() brings it to 1 and reports nothing,
// the second brings it to 0 and the list is told once.
void Friend::edit() {
	++mEditDepth;
}

void Friend::done() {
	// A done() without a matching edit() is ignored, which keeps the depth from going below zero.
	if (mEditDepth == 0) return;
	--mEditDepth;
	// The card may have been changed directly: kept whatever the setters saw.
	changed();
}

const Friend::SearchText &Friend::searchText() const {
	// Built on first use and kept until changed() or readCard() drops it, so a caller must not
	// hold the reference across a change of the contact.
	if (mSearchText) return *mSearchText;
	// Lowered through QString, so that letters beyond ASCII are folded as well.
	const auto lower = [](const std::string &text) { return QString::fromStdString(text).toLower().toStdString(); };
	mSearchText = std::make_unique<SearchText>();
	mSearchText->name = lower(getName());
	mSearchText->addresses.reserve(mAddresses.size());
	for (const auto &address : mAddresses)
		mSearchText->addresses.push_back({lower(address->asStringUriOnly() + " " + address->getDisplayName()),
		                                  internal::SearchRun::addressKey(*address)});
	const auto numbers = getPhoneNumbers();
	mSearchText->phoneNumbers.reserve(numbers.size());
	// The numbers as written are kept only if lowering altered at least one of them: "0800 12"
	// leaves writtenNumbers empty, while a single "0800 TAXI" fills it with all the numbers, so
	// that both lists have the same positions.
	bool same = true;
	for (const auto &number : numbers) {
		mSearchText->phoneNumbers.push_back(lower(number));
		same = same && mSearchText->phoneNumbers.back() == number;
	}
	if (!same) mSearchText->writtenNumbers.assign(numbers.begin(), numbers.end());
	return *mSearchText;
}

std::string Friend::getName() const {
	return mVcard->getFullName();
}

int Friend::setName(const std::string &name) {
	// The same name again is no change: nothing to store, nothing to tell.
	if (mVcard->getFullName() == name) return 0;
	mVcard->setFullName(name);
	changed();
	return 0;
}

bool Friend::createVcard(const std::string &) {
	// The card exists from the start.
	return false;
}

std::string Friend::getOrganization() const {
	return mVcard->getOrganization();
}

void Friend::setOrganization(const std::string &organization) {
	mVcard->setOrganization(organization);
	changed();
}

std::string Friend::getJobTitle() const {
	return mVcard->getJobTitle();
}

void Friend::setJobTitle(const std::string &title) {
	mVcard->setJobTitle(title);
	changed();
}

std::string Friend::getPhoto() const {
	return mVcard->getPhoto();
}

void Friend::setPhoto(const std::string &uri) {
	mVcard->setPhoto(uri);
	changed();
}

std::shared_ptr<const Address> Friend::getAddress() const {
	return mAddresses.empty() ? nullptr : mAddresses.front();
}

void Friend::addAddress(const std::shared_ptr<const Address> &address) {
	// Weak equality decides what counts as the same address, here and in the other address
	// methods. The contact stores a clone, so later changes to the caller's object do not reach
	// it.
	if (!address || hasAddress(address)) return;
	mAddresses.push_back(address->clone());
	internal::FriendListAccess::addressesChanged();
	writeAddresses();
	changed();
}

void Friend::removeAddress(const std::shared_ptr<const Address> &address) {
	// hasAddress() is false for null, so this check also covers a missing address.
	if (!hasAddress(address)) return;
	mAddresses.remove_if([&](const auto &own) { return own->weakEqual(address); });
	internal::FriendListAccess::addressesChanged();
	writeAddresses();
	changed();
}

void Friend::setAddress(const std::shared_ptr<const Address> &address) {
	if (!address) return;
	// An address already present is moved to the front instead of being doubled: with a, b, c,
	// setting c gives c, a, b. The front one is what getAddress() returns.
	mAddresses.remove_if([&](const auto &own) { return own->weakEqual(address); });
	mAddresses.push_front(address->clone());
	internal::FriendListAccess::addressesChanged();
	writeAddresses();
	changed();
}

bool Friend::hasAddress(const std::shared_ptr<const Address> &address) const {
	return address &&
	       std::any_of(mAddresses.begin(), mAddresses.end(), [&](const auto &own) { return own->weakEqual(address); });
}

std::list<std::string> Friend::getPhoneNumbers() const {
	std::list<std::string> numbers;
	// Numbers have no parsed copy beside the card; each call builds a new list from it.
	for (const auto &number : mVcard->getLabelledPhoneNumbers())
		numbers.push_back(number.number);
	return numbers;
}

std::list<std::shared_ptr<FriendPhoneNumber>> Friend::getPhoneNumbersWithLabel() const {
	std::list<std::shared_ptr<FriendPhoneNumber>> numbers;
	for (const auto &number : mVcard->getLabelledPhoneNumbers())
		numbers.push_back(std::make_shared<FriendPhoneNumber>(number.number, number.label));
	return numbers;
}

void Friend::addPhoneNumber(const std::string &number) {
	if (number.empty() || hasPhoneNumber(number)) return;
	mVcard->addLabelledPhoneNumber(number, "");
	changed();
}

void Friend::addPhoneNumberWithLabel(const std::shared_ptr<const FriendPhoneNumber> &number) {
	if (!number || number->getPhoneNumber().empty() || hasPhoneNumber(number->getPhoneNumber())) return;
	mVcard->addLabelledPhoneNumber(number->getPhoneNumber(), number->getLabel());
	changed();
}

void Friend::removePhoneNumber(const std::string &number) {
	if (!hasPhoneNumber(number)) return;
	mVcard->removePhoneNumber(number);
	changed();
}

bool Friend::hasPhoneNumber(const std::string &number) const {
	const auto numbers = mVcard->getLabelledPhoneNumbers();
	// Numbers are compared as exact text, so "+33 1" and "+331" are two different numbers.
	return std::any_of(numbers.begin(), numbers.end(), [&](const auto &own) { return own.number == number; });
}

// The star, the reference key and the native URI are kept beside the card, not in it; record()
// hands them to the store as separate values.
void Friend::setStarred(bool starred) {
	mStarred = starred;
	changed();
}

void Friend::setRefKey(const std::string &key) {
	mRefKey = key;
	changed();
}

void Friend::setNativeUri(const std::string &uri) {
	mNativeUri = uri;
	changed();
}

namespace {
// From the least to the most trusted: the numbers do not say it (point-to-point is 4).
int trust(SecurityLevel level) {
	switch (level) {
	case SecurityLevel::Unsafe:
		return 0;
	case SecurityLevel::None:
		return 1;
	case SecurityLevel::PointToPointEncrypted:
		return 2;
	case SecurityLevel::EndToEndEncrypted:
		return 3;
	// EndToEndEncryptedAndVerified lands here, ranked above the four levels named before it.
	default:
		return 4;
	}
}
} // namespace

// A contact outside a list, or in a list without a core, has no devices to show.
std::list<std::shared_ptr<FriendDevice>> Friend::getDevices() const {
	const auto list = getFriendList();
	const auto core = list ? internal::FriendListAccess::core(*list) : nullptr;
	return core ? core->contacts().devices().devicesOf(*this) : std::list<std::shared_ptr<FriendDevice>>{};
}

SecurityLevel Friend::getSecurityLevel() const {
	const auto devices = getDevices();
	if (devices.empty()) return SecurityLevel::None;
	// Starts at the highest rank and goes down to the weakest device: one verified and one merely
	// end-to-end encrypted device give EndToEndEncrypted. The empty case is handled before, or a
	// contact without devices would come out as verified.
	SecurityLevel weakest = SecurityLevel::EndToEndEncryptedAndVerified;
	for (const auto &device : devices)
		if (trust(device->getSecurityLevel()) < trust(weakest)) weakest = device->getSecurityLevel();
	return weakest;
}

// The address is compared with those of the devices, not with the contact's own. None is also the
// answer when no device matches.
SecurityLevel Friend::getSecurityLevelForAddress(const std::shared_ptr<const Address> &address) const {
	for (const auto &device : getDevices())
		if (address && device->getAddress() && device->getAddress()->weakEqual(address))
			return device->getSecurityLevel();
	return SecurityLevel::None;
}

ConsolidatedPresence Friend::getConsolidatedPresence() const {
	// Without presence, or with a basic status other than open, the activity is not looked at.
	if (!mPresence || mPresence->getBasicStatus() != PresenceBasicStatus::Open) return ConsolidatedPresence::Offline;
	const auto activity = mPresence->getActivity();
	if (!activity) return ConsolidatedPresence::Online;
	switch (activity->getType()) {
	case PresenceActivity::Type::Busy:
	case PresenceActivity::Type::OnThePhone:
	case PresenceActivity::Type::Meeting:
	case PresenceActivity::Type::Appointment:
		return ConsolidatedPresence::Busy;
	case PresenceActivity::Type::Other: // "dnd" travels as an other activity
		return ConsolidatedPresence::DoNotDisturb;
	case PresenceActivity::Type::PermanentAbsence:
		return ConsolidatedPresence::Offline;
	default:
		return ConsolidatedPresence::Online;
	}
}

void Friend::remove() {
	// shared_from_this() keeps the contact alive through the call, even if the list held the last
	// other reference.
	if (const auto list = mList.lock()) list->removeFriend(shared_from_this());
}

// The card must not be null, as readCard() uses it at once. The contact comes back without a list;
// the caller has to put it into one.
std::shared_ptr<Friend> Friend::restored(const internal::Store::FriendRecord &row, std::shared_ptr<Vcard> card) {
	auto contact = std::make_shared<Friend>();
	contact->mVcard = std::move(card);
	contact->readCard();
	contact->mStarred = row.starred;
	contact->mRefKey = row.refKey;
	contact->mNativeUri = row.nativeUri;
	contact->mHref = row.href;
	contact->mEtag = row.etag;
	contact->mStoreId = row.id;
	return contact;
}

// A store id of 0 in the record stands for a contact that has no row yet.
internal::Store::FriendRecord Friend::record(int64_t list) const {
	return {mStoreId, list, mVcard->asVcard4String(), mStarred, mRefKey, mNativeUri, mHref, mEtag};
}

void Friend::followPresence(int key, const std::string &target) {
	mPresenceKey = key;
	mPresenceTarget = target;
}

// Hands the key back and clears it, so that a second call returns 0 and the same subscription is
// not ended twice.
int Friend::unfollowPresence() {
	const int key = mPresenceKey;
	mPresenceKey = 0;
	mPresenceTarget.clear();
	return key;
}

// The contact's own listeners hear first. The list is looked up only afterwards, so if one of them
// removes the contact, its former list is not told. `self` keeps the contact alive meanwhile.
void Friend::receivePresence(std::shared_ptr<PresenceModel> presence) {
	mPresence = std::move(presence);
	const auto self = shared_from_this();
	mListeners.notify([&](FriendListener &listener) { listener.onPresenceReceived(self); });
	if (const auto list = getFriendList()) internal::FriendListAccess::tellPresence(list, {self});
}

} // namespace vantrope
