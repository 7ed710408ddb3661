#include "core/call-history/CallHistoryContact.h"

#include "app/thread/SafeConnection.h"
#include "app/thread/Thread.h"
#include "core/call-history/CallHistoryCore.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/makeQObject_ptr.h"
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

void CallHistoryContact::follow(const QSharedPointer<CallHistoryCore> &entry,
                                const QSharedPointer<CoreConnection> &coreConnection, const QString &remoteAddress,
                                bool listenToCreations) {
	mEntry = entry;
	mCoreConnection = coreConnection;
	mRemoteAddress = remoteAddress;
	mAddress = ToolModel::interpretUrl(remoteAddress);
	if (mModel) bind(mModel);
	const auto self = shared_from_this();
	const auto check = [self](const std::shared_ptr<vantrope::Friend> &contact) { self->onCreatedOrUpdated(contact); };
	// Decided once: an entry that had its contact never hears of new ones.
	if (listenToCreations) coreConnection->connectModelSignal(&CoreModel::friendCreated, check);
	coreConnection->connectModelSignal(&CoreModel::friendUpdated, check);
	coreConnection->connectModelSignal(&CoreModel::friendRemoved, [self](const std::shared_ptr<vantrope::Friend> &contact) {
		self->onRemoved(contact);
	});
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
	if (!contact || !contact->hasAddress(mAddress)) return;
	bind(makeQObject_ptr<FriendModel>(contact));
	post(mModel->getFullName(), false, true);
}

void CallHistoryContact::onRemoved(const std::shared_ptr<vantrope::Friend> &contact) {
	Thread::checkSipThread(QStringLiteral("[CallHistoryCore]: %1").arg(Q_FUNC_INFO));
	if (!contact) return;
	const auto &address = mAddress;
	const bool ours = (mModel && mModel->getFriend() == contact) || contact->hasAddress(address);
	if (!ours) return;
	unbind();
	post(ToolModel::getDisplayNameOfAddress(address), true, true);
}

void CallHistoryContact::post(const QString &name, bool always, bool announceFriend) {
	auto connection = mCoreConnection.toStrongRef();
	if (!connection) return;
	connection->postToCore([entry = mEntry, name, always, announceFriend]() {
		if (auto alive = entry.toStrongRef()) alive->applyContactName(name, always, announceFriend);
	});
}
