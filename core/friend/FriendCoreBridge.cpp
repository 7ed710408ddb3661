// How a contact record follows its model across the two threads.
#include "core/friend/FriendCore.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"
#include "core/friend/FriendRecordHub.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/friend/FriendModel.h"

namespace {
// The follower runs in the SIP thread while the record may be going away in the GUI thread: it
// reaches the record only through a weak hold, taken in the GUI thread, where the record lives
// and dies. A record that took another model since hears this one no more.
template <class Job> void postToRecord(const QWeakPointer<FriendCore> &weak, const FriendModel *model, Job job) {
	GuiThread::post([weak, model, job = std::move(job)]() {
		const auto record = weak.toStrongRef();
		if (record && record->getFriendModel().get() == model) job();
	});
}
} // namespace

void FriendCore::setSelf(QSharedPointer<FriendCore> me) {
	if (!me) return;
	mSelf = me;
	// A blank record finds or makes its contact through the core model when saved.
	if (!mFriendModel) return;
	// The road for requests is made when one first needs it: most records of a long list never
	// send any.
	mFriendModelConnection.reset();
	mRequestsWired = false;
	followModel();
	if (mHeldByView) wireRequests();
}

void FriendCore::followModel() {
	const QWeakPointer<FriendCore> weak = mSelf;
	auto model = mFriendModel;
	// Set in the SIP thread, where the model calls it; the model owns it, so it may use the model.
	auto follow = [this, weak, model = model.get()]() {
		model->setFollower([this, weak, model](FriendModel::Change change) {
			using Change = FriendModel::Change;
			switch (change) {
			case Change::Updated:
				postToRecord(weak, model, [this]() { emit friendUpdated(); });
				break;
			case Change::Removed:
				postToRecord(weak, model, [this]() {
					emit removed(this);
					if (mListed) emit FriendRecordHub::instance()->recordRemoved(this);
				});
				break;
			case Change::Presence: {
				auto contact = model->getFriend();
				auto level = VantropeEnums::SecurityLevel::None;
				auto devices = buildDevices(model, &level);
				postToRecord(weak, model,
				             [this, presence = FriendModel::getPresence(contact),
				              note = FriendModel::getPresenceNote(contact), devices, level]() {
					             setPresence(presence, note);
					             setDevices(devices, level);
					             updateVerifiedDeviceCount();
				             });
				break;
			}
			case Change::Devices: {
				auto level = VantropeEnums::SecurityLevel::None;
				auto devices = buildDevices(model, &level);
				postToRecord(weak, model, [this, devices, level]() {
					setDevices(devices, level);
					updateVerifiedDeviceCount();
				});
				break;
			}
			case Change::PictureUri:
				postToRecord(weak, model, [this, uri = model->getPictureUri()]() { onPictureUriChanged(uri); });
				break;
			case Change::Starred:
				postToRecord(weak, model, [this, starred = model->getStarred()]() { onStarredChanged(starred); });
				break;
			case Change::GivenName:
				postToRecord(weak, model, [this, name = model->getGivenName()]() { setGivenName(name); });
				break;
			case Change::FamilyName:
				postToRecord(weak, model, [this, name = model->getFamilyName()]() { setFamilyName(name); });
				break;
			case Change::Organization:
				postToRecord(weak, model, [this, orga = model->getOrganization()]() { setOrganization(orga); });
				break;
			case Change::FullName:
				postToRecord(weak, model, [this, name = model->getFullName()]() { setFullName(name); });
				break;
			case Change::Job:
				postToRecord(weak, model, [this, job = model->getJobTitle()]() { setJob(job); });
				break;
			case Change::Addresses:
				postToRecord(weak, model, [this, list = buildAddresses(model)]() { resetAddresses(list); });
				break;
			case Change::PhoneNumbers:
				postToRecord(weak, model,
				             [this, list = buildPhoneNumbers(model, false)]() { resetPhoneNumbers(list); });
				break;
			case Change::DefaultAddress:
				break;
			}
		});
	};
	// A record is made in the SIP thread; one saved to a new contact is wired again from the GUI thread.
	if (Thread::isInSipThread())
		follow();
	else
		SipJobs::post([model, follow]() { follow(); });
}

QSharedPointer<FriendCore::FriendConnection> FriendCore::friendConnection() {
	if (!mFriendModelConnection && mFriendModel)
		if (auto me = mSelf.toStrongRef()) mFriendModelConnection = FriendConnection::create(me, mFriendModel);
	return mFriendModelConnection;
}

QSharedPointer<FriendCore::CoreConnection> FriendCore::coreConnection() {
	if (!mCoreModelConnection)
		if (auto me = mSelf.toStrongRef()) mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	return mCoreModelConnection;
}

void FriendCore::wireRequests() {
	if (mRequestsWired) return;
	auto connection = friendConnection();
	if (!connection) return;
	mRequestsWired = true;
	const QWeakPointer<FriendConnection> weak = connection;
	connection->connectCoreSignal(&FriendCore::lSetStarred, [weak, model = mFriendModel](bool starred) {
		if (auto alive = weak.toStrongRef()) alive->postToModel([model, starred]() { model->setStarred(starred); });
	});
}

void FriendCore::announceSaved() {
	auto connection = friendConnection();
	if (!connection) return;
	// The contact is read in the SIP thread, where the model may lose it.
	connection->postToModel([weakModel = std::weak_ptr<FriendModel>(mFriendModel)]() {
		auto model = weakModel.lock();
		auto contact = model ? model->getFriend() : nullptr;
		auto coreModel = CoreModel::getInstance();
		if (contact && coreModel) emit coreModel->friendUpdated(contact);
	});
}
