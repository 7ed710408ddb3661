#pragma once

#include <QObject>
#include <memory>
#include <vector>

class CallHistoryContact;
class CoreModel;
namespace vantrope {
class Friend;
}

// The core model's contact events, heard once for every call-history entry: a
// reload builds thousands of entries, and connections of each to the core model
// cost more than the entry itself, both made and cut. Followers are told in the
// order they started following, as their own connections would have been, and
// are dropped once their entry has let them go. SIP thread only.
class CallHistoryContactEvents : public QObject {
public:
	// `contact` hears of contacts updated and removed from now on, and of those created when `creations`.
	static void follow(const std::shared_ptr<CallHistoryContact> &contact, bool creations);

private:
	enum class Event { Created, Updated, Removed };
	struct Follower {
		std::weak_ptr<CallHistoryContact> contact;
		bool creations = false;
	};

	explicit CallHistoryContactEvents(CoreModel *coreModel);
	void tell(Event event, const std::shared_ptr<vantrope::Friend> &contact);

	std::vector<Follower> mFollowers;
	bool mTelling = false;
	// Gone followers are swept when the list doubles, so a reload costs no more than it adds.
	size_t mSweepAt = 64;
};
