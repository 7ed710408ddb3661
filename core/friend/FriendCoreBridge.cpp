// How a contact record follows its model across the two threads.
#include "core/friend/FriendCore.h"

#include "core/friend/FriendRecordHub.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"

namespace {
// The follower runs in the SIP thread while the record may be going away in the GUI thread:
// it reaches the record only through a connection it holds weakly.
template <class Connection, class Job> void postToRecord(const QWeakPointer<Connection> &weak, Job job) {
	if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
}
} // namespace

void FriendCore::setSelf(QSharedPointer<FriendCore> me) {
	if (!me) return;
	mSelf = me;
	// A blank record finds or makes its contact through the core model when saved.
	if (!mFriendModel) return;
	mFriendModelConnection = FriendConnection::create(me, mFriendModel);
	mRequestsWired = false;
	followModel();
	if (mHeldByView) wireRequests();
}

void FriendCore::followModel() {
	const QWeakPointer<FriendConnection> weak = mFriendModelConnection;
	auto *model = mFriendModel.get();
	// Set in the SIP thread, where the model calls it; the model owns it, so it may use the model.
	mFriendModelConnection->postToModel([this, weak, model]() {
		model->setFollower([this, weak, model](FriendModel::Change change) {
			using Change = FriendModel::Change;
			switch (change) {
			case Change::Updated:
				postToRecord(weak, [this]() { emit friendUpdated(); });
				break;
			case Change::Removed:
				postToRecord(weak, [this]() {
					emit removed(this);
					if (mListed) emit FriendRecordHub::instance()->recordRemoved(this);
				});
				break;
			case Change::Presence: {
				auto contact = model->getFriend();
				postToRecord(weak, [this, presence = FriendModel::getPresence(contact),
				                    note = FriendModel::getPresenceNote(contact), devices = buildDevices(model)]() {
					setPresence(presence, note);
					setDevices(devices);
					updateVerifiedDeviceCount();
				});
				break;
			}
			case Change::Devices:
				postToRecord(weak, [this, devices = buildDevices(model)]() {
					setDevices(devices);
					updateVerifiedDeviceCount();
				});
				break;
			case Change::PictureUri:
				postToRecord(weak, [this, uri = model->getPictureUri()]() { onPictureUriChanged(uri); });
				break;
			case Change::Starred:
				postToRecord(weak, [this, starred = model->getStarred()]() { onStarredChanged(starred); });
				break;
			case Change::GivenName:
				postToRecord(weak, [this, name = model->getGivenName()]() { setGivenName(name); });
				break;
			case Change::FamilyName:
				postToRecord(weak, [this, name = model->getFamilyName()]() { setFamilyName(name); });
				break;
			case Change::Organization:
				postToRecord(weak, [this, orga = model->getOrganization()]() { setOrganization(orga); });
				break;
			case Change::FullName:
				postToRecord(weak, [this, name = model->getFullName()]() { setFullName(name); });
				break;
			case Change::Job:
				postToRecord(weak, [this, job = model->getJobTitle()]() { setJob(job); });
				break;
			case Change::Addresses:
				postToRecord(weak, [this, list = buildAddresses(model)]() { resetAddresses(list); });
				break;
			case Change::PhoneNumbers:
				postToRecord(weak, [this, list = buildPhoneNumbers(model, false)]() { resetPhoneNumbers(list); });
				break;
			case Change::DefaultAddress:
				break;
			}
		});
	});
}

QSharedPointer<FriendCore::CoreConnection> FriendCore::coreConnection() {
	if (!mCoreModelConnection)
		if (auto me = mSelf.toStrongRef()) mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	return mCoreModelConnection;
}

void FriendCore::wireRequests() {
	if (mRequestsWired || !mFriendModelConnection) return;
	mRequestsWired = true;
	const QWeakPointer<FriendConnection> weak = mFriendModelConnection;
	mFriendModelConnection->connectCoreSignal(&FriendCore::lSetStarred, [weak, model = mFriendModel](bool starred) {
		if (auto alive = weak.toStrongRef()) alive->postToModel([model, starred]() { model->setStarred(starred); });
	});
}

void FriendCore::announceSaved() {
	if (!mFriendModelConnection) return;
	// The contact is read in the SIP thread, where the model may lose it.
	mFriendModelConnection->postToModel([weakModel = std::weak_ptr<FriendModel>(mFriendModel)]() {
		auto model = weakModel.lock();
		auto contact = model ? model->getFriend() : nullptr;
		auto coreModel = CoreModel::getInstance();
		if (contact && coreModel) emit coreModel->friendUpdated(contact);
	});
}
