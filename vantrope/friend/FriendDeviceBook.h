#pragma once

#include <list>
#include <memory>
#include <vector>

#include "vantrope/internal/Store.h"

namespace vantrope {
class Call;
class Core;
class Friend;
class FriendDevice;
} // namespace vantrope

namespace vantrope::internal {

class CallSecurityService;

// The devices seen in calls with each contact, kept in the core's store. How far a
// device is trusted is not kept here: it is read from the ZRTP secrets cache each
// time, so a confirmed or rejected token shows at once and survives a restart.
class FriendDeviceBook {
public:
	// `security` holds the ZRTP secrets cache the devices' trust is read from.
	FriendDeviceBook(Core &core, CallSecurityService &security);

	// The call's peer device is recorded, or its record brought up to date.
	void seen(const Call &call);
	std::list<std::shared_ptr<FriendDevice>> devicesOf(const Friend &contact);

private:
	// Reads the stored records once the store is open.
	void load();

	Core &mCore;
	CallSecurityService &mSecurity;
	bool mLoaded = false;
	std::vector<Store::DeviceRecord> mRecords;
};

} // namespace vantrope::internal
