// A contact record's SIP addresses, phone numbers and devices.
#include "core/friend/FriendCore.h"

#include "base/text/AddressText.h"
#include "base/thread/Bridge.h"
#include "core/InformationPopup.h"
#include "core/friend/FriendCoreBridge.h"
#include "core/friend/FriendRecordHub.h"
#include "model/core/CoreModel.h"

#include <algorithm>

namespace {
// An index can be out of date or -1 by the time it is used. The getters answer such an index with
// an empty QVariant, and the edits leave the list as it is.
bool validIndex(const FriendEntries &list, int index) {
	return index >= 0 && index < list.size();
}
} // namespace

FriendEntries FriendCore::allEntries() const {
	// Numbers are dropped from this copy alone; the record keeps its full list.
	FriendEntries all = mFields.phoneNumbers;
	for (const auto &entry : mFields.addresses) {
		const QString user = AddressText::getUsername(entry.address);
		all.removeIf([&user](const FriendEntry &phone) { return phone.address == user; });
	}
	return all + mFields.addresses;
}

// Answers for one address what allEntries() would list, comparing exact text and building no list.
bool FriendCore::showsAddress(const QString &address) const {
	for (const auto &entry : mFields.addresses)
		if (entry.address == address) return true;
	// A number hidden behind the user part of a SIP address is not shown.
	for (const auto &phone : mFields.phoneNumbers)
		if (phone.address == address)
			return std::none_of(mFields.addresses.begin(), mFields.addresses.end(), [&address](const auto &entry) {
				return AddressText::getUsername(entry.address) == address;
			});
	return false;
}

QVariant FriendCore::getAddressAt(int index) const {
	return validIndex(mFields.addresses, index) ? mFields.addresses.at(index).toVariant() : QVariant();
}

QVariant FriendCore::getPhoneNumberAt(int index) const {
	return validIndex(mFields.phoneNumbers, index) ? mFields.phoneNumbers.at(index).toVariant() : QVariant();
}

// Unlike the edits further down, the two resets replace a whole list without markEdited(). reset()
// relies on this and sets the saved flag itself.
void FriendCore::resetAddresses(const FriendEntries &addresses) {
	mFields.addresses = addresses;
	emit addressChanged();
	relayAllAddresses();
}

void FriendCore::resetPhoneNumbers(const FriendEntries &phoneNumbers) {
	mFields.phoneNumbers = phoneNumbers;
	emit phoneNumberChanged();
	relayAllAddresses();
}

void FriendCore::setDefaultAddress(const QString &address) {
	if (!setText(mFields.defaultAddress, address)) return;
	emit defaultAddressChanged();
	// One hub serves all records, so the signal carries the record it is about.
	if (mListed) emit FriendRecordHub::instance()->defaultAddressChanged(this);
}

void FriendCore::setDefaultFullAddress(const QString &address) {
	if (setText(mFields.defaultFullAddress, address)) emit defaultFullAddressChanged();
}

// Edits of both lists keep one order: change the list, tell the views, relay the addresses, and
// mark the record edited last.
void FriendCore::appendPhoneNumber(const QString &label, const QString &number) {
	mFields.phoneNumbers.append({label, number});
	emit phoneNumberChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::removePhoneNumber(int index) {
	if (!validIndex(mFields.phoneNumbers, index)) return;
	mFields.phoneNumbers.removeAt(index);
	emit phoneNumberChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::setPhoneNumberAt(int index, const QString &label, const QString &phoneNumber) {
	if (!validIndex(mFields.phoneNumbers, index)) return;
	const FriendEntry entry = mFields.phoneNumbers.at(index);
	if (entry.address == phoneNumber) return;
	// An empty label keeps the entry's present one.
	mFields.phoneNumbers[index] = {label.isEmpty() ? entry.label : label, phoneNumber};
	emit phoneNumberChanged();
	relayAllAddresses();
	markEdited();
}

// The list does not change here. The text goes to the SIP thread to be interpreted first, so a
// caller that reads the list right after this sees no new entry. The job holds its own copy of the
// text, as it can run after this call has returned.
void FriendCore::appendAddress(const QString &addr) {
	if (addr.isEmpty()) return;
	toBridge(coreConnection(), bridge(), [addr](FriendCoreBridge &bridge) { bridge.interpretNewAddress(addr); });
}

void FriendCore::addInterpretedAddress(const QString &full, const QString &uri) {
	// An empty uri means the typed text gave no address: the user is told, and the list and the
	// edited mark stay as they were.
	if (uri.isEmpty()) {
		InformationPopup::show(tr("information_popup_error_title"), tr("information_popup_invalid_address_message"),
		                       false);
		return;
	}
	mFields.addresses.append({tr("sip_address"), uri});
	// The first address added to a record without defaults becomes both defaults, one in its full
	// form and one as the plain uri. Defaults already set stay.
	if (mFields.defaultFullAddress.isEmpty()) mFields.defaultFullAddress = full;
	if (mFields.defaultAddress.isEmpty()) mFields.defaultAddress = uri;
	emit addressChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::removeAddress(int index) {
	if (!validIndex(mFields.addresses, index)) return;
	const QString address = mFields.addresses.at(index).address;
	// A default equal to the removed entry is emptied, not moved to another. With a and b listed
	// and a as the full default, removing a leaves that default empty until save() makes it b.
	if (address == mFields.defaultFullAddress) mFields.defaultFullAddress.clear();
	if (address == mFields.defaultAddress) mFields.defaultAddress.clear();
	mFields.addresses.removeAt(index);
	emit addressChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::setAddressAt(int index, QString label, const QString &address) {
	if (!validIndex(mFields.addresses, index)) return;
	const FriendEntry entry = mFields.addresses.at(index);
	if (label.isEmpty()) label = entry.label;
	const QString old = entry.address;
	// Text that is not a bare user name is stored at once as typed. A user name needs a domain
	// first, so it goes to the SIP thread together with the old address, and the entry stays
	// unchanged until then.
	if (!AddressText::isUsername(address)) {
		if (address == old) return;
		mFields.addresses[index] = {label, address};
		emit addressChanged();
		relayAllAddresses();
		markEdited();
		return;
	}
	toBridge(coreConnection(), bridge(), [index, label, old, address](FriendCoreBridge &bridge) {
		bridge.interpretEditedAddress(index, label, old, address);
	});
}

void FriendCore::replaceAddressAt(int index, const QString &label, const QString &uri) {
	// Other edits may have come first: whatever stands at the index now is replaced.
	if (!validIndex(mFields.addresses, index)) return;
	mFields.addresses[index] = {label, uri};
	emit addressChanged();
	relayAllAddresses();
	markEdited();
}

// The first device with exactly this address decides. None is also the answer when no device
// matches, so it does not prove that the device is known.
VantropeEnums::SecurityLevel FriendCore::getSecurityLevelForAddress(const QString &address) const {
	for (const auto &device : mDevices) {
		const QVariantMap entry = device.toMap();
		if (entry.value("address").toString() == address)
			return entry.value("securityLevel").value<VantropeEnums::SecurityLevel>();
	}
	return VantropeEnums::SecurityLevel::None;
}
