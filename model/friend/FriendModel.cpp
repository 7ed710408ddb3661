/*
 * Wraps one contact of the SIP library: getters read it live, setters write to it and then tell
 * the model's listeners. The full name is the exception, held in the model itself. After a change,
 * derived values are settled first (default address, full name), then FriendModelIndex is brought
 * up to date where addresses changed, and announce() emits the signal and calls the follower last.
 * Once the contact is removed the model stays usable: getters that read the contact give empty or
 * neutral values and setters that write to it do nothing.
 */
#include "model/friend/FriendModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModelIndex.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/AvatarFiles.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendList.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/Presence.h"
#include "vantrope/Vcard.h"

#include <QLocale>
#include <QStringList>

DEFINE_ABSTRACT_OBJECT(FriendModel)

FriendModel::FriendModel(std::shared_ptr<vantrope::Friend> contact, const QString &address) :
    Listener(std::move(contact)) {
	Thread::checkSipThread(getClassName());
	if (mMonitor) {
		// The address serves as a name for a contact that has none; an existing name is kept.
		if (!mMonitor->getName().empty())
			mMonitor->setName(mMonitor->getName());
		else if (!address.isEmpty())
			mMonitor->setName(StringConversion::qStringToCppString(address));
		// The full name comes from the first of these that is not empty: the card's full name, the
		// contact's name, its organization. The card is read directly, not through vcard(), which
		// would create a missing one.
		if (auto card = mMonitor->getVcard()) mFullName = StringConversion::cppStringToQString(card->getFullName());
		if (mFullName.isEmpty()) mFullName = StringConversion::cppStringToQString(mMonitor->getName());
		if (mFullName.isEmpty()) mFullName = StringConversion::cppStringToQString(mMonitor->getOrganization());
	}
	// The core model's contact updates and removals come through the index, which tells the
	// models they may concern.
	FriendModelIndex::instance().add(this);
}

// The index was given a bare pointer to this model, so it must drop it before the model is gone.
FriendModel::~FriendModel() {
	Thread::checkSipThread("~" + getClassName());
	FriendModelIndex::instance().remove(this);
	setMonitor(nullptr);
}

// Although const, this can change the contact: a missing card is created on first use, even by a
// getter. `name` matters in that case alone; a card already there is returned as it is.
std::shared_ptr<vantrope::Vcard> FriendModel::vcard(const QString *name) const {
	if (!mMonitor) return nullptr;
	if (!mMonitor->getVcard())
		mMonitor->createVcard(name ? StringConversion::qStringToCppString(*name) : mMonitor->getName());
	return mMonitor->getVcard();
}

FriendModel::Addresses FriendModel::getAddresses() const {
	return mMonitor ? mMonitor->getAddresses() : Addresses();
}

QString FriendModel::getDefaultAddress() const {
	auto address = mMonitor ? mMonitor->getAddress() : nullptr;
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

QString FriendModel::getDefaultFullAddress() const {
	auto address = mMonitor ? mMonitor->getAddress() : nullptr;
	return address ? StringConversion::cppStringToQString(address->asString()) : QString();
}

FriendModel::PhoneNumbers FriendModel::getPhoneNumbers() const {
	return mMonitor ? mMonitor->getPhoneNumbersWithLabel() : PhoneNumbers();
}

std::list<std::shared_ptr<vantrope::FriendDevice>> FriendModel::getDevices() const {
	auto devices = mMonitor ? mMonitor->getDevices() : std::list<std::shared_ptr<vantrope::FriendDevice>>();
	// The index learns them: a call placed to one of them (to verify it) concerns this model too.
	QStringList addresses;
	for (const auto &device : devices)
		if (auto address = device ? device->getAddress() : nullptr)
			addresses << StringConversion::cppStringToQString(address->asStringUriOnly());
	// The cast is needed because the index takes a model it may later notify. Devices without an
	// address are returned to the caller but not noted here.
	FriendModelIndex::instance().noteDevices(const_cast<FriendModel *>(this), addresses);
	return devices;
}

bool FriendModel::getStarred() const {
	return mMonitor && mMonitor->getStarred();
}

vantrope::SecurityLevel FriendModel::getSecurityLevel() const {
	return mMonitor ? mMonitor->getSecurityLevel() : vantrope::SecurityLevel::None;
}

vantrope::SecurityLevel
FriendModel::getSecurityLevelForAddress(const std::shared_ptr<const vantrope::Address> &address) const {
	return mMonitor ? mMonitor->getSecurityLevelForAddress(address) : vantrope::SecurityLevel::None;
}

QString FriendModel::getGivenName() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->getGivenName()) : QString();
}

QString FriendModel::getFamilyName() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->getFamilyName()) : QString();
}

QString FriendModel::getOrganization() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->getOrganization()) : QString();
}

QString FriendModel::getJobTitle() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->getJobTitle()) : QString();
}

QString FriendModel::getPictureUri() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->getPhoto()) : QString();
}

// The name is the contact's, but without a card the answer is empty, so asking for it can create
// the card.
QString FriendModel::getName() const {
	return vcard() ? StringConversion::cppStringToQString(mMonitor->getName()) : QString();
}

QString FriendModel::getFullName() const {
	// The stored name wins over the card's parts. The fallback puts in its blank whether or not
	// the parts are filled.
	if (!mFullName.isEmpty()) return mFullName;
	return getGivenName() + ' ' + getFamilyName();
}

QString FriendModel::getVCardAsString() const {
	auto card = vcard();
	return card ? StringConversion::cppStringToQString(card->asVcard4String()) : QString();
}

// Static, so it also serves contacts that have no model. A missing presence is passed on as null
// and left to ToolModel to translate.
VantropeEnums::Presence FriendModel::getPresence(const std::shared_ptr<vantrope::Friend> &contact) {
	return ToolModel::toAppPresence(contact ? contact->getPresenceModel() : nullptr);
}

QString FriendModel::getPresenceNote(const std::shared_ptr<vantrope::Friend> &contact) {
	auto presence = contact ? contact->getPresenceModel() : nullptr;
	if (!presence) return {};
	// Notes are looked up by two-letter language: a locale named "fr_CA" asks for "fr".
	const QString language = QLocale().name().left(2);
	auto note = presence->getNote(StringConversion::qStringToCppString(language));
	return note ? StringConversion::cppStringToQString(note->getContent()) : QString();
}

bool FriendModel::isThisFriend(const std::shared_ptr<vantrope::Friend> &contact) const {
	if (!mMonitor || !contact) return false;
	if (contact == mMonitor) return true;
	// The test is not symmetric: this contact's default address is compared with each address of
	// the other, so a match in second place counts. Without a default address, the same object
	// alone matches.
	auto own = mMonitor->getAddress();
	if (!own) return false;
	for (const auto &address : contact->getAddresses())
		if (address && own->weakEqual(address)) return true;
	return false;
}

// Replaces the whole list, so an empty one clears it. Null items are skipped, and listeners hear
// of a single change at the end, not one for each address.
void FriendModel::setAddresses(const std::list<std::shared_ptr<vantrope::Address>> &addresses) {
	if (!mMonitor) return;
	for (const auto &address : mMonitor->getAddresses())
		mMonitor->removeAddress(address);
	for (const auto &address : addresses)
		if (address) mMonitor->addAddress(address);
	addressesChangedHere();
}

void FriendModel::setAddress(const std::shared_ptr<const vantrope::Address> &address) {
	// Null is ignored, so this cannot be used to take the default address away.
	if (!mMonitor || !address) return;
	mMonitor->setAddress(address);
	defaultAddressChangedHere();
}

void FriendModel::setPhoneNumbers(const PhoneNumbers &phoneNumbers) {
	if (!mMonitor) return;
	// Numbers are removed as plain text but added as labelled objects, so the labels come from the
	// new list.
	for (const auto &number : mMonitor->getPhoneNumbers())
		mMonitor->removePhoneNumber(number);
	for (const auto &number : phoneNumbers)
		if (number) mMonitor->addPhoneNumberWithLabel(number);
	announce(Change::PhoneNumbers);
}

void FriendModel::appendAddress(const std::shared_ptr<const vantrope::Address> &address) {
	if (!mMonitor || !address) return;
	mMonitor->addAddress(address);
	addressesChangedHere();
}

void FriendModel::appendAddresses(const std::list<std::shared_ptr<vantrope::Address>> &addresses) {
	if (!mMonitor) return;
	for (const auto &address : addresses)
		if (address) mMonitor->addAddress(address);
	addressesChangedHere();
}

void FriendModel::removeAddress(const std::shared_ptr<const vantrope::Address> &address) {
	if (!mMonitor || !address) return;
	mMonitor->removeAddress(address);
	// When this leaves the contact without a default address, the first of the remaining ones
	// takes its place.
	addressesChangedHere();
}

void FriendModel::clearAddresses() {
	if (!mMonitor) return;
	for (const auto &address : mMonitor->getAddresses())
		if (address) mMonitor->removeAddress(address);
	addressesChangedHere();
}

void FriendModel::appendPhoneNumber(const std::shared_ptr<vantrope::FriendPhoneNumber> &phoneNumber) {
	if (!mMonitor || !phoneNumber) return;
	mMonitor->addPhoneNumberWithLabel(phoneNumber);
	announce(Change::PhoneNumbers);
}

void FriendModel::appendPhoneNumbers(const PhoneNumbers &phoneNumbers) {
	if (!mMonitor) return;
	for (const auto &number : phoneNumbers)
		if (number) mMonitor->addPhoneNumberWithLabel(number);
	announce(Change::PhoneNumbers);
}

void FriendModel::removePhoneNumber(const QString &number) {
	if (!mMonitor) return;
	mMonitor->removePhoneNumber(StringConversion::qStringToCppString(number));
	// Announced whether or not the number was in the contact.
	announce(Change::PhoneNumbers);
}

void FriendModel::clearPhoneNumbers() {
	if (!mMonitor) return;
	for (const auto &number : mMonitor->getPhoneNumbers())
		mMonitor->removePhoneNumber(number);
	announce(Change::PhoneNumbers);
}

void FriendModel::setGivenName(const QString &name) {
	auto card = vcard();
	if (!card) return;
	card->setGivenName(StringConversion::qStringToCppString(name));
	// Runs after the card is written, since it reads the parts back from it. fullNameChanged
	// therefore goes out before givenNameChanged, and a slot on it already sees the new given
	// name.
	applyFullNameRule();
	announce(Change::GivenName);
}

void FriendModel::setFamilyName(const QString &name) {
	auto card = vcard();
	if (!card) return;
	card->setFamilyName(StringConversion::qStringToCppString(name));
	applyFullNameRule();
	announce(Change::FamilyName);
}

void FriendModel::setOrganization(const QString &orga) {
	auto card = vcard();
	if (!card) return;
	card->setOrganization(StringConversion::qStringToCppString(orga));
	// The full name is left as it is: the organization counts for it in the constructor alone.
	announce(Change::Organization);
}

void FriendModel::setJobTitle(const QString &job) {
	auto card = vcard();
	if (!card) return;
	card->setJobTitle(StringConversion::qStringToCppString(job));
	announce(Change::Job);
}

void FriendModel::setName(const QString &name) {
	// The new name is handed to vcard() so that a card created here starts with it instead of the
	// old one. No change is announced.
	if (vcard(&name)) mMonitor->setName(StringConversion::qStringToCppString(name));
}

void FriendModel::setFullName(const QString &name) {
	// The rule that joins the names calls this after each edit and update; stopping here keeps an
	// unchanged name from being announced again. The new value stays in the model and is not
	// written to the card or the contact.
	if (name == mFullName) return;
	mFullName = name;
	announce(Change::FullName);
}

void FriendModel::setStarred(bool starred) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!mMonitor) return;
	mMonitor->setStarred(starred);
	announce(Change::Starred);
}

void FriendModel::setPictureUri(const QString &uri) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!mMonitor) return;
	// Read before the write replaces it, as release() needs both the old and the new picture.
	const QString old = StringConversion::cppStringToQString(mMonitor->getPhoto());
	mMonitor->setPhoto(StringConversion::qStringToCppString(uri));
	AvatarFiles::release(old, uri);
	announce(Change::PictureUri);
}

void FriendModel::remove() {
	if (!mMonitor) return;
	// Held locally because the removal can lead back to onFriendRemoved(), which clears mMonitor
	// while the contact is still needed below.
	auto contact = mMonitor;
	auto list = contact->getFriendList();
	// The list is tested first: without that, a contact in no list would match when no CardDAV
	// list is set either.
	if (list && list == SettingsModel::getCardDAVListForNewFriends()) {
		list->removeFriend(contact);
		list->synchronizeFriendsFromServer();
	}
	contact->remove();
	// Sent last, once the contact is deleted. This model learns of its own removal the same way as
	// other models, through the index.
	if (auto coreModel = CoreModel::getInstance()) emit coreModel->friendRemoved(contact);
}

void FriendModel::onPresenceReceived(const std::shared_ptr<vantrope::Friend> &contact) {
	auto address = contact ? contact->getAddress() : nullptr;
	const auto presence = getPresence(contact);
	qCInfo(lcFriend).noquote() << log("presence received for contact")
	                           << (address ? StringConversion::cppStringToQString(address->asStringUriOnly())
	                                       : QString("NULL"))
	                           << VantropeEnums::presenceToString(presence);
	// The log describes the contact received, while the signal carries the presence of the contact
	// this model holds.
	announce(Change::Presence);
}

void FriendModel::onFriendUpdated(const std::shared_ptr<vantrope::Friend> &contact) {
	if (!isThisFriend(contact)) return;
	applyFullNameRule();
	// The notification does not say what changed, so each of these fields is announced with its
	// current value. Updated comes last, when listeners to single fields have already caught up.
	for (auto change : {Change::GivenName, Change::FamilyName, Change::Organization, Change::Job, Change::PictureUri,
	                    Change::Updated})
		announce(change);
}

void FriendModel::onFriendRemoved(const std::shared_ptr<vantrope::Friend> &contact) {
	if (!contact || !isThisFriend(contact)) return;
	// Let go before the announcement, so whoever reacts finds a model without contact. A second
	// notification then stops at the test above.
	setMonitor(nullptr);
	announce(Change::Removed);
}

// The rules run, and the index follows, before anyone hears of the change: called rather than
// connected, as a list of thousands holds as many models.
void FriendModel::addressesChangedHere() {
	// The default address is settled first, so the index reads the final state of the contact.
	applyDefaultAddressRule();
	FriendModelIndex::instance().readdress(this);
	announce(Change::Addresses);
}

void FriendModel::defaultAddressChangedHere() {
	applyDefaultAddressRule();
	FriendModelIndex::instance().readdress(this);
	announce(Change::DefaultAddress);
}

void FriendModel::applyDefaultAddressRule() {
	if (!mMonitor) return;
	const auto addresses = mMonitor->getAddresses();
	// A default address already set is kept, even if it is not the first. With none set, the front
	// of the list is used.
	if (addresses.empty() || mMonitor->getAddress()) return;
	// Written to the contact directly: going through this class's setAddress() would run this rule
	// again and announce a second change.
	mMonitor->setAddress(addresses.front());
}

void FriendModel::applyFullNameRule() {
	QStringList parts{getGivenName(), getFamilyName()};
	// Empty parts are dropped before joining, so "Ann" without a family name gives "Ann" with no
	// trailing blank. With both parts empty nothing is set, and a full name taken from the
	// organization survives.
	parts.removeAll(QString());
	if (!parts.isEmpty()) setFullName(parts.join(' '));
}

// Values are read here, at the moment of the signal, so callers must write to the contact before
// they announce. Slots connected directly run before the follower.
void FriendModel::announce(Change change) {
	switch (change) {
	case Change::Updated:
		emit updated();
		break;
	case Change::Removed:
		emit removed();
		break;
	case Change::Presence:
		emit presenceReceived(getPresence(mMonitor), getPresenceNote(mMonitor));
		break;
	case Change::PictureUri:
		emit pictureUriChanged(getPictureUri());
		break;
	case Change::Starred:
		emit starredChanged(getStarred());
		break;
	case Change::GivenName:
		emit givenNameChanged(getGivenName());
		break;
	case Change::FamilyName:
		emit familyNameChanged(getFamilyName());
		break;
	case Change::Organization:
		emit organizationChanged(getOrganization());
		break;
	case Change::FullName:
		emit fullNameChanged(getFullName());
		break;
	case Change::Job:
		emit jobChanged(getJobTitle());
		break;
	case Change::Addresses:
		emit addressesChanged();
		break;
	case Change::DefaultAddress:
		emit defaultAddressChanged();
		break;
	case Change::PhoneNumbers:
		emit phoneNumbersChanged();
		break;
	// Has no signal of its own and reaches the follower alone.
	case Change::Devices:
		break;
	}
	// The follower is optional, and calling an empty std::function would throw.
	if (mFollower) mFollower(change);
}
