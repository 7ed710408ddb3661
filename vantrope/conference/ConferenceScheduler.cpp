/*
 * Creates, updates and cancels a conference by sending its calendar to the account's factory, then
 * invites the participants by chat message. A request works on a copy in mPending: it is sent from
 * the network side, and the reply is posted to the core's event queue, where answered moves the
 * copy to mInfo on success or reports an error. Invitations are built from mInfo, so they need an
 * accepted request first. Callbacks hold the scheduler weakly, so replies that outlive it are
 * ignored.
 */
#include "vantrope/ConferenceScheduler.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/conference/ICalendar.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

namespace {
// The audio and video factory comes first; the plain conference factory is used only when that one
// is not set.
std::shared_ptr<const Address> factoryOf(const std::shared_ptr<Account> &account) {
	if (!account || !account->getParams()) return nullptr;
	const auto params = account->getParams();
	return params->getAudioVideoConferenceFactoryAddress() ? params->getAudioVideoConferenceFactoryAddress()
	                                                       : params->getConferenceFactoryAddress();
}

std::shared_ptr<const Address> identityOf(const std::shared_ptr<Account> &account) {
	return account && account->getParams() ? account->getParams()->getIdentityAddress() : nullptr;
}
} // namespace

// One round of invitations: told once every message reached a final state.
struct ConferenceScheduler::Invitations {
	// Messages still without a final state, plus one for the round itself.
	int pending = 0;
	std::list<std::shared_ptr<Address>> failed;
};

namespace {
// Reports the outcome of one message. It must be owned by a shared_ptr, because it unregisters
// itself through shared_from_this.
class InvitationWatch : public ChatMessageListener, public std::enable_shared_from_this<InvitationWatch> {
public:
	using Done = std::function<void(bool delivered)>;
	explicit InvitationWatch(Done done) : mDone(std::move(done)) {}
	void onMsgStateChanged(const Message &message, ChatMessage::State state) override {
		const bool delivered = state == ChatMessage::State::Delivered || state == ChatMessage::State::DeliveredToUser ||
		                       state == ChatMessage::State::Displayed;
		// States in between are skipped, and the watch stays registered for the next one.
		if (!delivered && state != ChatMessage::State::NotDelivered) return;
		message->removeListener(shared_from_this());
		if (auto done = std::move(mDone)) done(delivered);
	}

private:
	Done mDone;
};
} // namespace

// Whether the info has a URI decides between creating and updating. With a URI and sequence 2, the
// copy goes out as Updated with sequence 3; without one, the sequence is left alone and the state
// becomes AllocationPending. The caller's object is not changed.
void ConferenceScheduler::setInfo(const std::shared_ptr<ConferenceInfo> &info) {
	if (!info) return;
	mPending = info->clone();
	if (!mPending->getOrganizer()) mPending->setOrganizer(identityOf(mAccount));
	const bool update = mPending->getUri() != nullptr;
	if (update) {
		// Invitees keep the newest version they hear of.
		mPending->setIcsSequence(mPending->getIcsSequence() + 1);
		mPending->setState(ConferenceInfo::State::Updated);
	}
	setState(update ? State::Updating : State::AllocationPending);
	request(false);
}

// Without a URI there is no conference at the server to cancel, so this fails at once and sends
// nothing.
void ConferenceScheduler::cancelConference(const std::shared_ptr<ConferenceInfo> &info) {
	if (!info || !info->getUri()) {
		setState(State::Error);
		return;
	}
	mPending = info->clone();
	mPending->setIcsSequence(mPending->getIcsSequence() + 1);
	mPending->setState(ConferenceInfo::State::Cancelled);
	setState(State::Updating);
	request(true);
}

void ConferenceScheduler::request(bool cancel) {
	const auto core = mCore.lock();
	const auto factory = factoryOf(mAccount);
	if (!core || !factory || !core->engine()) {
		setState(State::Error);
		return;
	}
	// The route and the calendar are worked out here and captured by value, so the network task
	// doesn't touch the scheduler's members.
	const auto route = core->routeFor(mAccount, factory->asStringUriOnly());
	const std::string body = internal::iCalendarOf(
	    *mPending, cancel ? internal::ICalendarMethod::Cancel : internal::ICalendarMethod::Request,
	    internal::wallClockNow());
	const std::weak_ptr<ConferenceScheduler> weak = shared_from_this();
	const auto events = core->getEventQueue();
	core->runInNetwork([route, body, weak, events](internal::SipServices &services) {
		services.meetings().send(route, body, [weak, events](int status, const std::string &conference) {
			events->post([weak, status, conference] {
				if (const auto self = weak.lock()) self->answered(status, conference);
			});
		});
	});
}

// A failed answer leaves mInfo as it was, so the last accepted version remains the one used for
// invitations.
void ConferenceScheduler::answered(int status, const std::string &conference) {
	const auto core = mCore.lock();
	if (!core || !mPending) return;
	if (status < 200 || status >= 300) {
		setState(State::Error);
		return;
	}
	// Only a new conference takes its address from the reply; an update or a cancellation keeps
	// the one it was sent with.
	if (!mPending->getUri()) {
		const auto uri = Address::create(conference);
		if (!uri) {
			setState(State::Error);
			return;
		}
		mPending->setUri(uri);
	}
	// Must come before the move, which leaves mPending null. That null also makes a further answer
	// without a new request return early.
	core->meetings().keep(*mPending);
	mInfo = std::move(mPending);
	setState(State::Ready);
}

// mState changes at once, but listeners are told later. They get the captured value, so two quick
// changes are reported as two states and not as the last one twice.
void ConferenceScheduler::setState(State state) {
	mState = state;
	const auto core = mCore.lock();
	if (!core) return;
	const std::weak_ptr<ConferenceScheduler> weak = shared_from_this();
	core->tell([weak, state] {
		const auto self = weak.lock();
		if (!self) return;
		self->mListeners.notify([&](ConferenceSchedulerListener &listener) { listener.onStateChanged(self, state); });
	});
}

void ConferenceScheduler::sendInvitations(const std::shared_ptr<ConferenceParams> &params) {
	const auto core = mCore.lock();
	const auto account = params && params->getAccount() ? params->getAccount() : mAccount;
	const auto local = identityOf(account);
	if (!core || !mInfo || !local) return;
	// After an accepted cancellation, the same call sends the invitees the cancelling calendar.
	const bool cancelled = mInfo->getState() == ConferenceInfo::State::Cancelled;
	const std::string calendar = internal::iCalendarOf(
	    *mInfo, cancelled ? internal::ICalendarMethod::Cancel : internal::ICalendarMethod::Request,
	    internal::wallClockNow());
	auto round = std::make_shared<Invitations>();
	std::list<std::pair<std::shared_ptr<ChatMessage>, std::shared_ptr<Address>>> messages;
	for (const auto &invitee : mInfo->getParticipants()) {
		// The sender may be listed as a participant too and needs no message to itself.
		if (invitee->weakEqual(local)) continue;
		auto room = core->chat().findOrCreateRoom(local->clone(), invitee->clone());
		if (!room) {
			// No message will report for this invitee, so the failure is noted now and not counted
			// as pending.
			round->failed.push_back(invitee->clone());
			continue;
		}
		auto message = room->createEmptyMessage();
		message->addContent(internal::iCalendarContent(calendar));
		messages.emplace_back(message, invitee->clone());
	}
	// With three invitees, one of them the sender and one without a room, a single message is left
	// and pending starts at 2. The extra one keeps the round open until the task queued at the end
	// has run.
	round->pending = static_cast<int>(messages.size()) + 1;
	const std::weak_ptr<ConferenceScheduler> weak = shared_from_this();
	for (const auto &[message, invitee] : messages) {
		// The watch is added before sending, so that a state change during send is not missed.
		message->addListener(std::make_shared<InvitationWatch>([weak, round, address = invitee](bool delivered) {
			if (const auto self = weak.lock()) self->invitationDone(round, delivered ? nullptr : address);
		}));
		message->send();
	}
	// The round's own share: told even when nobody was invited.
	core->tell([weak, round] {
		if (const auto self = weak.lock()) self->invitationDone(round, nullptr);
	});
}

// Runs once for each message and once for the round's own share; the call that brings pending to
// zero reports all the failures together.
void ConferenceScheduler::invitationDone(const std::shared_ptr<Invitations> &round,
                                         const std::shared_ptr<Address> &failed) {
	if (failed) round->failed.push_back(failed);
	if (--round->pending > 0) return;
	const auto self = shared_from_this();
	mListeners.notify([&](ConferenceSchedulerListener &listener) { listener.onInvitationsSent(self, round->failed); });
}

} // namespace vantrope
