// A contact search as the user types, over 10 000 contacts of the local list:
// from getContactsListAsync to onSearchResultsReceived, for texts that match
// many, a few or no contacts, a phone number, and the empty text (everyone).
// This is the library's share of a keystroke; the application adds its hop to
// the GUI thread and its list update. The core is iterated in a tight loop here:
// the application's 20 ms tick may add up to 20 ms before the answer is read.
// Usage: bench_vantrope_contact_search [searches per text] [contacts]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "OfflineCore.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/LoggingService.h"
#include "vantrope/MagicSearch.h"

using namespace vantrope;

namespace {
class Answers : public MagicSearchListener {
public:
	int count = 0;
	size_t results = 0;
	void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &search) override {
		++count;
		results = search->getLastSearch().size();
	}
};

const char *const kFirstNames[] = {"Ann", "Bob", "Chloé", "David", "Émile", "Farah", "Gus", "Hélène", "Ivan", "Jo"};
const char *const kLastNames[] = {"Lee", "Martin", "Ångström", "Dubois", "Nakamura", "Okafor", "Silva", "Weber"};
} // namespace

int main(int argc, char **argv) {
	QCoreApplication application(argc, argv);
	const int searches = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
	const int contacts = argc > 2 ? std::max(10, atoi(argv[2])) : 10000;
	LoggingService::get()->setLogLevel(LogLevel::Error);
	QTemporaryDir folder;
	auto core = bench::startOfflineCore(folder);

	// Filled before it joins the core: one transaction stores them all.
	auto list = core->createFriendList();
	list->setDisplayName("app_friends");
	for (int i = 0; i < contacts; ++i) {
		auto contact = core->createFriend();
		const std::string first = kFirstNames[i % std::size(kFirstNames)];
		const std::string last = kLastNames[(i / std::size(kFirstNames)) % std::size(kLastNames)];
		contact->setName(first + " " + last + " " + std::to_string(i));
		contact->addAddress(Factory::get()->createAddress("sip:user" + std::to_string(i) + "@example.org"));
		contact->addPhoneNumber("+33 6 " + std::to_string(10000000 + i));
		list->addFriend(contact);
	}
	QElapsedTimer timer;
	timer.start();
	core->addFriendList(list);
	std::printf("%d contacts stored in %.1f ms\n", contacts, timer.nsecsElapsed() / 1e6);

	auto search = core->createMagicSearch();
	auto answers = std::make_shared<Answers>();
	search->addListener(answers);
	const int flags = static_cast<int>(MagicSearch::Source::Friends) | static_cast<int>(MagicSearch::Source::CallLogs) |
	                  static_cast<int>(MagicSearch::Source::ChatRooms) | static_cast<int>(MagicSearch::Source::Request);
	for (const char *text : {"", "a", "an", "ann", "ångström", "user123", "6 1000", "nobody"}) {
		std::vector<double> times;
		for (int run = 0; run < searches; ++run) {
			const int before = answers->count;
			timer.restart();
			search->getContactsListAsync(text, "", flags, MagicSearch::Aggregation::Friend);
			while (answers->count == before && timer.elapsed() < 10000)
				core->iterate();
			if (answers->count == before) {
				std::printf("\"%s\": no answer in 10 s\n", text);
				return 1;
			}
			times.push_back(timer.nsecsElapsed() / 1e6);
		}
		std::sort(times.begin(), times.end());
		std::printf("search \"%s\"%*s median %7.2f ms   max %7.2f ms   (%zu results, %d runs)\n", text,
		            static_cast<int>(10 - std::string(text).size()), "", times[times.size() / 2], times.back(),
		            answers->results, searches);
	}
	search->removeListener(answers);
	core->stop();
	return 0;
}
