/*
 * Does a record's work on the library in the SIP thread and hands the results back as jobs for the
 * record's own thread. A change of the model enters at onChange, which copies the new values and
 * posts them. An edit travels the other way: save writes the fields into a known model, while a
 * record without one goes through findOrMakeContact, takes the model it is given, and is then
 * written and filed by storeNewContact. The handle to the record is the only state, so a bridge
 * can be copied into followers and jobs.
 */
#include "core/friend/FriendCoreBridge.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/ValueMaps.h"
#include "core/friend/FriendCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendList.h"
#include "vantrope/FriendPhoneNumber.h"

namespace {
QString uriOnlyText(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// The SIP thread's copies of the default labels, shared by every record it builds.
thread_local QString tSipAddressLabel;
thread_local QString tDeviceIdLabel;
} // namespace

// Its lines are the record's: they keep the record's name.
QString FriendCoreBridge::getClassName() const {
	return QStringLiteral("FriendCore");
}

FriendCoreBridge::FriendCoreBridge(SharedGuiHandle<FriendCore> record) : mRecord(std::move(record)) {}

// The record may be going away in the GUI thread meanwhile: it is held, there, for the job alone.
template <class Job> void FriendCoreBridge::toCore(Job job) const {
	mRecord.post(std::move(job));
}

// For news of one particular model. The record may have been given another between the change and
// the job, and the stale values are then dropped. The pointer is compared as an address and not
// followed, so the model may be gone by that time.
template <class Job> void FriendCoreBridge::toCoreFollowing(const FriendModel *model, Job job) const {
	mRecord.post([model, job = std::move(job)](FriendCore &record) mutable {
		if (record.getFriendModel().get() == model) job(record);
	});
}

// The follower captures a raw pointer: a shared one, stored inside the model it points to, would
// keep that model alive for good.
void FriendCoreBridge::follow(const std::shared_ptr<FriendModel> &model) const {
	// The model owns its follower, so the follower may use the model.
	model->setFollower(
	    [bridge = *this, model = model.get()](FriendModel::Change change) { bridge.onChange(model, change); });
}

void FriendCoreBridge::onChange(const FriendModel *model, FriendModel::Change change) const {
	using Change = FriendModel::Change;
	// In each case the model is read here, in the thread that reports the change, and the job
	// carries copies. Reading it inside a job's body would touch the library from the GUI thread.
	switch (change) {
	case Change::Updated:
		toCoreFollowing(model, [](FriendCore &record) { emit record.friendUpdated(); });
		break;
	case Change::Removed:
		toCoreFollowing(model, [](FriendCore &record) { record.onRemoved(); });
		break;
	// The devices are read again along with the presence, and all four values travel in one job,
	// so the record takes them in a single turn of its thread.
	case Change::Presence: {
		auto contact = model->getFriend();
		auto level = VantropeEnums::SecurityLevel::None;
		auto devices = buildDevices(model, &level);
		toCoreFollowing(model, [presence = FriendModel::getPresence(contact),
		                        note = FriendModel::getPresenceNote(contact), devices, level](FriendCore &record) {
			record.setPresence(presence, note);
			record.setDevices(devices, level);
			record.updateVerifiedDeviceCount();
		});
		break;
	}
	case Change::Devices: {
		auto level = VantropeEnums::SecurityLevel::None;
		auto devices = buildDevices(model, &level);
		// The order counts: the recount reads the list that setDevices has just stored.
		toCoreFollowing(model, [devices, level](FriendCore &record) {
			record.setDevices(devices, level);
			record.updateVerifiedDeviceCount();
		});
		break;
	}
	case Change::PictureUri:
		toCoreFollowing(model, [uri = model->getPictureUri()](FriendCore &record) { record.onPictureUriChanged(uri); });
		break;
	case Change::Starred:
		toCoreFollowing(model,
		                [starred = model->getStarred()](FriendCore &record) { record.onStarredChanged(starred); });
		break;
	case Change::GivenName:
		toCoreFollowing(model, [name = model->getGivenName()](FriendCore &record) { record.setGivenName(name); });
		break;
	case Change::FamilyName:
		toCoreFollowing(model, [name = model->getFamilyName()](FriendCore &record) { record.setFamilyName(name); });
		break;
	case Change::Organization:
		toCoreFollowing(model, [orga = model->getOrganization()](FriendCore &record) { record.setOrganization(orga); });
		break;
	case Change::FullName:
		toCoreFollowing(model, [name = model->getFullName()](FriendCore &record) { record.setFullName(name); });
		break;
	case Change::Job:
		toCoreFollowing(model, [job = model->getJobTitle()](FriendCore &record) { record.setJob(job); });
		break;
	case Change::Addresses:
		toCoreFollowing(model, [list = buildAddresses(model)](FriendCore &record) { record.resetAddresses(list); });
		break;
	case Change::PhoneNumbers:
		toCoreFollowing(
		    model, [list = buildPhoneNumbers(model, false)](FriendCore &record) { record.resetPhoneNumbers(list); });
		break;
	// A new default address is not passed on to the record.
	case Change::DefaultAddress:
		break;
	}
}

void FriendCoreBridge::save(const std::shared_ptr<FriendModel> &model, const FriendFields &fields) {
	Thread::checkSipThread(getClassName() + "::save()");
	writeIntoModel(fields, model);
	toCore([](FriendCore &record) { record.finishSave(); });
}

void FriendCoreBridge::findOrMakeContact(const FriendFields &fields) {
	auto core = CoreModel::getInstance()->getCore();
	auto appFriends = ToolModel::getAppFriendList();
	std::shared_ptr<vantrope::Friend> target;
	// Addresses are tried in order, and the first that belongs to a contact of the app's list ends
	// the search. Saving a blank record with a known address thus updates that contact instead of
	// making a second one. Text that cannot be interpreted is skipped.
	for (const auto &entry : fields.addresses) {
		auto address = ToolModel::interpretUrl(entry.address);
		if (address && appFriends && (target = appFriends->findFriendByAddress(address))) break;
	}
	const bool found = target != nullptr;
	if (!found && core) target = core->createFriend();
	if (!target) return;
	auto model = makeQObject_ptr<FriendModel>(target);
	model->setListener(std::shared_ptr<vantrope::FriendListener>(model, model.get()));
	// Posted with toCore, not toCoreFollowing: the record has no model yet, so the comparison
	// would drop the job. The captured shared pointers keep model and contact alive until the
	// record takes them.
	toCore([fields, model, target, found](FriendCore &record) { record.takeContact(fields, model, target, found); });
}

void FriendCoreBridge::storeNewContact(const FriendFields &fields, const std::shared_ptr<FriendModel> &model,
                                       const std::shared_ptr<vantrope::Friend> &contact, bool found) {
	// The fields go in before the contact joins a list, so the list and the listeners of
	// friendCreated meet a contact that already has its names and addresses.
	writeIntoModel(fields, model);
	// The names the model settled on: the record was not listening while they were written.
	const QString fullName = model->getFullName();
	// Stays true for a found contact, which is in a list already and must not be added again.
	bool added = true;
	if (found) {
		emit CoreModel::getInstance()->friendUpdated(contact);
	} else {
		// The CardDAV list chosen for new contacts comes first and the app's own list is the
		// fallback. With neither, or when addFriend returns anything but 0, added turns false, no
		// creation is announced, and the record learns of it through finishSaveWithoutModel.
		auto list = SettingsModel::getCardDAVListForNewFriends();
		if (!list) list = ToolModel::getAppFriendList();
		added = list && list->addFriend(contact) == 0;
		if (added) {
			list->updateSubscriptions();
			// A CardDAV list has a server behind it, so the addition is followed by a
			// synchronization; other lists need none.
			if (list->getType() == vantrope::FriendList::Type::CardDAV) list->synchronizeFriendsFromServer();
			emit CoreModel::getInstance()->friendCreated(contact);
		}
	}
	toCore([fullName, added, found](FriendCore &record) { record.finishSaveWithoutModel(fullName, added, found); });
}

void FriendCoreBridge::announceSaved(const std::weak_ptr<FriendModel> &weakModel) {
	// The model may have lost its contact meanwhile.
	auto model = weakModel.lock();
	auto contact = model ? model->getFriend() : nullptr;
	auto coreModel = CoreModel::getInstance();
	if (contact && coreModel) emit coreModel->friendUpdated(contact);
}

// The fields come by value and are overwritten from the model before they go back. With a null
// model they return to the record just as the caller passed them.
void FriendCoreBridge::undo(const std::shared_ptr<FriendModel> &model, FriendFields fields) {
	writeFromModel(fields, model);
	toCore([fields](FriendCore &record) { record.reset(fields); });
}

void FriendCoreBridge::interpretNewAddress(const QString &text) {
	auto address = ToolModel::interpretUrl(text);
	const QString full = address ? StringConversion::cppStringToQString(address->asString()) : QString();
	const QString uri = address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
	// Posted even when the text could not be read: the two empty strings are how the record learns
	// of the failure.
	toCore([full, uri](FriendCore &record) { record.addInterpretedAddress(full, uri); });
}

void FriendCoreBridge::interpretEditedAddress(int index, const QString &label, const QString &old,
                                              const QString &address) {
	auto interpreted = ToolModel::interpretUrl(address);
	// Unreadable input posts nothing, so the record keeps its old entry.
	if (!interpreted) return;
	const QString uri = StringConversion::cppStringToQString(interpreted->asStringUriOnly());
	// Input that comes down to the address already there is no edit, and the record is left
	// untouched.
	if (uri == old) return;
	toCore([index, label, uri](FriendCore &record) { record.replaceAddressAt(index, label, uri); });
}

FriendEntries FriendCoreBridge::buildAddresses(const FriendModel *model) {
	FriendEntries addresses;
	if (!model) return addresses;
	const auto found = model->getAddresses();
	// Leaves before the label is translated or room is reserved, so a contact without addresses
	// costs nothing further.
	if (found.empty()) return addresses;
	const QString label = FriendEntry::sharedLabel(FriendCore::tr("sip_address"), tSipAddressLabel);
	// Sized exactly: a list grown by appends keeps room for more in each of thousands of records.
	addresses.reserve(qsizetype(found.size()));
	for (const auto &address : found)
		if (address) addresses.append({label, uriOnlyText(address)});
	return addresses;
}

// With withLabels set, a number labelled "work" keeps that label; without it, the same number gets
// the default one. An unlabelled number gets the default either way. Null numbers are left out.
FriendEntries FriendCoreBridge::buildPhoneNumbers(const FriendModel *model, bool withLabels) {
	FriendEntries numbers;
	if (!model) return numbers;
	const auto found = model->getPhoneNumbers();
	numbers.reserve(qsizetype(found.size()));
	for (const auto &number : found) {
		if (!number) continue;
		QString label = withLabels ? StringConversion::cppStringToQString(number->getLabel()) : QString();
		if (label.isEmpty()) label = FriendEntry::sharedLabel(FriendCore::tr("device_id"), tDeviceIdLabel);
		numbers.append({label, StringConversion::cppStringToQString(number->getPhoneNumber())});
	}
	return numbers;
}

// Builds the list and, when asked, finds the level at the contact's default address in the same
// pass.
QVariantList FriendCoreBridge::buildDevices(const FriendModel *model, VantropeEnums::SecurityLevel *atDefaultAddress) {
	QVariantList devices;
	// Reset before any return, so a caller never keeps a level from an earlier call when there is
	// no model or no match.
	if (atDefaultAddress) *atDefaultAddress = VantropeEnums::SecurityLevel::None;
	if (!model) return devices;
	const auto contact = model->getFriend();
	const auto defaultAddress = contact ? contact->getAddress() : nullptr;
	bool matched = false;
	for (const auto &device : model->getDevices()) {
		if (!device) continue;
		const auto level = VantropeEnums::securityLevelFromSip(device->getSecurityLevel());
		auto address = device->getAddress();
		// As the library tells it for an address: the first device of that user.
		if (atDefaultAddress && !matched && address && defaultAddress && address->weakEqual(defaultAddress)) {
			*atDefaultAddress = level;
			// Later devices of the same user no longer count: if the first is encrypted and the
			// second verified, the result is encrypted.
			matched = true;
		}
		// A device without an address is still listed, with an empty address text; it just cannot
		// match the default address.
		devices << ValueMaps::createFriendDeviceVariant(
		    StringConversion::cppStringToQString(device->getDisplayName()),
		    address ? StringConversion::cppStringToQString(address->asString()) : QString(), level);
	}
	return devices;
}

void FriendCoreBridge::writeFromModel(FriendFields &fields, const std::shared_ptr<FriendModel> &model) {
	Thread::checkSipThread(QStringLiteral("[FriendCore] %1").arg(Q_FUNC_INFO));
	if (!model) return;
	fields.addresses = buildAddresses(model.get());
	fields.defaultAddress = model->getDefaultAddress();
	fields.defaultFullAddress = model->getDefaultFullAddress();
	// The other fields are assigned, but numbers are appended, so the caller's old ones must go
	// first or they would stay in front of the model's. Unlike in buildPhoneNumbers, an empty
	// label stays empty.
	fields.phoneNumbers.clear();
	for (const auto &number : model->getPhoneNumbers())
		if (number)
			fields.phoneNumbers.append({StringConversion::cppStringToQString(number->getLabel()),
			                            StringConversion::cppStringToQString(number->getPhoneNumber())});
	fields.givenName = model->getGivenName();
	fields.familyName = model->getFamilyName();
	fields.organization = model->getOrganization();
	fields.job = model->getJobTitle();
	fields.pictureUri = model->getPictureUri();
}

void FriendCoreBridge::writeIntoModel(const FriendFields &fields, const std::shared_ptr<FriendModel> &model) {
	Thread::checkSipThread(QStringLiteral("[FriendCore]: %1").arg(Q_FUNC_INFO));
	auto contact = model ? model->getFriend() : nullptr;
	if (!contact) return;
	// Opens the edit that done closes below. The check for a missing contact stands before it, and
	// a return added in between would leave the edit open.
	contact->edit();
	// The display name is the first of these that is not empty: given and family name, full name,
	// organization. "Ann" and "Lee" give "Ann Lee", "Lee" alone gives "Lee" without a leading
	// space, and a company with no person's name shows its organization.
	QString name = fields.givenName;
	if (!fields.givenName.isEmpty() && !fields.familyName.isEmpty()) name += ' ';
	name += fields.familyName;
	if (name.isEmpty()) name = fields.fullName;
	if (name.isEmpty()) name = fields.organization;
	model->setName(name);
	auto factory = vantrope::Factory::get();
	std::list<std::shared_ptr<vantrope::Address>> addresses;
	for (const auto &entry : fields.addresses)
		addresses.push_back(factory->createAddress(StringConversion::qStringToCppString(entry.address)));
	model->setAddresses(addresses);
	model->setAddress(ToolModel::interpretUrl(fields.defaultFullAddress));
	FriendModel::PhoneNumbers numbers;
	for (const auto &entry : fields.phoneNumbers) {
		// The number comes before the label here, the reverse of the order in a FriendEntry, whose
		// address member holds the number.
		numbers.push_back(factory->createFriendPhoneNumber(StringConversion::qStringToCppString(entry.address),
		                                                   StringConversion::qStringToCppString(entry.label)));
	}
	model->setPhoneNumbers(numbers);
	model->setGivenName(fields.givenName);
	model->setFamilyName(fields.familyName);
	model->setOrganization(fields.organization);
	model->setFullName(fields.fullName);
	model->setJobTitle(fields.job);
	model->setPictureUri(fields.pictureUri);
	contact->done();
	// Sent after done, so whoever reads the contact on hearing it finds the edit complete.
	model->announce(FriendModel::Change::Updated);
}
