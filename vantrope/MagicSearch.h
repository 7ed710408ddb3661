#pragma once

namespace vantrope {

class MagicSearch {
public:
	enum class Aggregation { None = 0, Friend = 1 };
	// Source flags, combined as bits.
	enum class Source {
		None = 0,
		Friends = 1,
		CallLogs = 2,
		LdapServers = 4,
		ChatRooms = 8,
		Request = 16,
		FavoriteFriends = 32,
		ConferencesInfo = 64,
		RemoteCardDAV = 128,
		All = -1
	};
};

} // namespace vantrope
