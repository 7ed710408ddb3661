/*
 * Remembers the devices met in calls, in memory and in the store, and lists those of a contact
 * with a trust level worked out on each request. Both seen() and devicesOf() begin with load(), so
 * the stored records come in at the first use after the store opens. A device is known by its
 * contact address, and its owner is the remote address of the call in which it was first met.
 */
#include "vantrope/friend/FriendDeviceBook.h"

#include <algorithm>

#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/call/CallSecurityService.h"
#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/ZidCache.h"

namespace vantrope::internal {

FriendDeviceBook::FriendDeviceBook(Core &core, CallSecurityService &security) : mCore(core), mSecurity(security) {}

void FriendDeviceBook::load() {
	auto *store = mCore.store();
	// While there is no store, mLoaded stays false: records gather in memory and the next call
	// tries again.
	if (mLoaded || !store) return;
	mLoaded = true;
	// Set aside because the stored records replace mRecords; the early ones are then saved and put
	// behind them.
	auto seenBefore = std::move(mRecords);
	mRecords = store->devices();
	for (auto &record : seenBefore) {
		if (!store->saveDevice(record)) logWarning("Friend: a device seen before the store opened was not kept");
		mRecords.push_back(std::move(record));
	}
}

void FriendDeviceBook::seen(const Call &call) {
	const auto remote = call.getRemoteAddress();
	const std::string device = call.getRemoteContact();
	if (!remote || device.empty()) return;
	load();
	const zrtp::Zid &zid = call.getRemoteZid();
	const bool hasZid = std::any_of(zid.begin(), zid.end(), [](uint8_t byte) { return byte != 0; });
	// A call placed to a device's own address (to verify it) belongs to that device's contact.
	auto found = std::find_if(mRecords.begin(), mRecords.end(),
	                          [&](const Store::DeviceRecord &record) { return record.address == device; });
	const bool isNew = found == mRecords.end();
	if (isNew) {
		auto owner = remote->clone();
		owner->clean();
		owner->setDisplayName("");
		Store::DeviceRecord record;
		record.owner = owner->asStringUriOnly();
		record.address = device;
		mRecords.push_back(std::move(record));
		// Appending may move the vector's contents, so the iterator has to be taken anew.
		found = std::prev(mRecords.end());
	}
	// Changes are made on a copy and compared with the record, so a repeated call from an
	// unchanged device writes nothing to the store.
	Store::DeviceRecord updated = *found;
	if (!call.getRemoteUserAgent().empty()) updated.name = call.getRemoteUserAgent();
	// A later call without ZRTP leaves the device's identifier as it was.
	if (hasZid) updated.zid.assign(zid.begin(), zid.end());
	const bool changed = isNew || updated.name != found->name || updated.zid != found->zid;
	*found = std::move(updated);
	auto *store = mCore.store();
	if (changed && store && !store->saveDevice(*found)) logWarning("Friend: the device " + device + " was not kept");
}

std::list<std::shared_ptr<FriendDevice>> FriendDeviceBook::devicesOf(const Friend &contact) {
	load();
	std::list<std::shared_ptr<FriendDevice>> devices;
	std::shared_ptr<zrtp::ZidCache> cache;
	for (const auto &record : mRecords) {
		// Owners are matched on each request, so a contact given an address later also shows the
		// devices seen earlier under it.
		if (!contact.hasAddress(Address::create(record.owner))) continue;
		auto level = SecurityLevel::None;
		// The size check guards the copy into the fixed-size identifier; a record with any other
		// size stays at None. The cache is fetched once, for the first device that needs it.
		if (record.zid.size() == sizeof(zrtp::Zid)) {
			if (!cache) cache = mSecurity.zidCache();
			zrtp::Zid zid{};
			std::copy(record.zid.begin(), record.zid.end(), zid.begin());
			level = cache->secrets(zid).verified ? SecurityLevel::EndToEndEncryptedAndVerified
			                                     : SecurityLevel::EndToEndEncrypted;
		}
		devices.push_back(std::make_shared<FriendDevice>(Address::create(record.address), record.name, level));
	}
	return devices;
}

} // namespace vantrope::internal
