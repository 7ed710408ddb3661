#include "core/call-history/CallHistoryContactEvents.h"

#include "base/thread/Thread.h"
#include "core/call-history/CallHistoryContact.h"
#include "model/core/CoreModel.h"

#include <QPointer>
#include <algorithm>

namespace {
// Made in the SIP thread, a child of the core model it listens to; read there only.
QPointer<CallHistoryContactEvents> gEvents;
} // namespace

CallHistoryContactEvents::CallHistoryContactEvents(CoreModel *coreModel) : QObject(coreModel) {
	connect(coreModel, &CoreModel::friendCreated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Created, contact); });
	connect(coreModel, &CoreModel::friendUpdated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Updated, contact); });
	connect(coreModel, &CoreModel::friendRemoved, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Removed, contact); });
}

void CallHistoryContactEvents::follow(const std::shared_ptr<CallHistoryContact> &contact, bool creations) {
	Thread::checkSipThread(QStringLiteral("CallHistoryContactEvents::follow"));
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel || !contact) return;
	if (!gEvents || gEvents->parent() != coreModel.get()) gEvents = new CallHistoryContactEvents(coreModel.get());
	auto &followers = gEvents->mFollowers;
	// Not while followers are told: their positions must hold.
	if (followers.size() >= gEvents->mSweepAt && !gEvents->mTelling) {
		std::erase_if(followers, [](const Follower &follower) { return follower.contact.expired(); });
		gEvents->mSweepAt = std::max<size_t>(64, 2 * followers.size());
	}
	followers.push_back({contact, creations});
}

void CallHistoryContactEvents::tell(Event event, const std::shared_ptr<vantrope::Friend> &contact) {
	// By position and up to the count of now: a follower may start following while others are told.
	const size_t count = mFollowers.size();
	const bool outer = !mTelling;
	mTelling = true;
	for (size_t i = 0; i < count; ++i) {
		if (event == Event::Created && !mFollowers[i].creations) continue;
		const auto follower = mFollowers[i].contact.lock();
		if (!follower) continue;
		if (event == Event::Removed)
			follower->onRemoved(contact);
		else
			follower->onCreatedOrUpdated(contact);
	}
	if (outer) mTelling = false;
}
