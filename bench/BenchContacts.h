#pragma once

// Local contacts for the benchmarks that search them, made in the SIP thread.

#include "BenchSipThread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <string>

namespace bench {

inline const char *const kSyllables[] = {"al", "be", "ca", "do", "el", "fa", "gi", "ho", "is", "ju",
                                         "ka", "lo", "ma", "ne", "or", "pa", "qu", "ri", "so", "tu"};

// `count` contacts with two-syllable given and family names, an address and a number each.
inline void fillContacts(int count, const std::string &listName = "app_friends") {
	// Each list its own domain, so no contact of one stands for a contact of another.
	const std::string domain = listName == "app_friends" ? "example.org" : listName + ".example.org";
	inSipThread([count, listName, domain]() {
		auto core = CoreModel::getInstance()->getCore();
		auto list = core->createFriendList();
		list->setDisplayName(listName);
		list->enableDatabaseStorage(false);
		core->addFriendList(list);
		for (int i = 0; i < count; ++i) {
			const std::string given = std::string(kSyllables[i % 20]) + kSyllables[(i / 20) % 20];
			const std::string family = std::string(kSyllables[(i / 400) % 20]) + kSyllables[(i / 7) % 20];
			auto contact = core->createFriend();
			contact->setName(given + " " + family);
			contact->addAddress(
			    vantrope::Factory::get()->createAddress("sip:" + given + std::to_string(i) + "@" + domain));
			contact->addPhoneNumber("+3361" + std::to_string(1000000 + i));
			list->addFriend(contact);
		}
	});
}

} // namespace bench
