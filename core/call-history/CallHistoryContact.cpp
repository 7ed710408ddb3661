#include "core/call-history/CallHistoryContact.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/call-history/CallHistoryContactEvents.h"
#include "core/call-history/CallHistoryCore.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"

CallHistoryContact::CallHistoryContact(const std::shared_ptr<const vantrope::Address> &remoteAddress) {
	if (auto contact = ToolModel::findFriendByAddress(remoteAddress)) {
		mModel = makeQObject_ptr<FriendModel>(contact);
		mName = mModel->getFullName();
	} else {
		mName = ToolModel::getDisplayNameOfAddress(remoteAddress);
	}
}

CallHistoryContact::~CallHistoryContact() = default;

void CallHistoryContact::follow(const QSharedPointer<CallHistoryCore> &entry, const QString &remoteAddress,
                                bool listenToCreations) {
	mEntry = entry;
	mRemoteAddress = remoteAddress;
	if (mModel) bind(mModel);
	// Decided once: an entry that had its contact never hears of new ones.
	CallHistoryContactEvents::follow(shared_from_this(), listenToCreations);
}

const std::shared_ptr<const vantrope::Address> &CallHistoryContact::address() {
	if (!mAddressRead) {
		mAddress = ToolModel::interpretUrl(mRemoteAddress);
		mAddressRead = true;
	}
	return mAddress;
}

void CallHistoryContact::bind(std::shared_ptr<FriendModel> model) {
	auto entry = mEntry.toStrongRef();
	mModel = std::move(model);
	mContactConnection.reset();
	if (!entry || !mModel) return;
	mContactConnection = ContactConnection::create(entry, mModel);
	const std::weak_ptr<CallHistoryContact> weak = weak_from_this();
	const std::weak_ptr<FriendModel> weakModel = mModel;
	// The signal's own text is not used: the model says what the name now is.
	mContactConnection->connectModelSignal(&FriendModel::fullNameChanged, [weak, weakModel](const QString &) {
		const auto self = weak.lock();
		const auto model = weakModel.lock();
		if (self && model) self->post(model->getFullName(), false, false);
	});
}

void CallHistoryContact::unbind() {
	mContactConnection.reset();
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
	if (!mCoreConnection) {
		const auto entry = mEntry.toStrongRef();
		const auto coreModel = CoreModel::getInstance();
		if (!entry || !coreModel) return;
		mCoreConnection = CoreConnection::create(entry, coreModel);
	}
	mCoreConnection->postToCore([entry = mEntry, name, always, announceFriend]() {
		if (auto alive = entry.toStrongRef()) alive->applyContactName(name, always, announceFriend);
	});
}
