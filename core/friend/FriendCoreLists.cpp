// A contact record's SIP addresses, phone numbers and devices.
#include "core/friend/FriendCore.h"

#include "base/StringConversion.h"
#include "base/text/AddressText.h"
#include "core/InformationPopup.h"
#include "core/ValueMaps.h"
#include "core/friend/FriendRecordHub.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"

namespace {
bool validIndex(const QVariantList &list, int index) {
	return index >= 0 && index < list.size();
}
} // namespace

QVariantList FriendCore::getAllAddresses() const {
	QVariantList all = mFields.phoneNumbers;
	for (const auto &entry : mFields.addresses) {
		const QString user = AddressText::getUsername(entry.toMap().value("address").toString());
		all.removeIf([&user](const QVariant &phone) { return phone.toMap().value("address").toString() == user; });
	}
	return all + mFields.addresses;
}

QVariant FriendCore::getAddressAt(int index) const {
	return validIndex(mFields.addresses, index) ? mFields.addresses.at(index) : QVariant();
}

QVariant FriendCore::getPhoneNumberAt(int index) const {
	return validIndex(mFields.phoneNumbers, index) ? mFields.phoneNumbers.at(index) : QVariant();
}

void FriendCore::resetAddresses(const QVariantList &addresses) {
	mFields.addresses = addresses;
	emit addressChanged();
	relayAllAddresses();
}

void FriendCore::resetPhoneNumbers(const QVariantList &phoneNumbers) {
	mFields.phoneNumbers = phoneNumbers;
	emit phoneNumberChanged();
	relayAllAddresses();
}

void FriendCore::setDefaultAddress(const QString &address) {
	if (!setText(mFields.defaultAddress, address)) return;
	emit defaultAddressChanged();
	if (mListed) emit FriendRecordHub::instance()->defaultAddressChanged(this);
}

void FriendCore::setDefaultFullAddress(const QString &address) {
	if (setText(mFields.defaultFullAddress, address)) emit defaultFullAddressChanged();
}

void FriendCore::appendPhoneNumber(const QString &label, const QString &number) {
	mFields.phoneNumbers.append(ValueMaps::createFriendAddressVariant(label, number));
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
	const QVariantMap entry = mFields.phoneNumbers.at(index).toMap();
	if (entry.value("address").toString() == phoneNumber) return;
	mFields.phoneNumbers[index] =
	    ValueMaps::createFriendAddressVariant(label.isEmpty() ? entry.value("label").toString() : label, phoneNumber);
	emit phoneNumberChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::appendAddress(const QString &addr) {
	auto connection = coreConnection();
	if (addr.isEmpty() || !connection) return;
	const QWeakPointer<CoreConnection> weak = connection;
	connection->postToModel([this, addr, weak]() {
		auto address = ToolModel::interpretUrl(addr);
		const QString full = address ? StringConversion::cppStringToQString(address->asString()) : QString();
		const QString uri = address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
		auto connection = weak.toStrongRef();
		if (!connection) return;
		connection->postToCore([this, full, uri]() {
			if (uri.isEmpty()) {
				InformationPopup::show(tr("information_popup_error_title"),
				                       tr("information_popup_invalid_address_message"), false);
				return;
			}
			mFields.addresses.append(ValueMaps::createFriendAddressVariant(tr("sip_address"), uri));
			if (mFields.defaultFullAddress.isEmpty()) mFields.defaultFullAddress = full;
			if (mFields.defaultAddress.isEmpty()) mFields.defaultAddress = uri;
			emit addressChanged();
			relayAllAddresses();
			markEdited();
		});
	});
}

void FriendCore::removeAddress(int index) {
	if (!validIndex(mFields.addresses, index)) return;
	const QString address = mFields.addresses.at(index).toMap().value("address").toString();
	if (address == mFields.defaultFullAddress) mFields.defaultFullAddress.clear();
	if (address == mFields.defaultAddress) mFields.defaultAddress.clear();
	mFields.addresses.removeAt(index);
	emit addressChanged();
	relayAllAddresses();
	markEdited();
}

void FriendCore::setAddressAt(int index, QString label, const QString &address) {
	if (!validIndex(mFields.addresses, index)) return;
	const QVariantMap entry = mFields.addresses.at(index).toMap();
	if (label.isEmpty()) label = entry.value("label").toString();
	const QString old = entry.value("address").toString();
	if (!AddressText::isUsername(address)) {
		if (address == old) return;
		mFields.addresses[index] = ValueMaps::createFriendAddressVariant(label, address);
		emit addressChanged();
		relayAllAddresses();
		markEdited();
		return;
	}
	auto connection = coreConnection();
	if (!connection) return;
	const QWeakPointer<CoreConnection> weak = connection;
	connection->postToModel([this, index, label, old, address, weak]() {
		auto interpreted = ToolModel::interpretUrl(address);
		if (!interpreted) return;
		const QString uri = StringConversion::cppStringToQString(interpreted->asStringUriOnly());
		if (uri == old) return;
		auto connection = weak.toStrongRef();
		if (!connection) return;
		connection->postToCore([this, index, label, uri]() {
			// Other edits may have come first: whatever stands at the index now is replaced.
			if (!validIndex(mFields.addresses, index)) return;
			mFields.addresses[index] = ValueMaps::createFriendAddressVariant(label, uri);
			emit addressChanged();
			relayAllAddresses();
			markEdited();
		});
	});
}

VantropeEnums::SecurityLevel FriendCore::getSecurityLevelForAddress(const QString &address) const {
	for (const auto &device : mDevices) {
		const QVariantMap entry = device.toMap();
		if (entry.value("address").toString() == address)
			return entry.value("securityLevel").value<VantropeEnums::SecurityLevel>();
	}
	return VantropeEnums::SecurityLevel::None;
}
