#include "core/call-history/CallHistoryContact.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryList.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <utility>

// Heard once for every contact followed: a reload builds thousands of entries, and connections
// of each to the core model cost more than the entry itself, both made and cut. Followers are
// told in the order they started following, as their own connections would have been, and are
// dropped once their entries have let them go. A child of the core model it listens to, in the
// SIP thread, and read there only.
class CallHistoryContact::ContactEvents : public QObject {
public:
	// `contact` hears of contacts updated and removed from now on, and of those created when `creations`.
	static void follow(const std::shared_ptr<CallHistoryContact> &contact, bool creations);

private:
	enum class Event { Created, Updated, Removed };
	struct Follower {
		std::weak_ptr<CallHistoryContact> contact;
		bool creations = false;
	};

	explicit ContactEvents(CoreModel *coreModel);
	void tell(Event event, const std::shared_ptr<vantrope::Friend> &contact);

	static QPointer<ContactEvents> sInstance;

	std::vector<Follower> mFollowers;
	bool mTelling = false;
	// Gone followers are swept when the list doubles, so a reload costs no more than it adds.
	size_t mSweepAt = 64;
};

QPointer<CallHistoryContact::ContactEvents> CallHistoryContact::ContactEvents::sInstance;

CallHistoryContact::ContactEvents::ContactEvents(CoreModel *coreModel) : QObject(coreModel) {
	connect(coreModel, &CoreModel::friendCreated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Created, contact); });
	connect(coreModel, &CoreModel::friendUpdated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Updated, contact); });
	connect(coreModel, &CoreModel::friendRemoved, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { tell(Event::Removed, contact); });
}

void CallHistoryContact::ContactEvents::follow(const std::shared_ptr<CallHistoryContact> &contact, bool creations) {
	Thread::checkSipThread(QStringLiteral("CallHistoryContact::ContactEvents::follow"));
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel || !contact) return;
	if (!sInstance || sInstance->parent() != coreModel.get()) sInstance = new ContactEvents(coreModel.get());
	ContactEvents *events = sInstance;
	auto &followers = events->mFollowers;
	// Not while followers are told: their positions must hold.
	if (followers.size() >= events->mSweepAt && !events->mTelling) {
		std::erase_if(followers, [](const Follower &follower) { return follower.contact.expired(); });
		events->mSweepAt = std::max<size_t>(64, 2 * followers.size());
	}
	followers.push_back({contact, creations});
}

void CallHistoryContact::ContactEvents::tell(Event event, const std::shared_ptr<vantrope::Friend> &contact) {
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

CallHistoryContact::CallHistoryContact(const std::shared_ptr<const vantrope::Address> &remoteAddress) :
    mRemoteAddress(uriText(remoteAddress)) {
	if (auto contact = ToolModel::findFriendByAddress(remoteAddress)) {
		mModel = makeQObject_ptr<FriendModel>(contact);
		mName = mModel->getFullName();
	} else {
		mName = ToolModel::getDisplayNameOfAddress(remoteAddress);
	}
}

// The last entry may let go in the GUI thread: the link to the model is cut from there, which Qt allows.
CallHistoryContact::~CallHistoryContact() {
	QObject::disconnect(mNameConnection);
}

std::shared_ptr<CallHistoryContact>
CallHistoryContact::of(const std::shared_ptr<const vantrope::Address> &remoteAddress, ByAddress *read) {
	if (!read) return std::make_shared<CallHistoryContact>(remoteAddress);
	auto &slot = (*read)[remoteAddress.get()];
	if (!slot) slot = std::make_shared<CallHistoryContact>(remoteAddress);
	return slot;
}

QString CallHistoryContact::uriText(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

void CallHistoryContact::follow(SharedGuiHandle<CallHistoryCore> entry, bool listenToCreations) {
	mEntries.push_back(std::move(entry));
	started(listenToCreations);
}

void CallHistoryContact::follow(SharedGuiHandle<CallHistoryList> list, bool listenToCreations) {
	if (!mList.isGone()) return;
	mList = std::move(list);
	started(listenToCreations);
}

void CallHistoryContact::started(bool listenToCreations) {
	if (std::exchange(mFollowed, true)) return;
	if (mModel) bind(mModel);
	// Decided once: entries that had their contact never hear of new ones.
	ContactEvents::follow(shared_from_this(), listenToCreations);
}

const std::shared_ptr<const vantrope::Address> &CallHistoryContact::address() {
	if (!mAddressRead) {
		mAddress = ToolModel::interpretUrl(mRemoteAddress);
		mAddressRead = true;
	}
	return mAddress;
}

void CallHistoryContact::bind(std::shared_ptr<FriendModel> model) {
	QObject::disconnect(mNameConnection);
	mModel = std::move(model);
	if (!mModel) return;
	const std::weak_ptr<CallHistoryContact> weak = weak_from_this();
	const std::weak_ptr<FriendModel> weakModel = mModel;
	// The signal's own text is not used: the model says what the name now is. Emitted in the SIP thread.
	mNameConnection = QObject::connect(
	    mModel.get(), &FriendModel::fullNameChanged, mModel.get(),
	    [weak, weakModel](const QString &) {
		    const auto self = weak.lock();
		    const auto model = weakModel.lock();
		    if (self && model) self->post(model->getFullName(), false, false);
	    },
	    Qt::DirectConnection);
}

void CallHistoryContact::unbind() {
	QObject::disconnect(mNameConnection);
	mModel.reset();
}

void CallHistoryContact::onCreatedOrUpdated(const std::shared_ptr<vantrope::Friend> &contact) {
	if (!contact || !contact->hasAddress(address())) return;
	bind(makeQObject_ptr<FriendModel>(contact));
	post(mModel->getFullName(), false, true);
}

void CallHistoryContact::onRemoved(const std::shared_ptr<vantrope::Friend> &contact) {
	Thread::checkSipThread(QStringLiteral("[CallHistoryCore]: %1").arg(Q_FUNC_INFO));
	if (!contact) return;
	const auto &address = this->address();
	const bool ours = (mModel && mModel->getFriend() == contact) || contact->hasAddress(address);
	if (!ours) return;
	unbind();
	post(ToolModel::getDisplayNameOfAddress(address), true, true);
}

void CallHistoryContact::post(const QString &name, bool always, bool announceFriend) {
	std::erase_if(mEntries, [](const SharedGuiHandle<CallHistoryCore> &entry) { return entry.isGone(); });
	if (!mEntries.empty())
		SharedGuiHandle<CallHistoryCore>::postToEach(mEntries, [name, always, announceFriend](CallHistoryCore &entry) {
			entry.applyContactName(name, always, announceFriend);
		});
	// The list finds its rows by this contact, alive as long as a row holds it.
	if (!mList.isGone())
		mList.post([self = weak_from_this(), name, always, announceFriend](CallHistoryList &rows) {
			if (const auto contact = self.lock()) rows.applyContactName(contact.get(), name, always, announceFriend);
		});
}
