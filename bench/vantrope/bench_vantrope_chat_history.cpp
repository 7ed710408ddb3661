// A conversation of 10 000 messages in the store, asked for as the timeline asks: its first page
// (opening it), one page further back (scrolling), and a text search through it all, for a text
// found near the start, found nowhere, and found only in the oldest message.
// Usage: bench_vantrope_chat_history [runs] [messages] [page]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "OfflineCore.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/LoggingService.h"
#include "vantrope/internal/Store.h"

using namespace vantrope;

namespace {
// Each run is timed on its own, and the sorted times give the median as the upper middle value:
// with 30 runs, times[15], the 16th fastest. `runs` must be at least 1, or that index and back()
// would read an empty vector; main clamps it. The printed result count is that of the last run.
void measure(const char *what, int runs, const std::function<size_t()> &work) {
	std::vector<double> times;
	size_t results = 0;
	QElapsedTimer timer;
	for (int run = 0; run < runs; ++run) {
		timer.restart();
		results = work();
		times.push_back(timer.nsecsElapsed() / 1e6);
	}
	std::sort(times.begin(), times.end());
	std::printf("%-34s median %7.2f ms   max %7.2f ms   (%zu results, %d runs)\n", what, times[times.size() / 2],
	            times.back(), results, runs);
}

// Message i takes word i % 8, so "coffee" (index 5) recurs every eight messages. With 10000
// messages the newest one holding it is number 9997, three from the end.
const char *const kWords[] = {"lunch", "meeting", "report", "holiday", "train", "coffee", "review", "draft"};
} // namespace

int main(int argc, char **argv) {
	QCoreApplication application(argc, argv);
	const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
	const int messages = argc > 2 ? std::max(100, atoi(argv[2])) : 10000;
	const int page = argc > 3 ? std::max(1, atoi(argv[3])) : 30;
	LoggingService::get()->setLogLevel(LogLevel::Error);
	QTemporaryDir folder;
	auto core = bench::startOfflineCore(folder);
	auto params = core->createConferenceParams(nullptr);
	params->enableChat(true);
	params->getChatParams()->setBackend(ChatParams::Backend::Basic);
	auto room = core->createChatRoom(params, {Factory::get()->createAddress("sip:bob@example.org")});
	auto *store = core->store();
	// The store is new in its temporary folder, so the last room listed is the one just created.
	const int64_t roomId = store->rooms().back().id;
	QElapsedTimer timer;
	timer.start();
	// A single transaction spares a commit per message; a failed insert ends the loop by returning
	// false.
	store->transaction([&] {
		for (int i = 0; i < messages; ++i) {
			internal::Store::Message row;
			row.room = roomId;
			row.outgoing = i % 3 == 0;
			row.state = 2;
			// One minute apart and rising, so message 0 is the oldest; 10000 of them span just
			// under seven days.
			row.time = 1700000000 + i * 60;
			row.from = row.outgoing ? "sip:alice@example.org" : "sip:bob@example.org";
			row.to = row.outgoing ? "sip:bob@example.org" : "sip:alice@example.org";
			row.contentType = "text/plain";
			row.body = std::string(i == 0 ? "the very first zanzibar " : "") + "about the " +
			           kWords[i % std::size(kWords)] + " number " + std::to_string(i);
			row.text = row.body;
			row.messageId = "id" + std::to_string(i);
			row.read = true;
			if (!store->insertMessage(row)) return false;
		}
		return true;
	});
	std::printf("%d messages stored in %.1f ms\n", messages, timer.nsecsElapsed() / 1e6);

	measure("open: size and first page", runs, [&] {
		const int size = room->getHistoryEventsSize();
		return room->getHistoryRangeEvents(0, std::min(size, page)).size();
	});
	int offset = page;
	measure("scroll back one page", runs, [&] {
		const auto events = room->getHistoryRangeEvents(offset, offset + page);
		// Each run reads the next older page: offsets 30, 60, 90 and so on with a page of 30. Once
		// the next offset would reach the message count, it returns to `page`, not 0, which is the
		// page measured above.
		offset = offset + page >= messages ? page : offset + page;
		return events.size();
	});
	measure("search \"coffee\" (recent)", runs, [&] {
		// A pointer compared with null gives 1 or 0, so the results column tells whether the text
		// was found.
		return size_t(room->searchChatMessageByText("coffee", nullptr, SearchDirection::Older) != nullptr);
	});
	measure("search \"nothing-like-it\" (none)", runs, [&] {
		return size_t(room->searchChatMessageByText("nothing-like-it", nullptr, SearchDirection::Older) != nullptr);
	});
	measure("search \"zanzibar\" (oldest)", runs, [&] {
		return size_t(room->searchChatMessageByText("zanzibar", nullptr, SearchDirection::Older) != nullptr);
	});
	// Stopped while `folder`, which holds the database, still exists.
	core->stop();
	return 0;
}
