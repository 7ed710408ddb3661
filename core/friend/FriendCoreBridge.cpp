// How a contact record follows its model across the two threads.
#include "core/friend/FriendCore.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"

namespace {
// Model handlers run in the SIP thread while the record may be going away in
// the GUI thread: they reach it only through a connection they hold weakly.
template <class Connection, class Job> void postToRecord(const QWeakPointer<Connection> &weak, Job job) {
	if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
}
} // namespace

void FriendCore::setSelf(QSharedPointer<FriendCore> me) {
	if (!me) return;
	mSelf = me;
	if (!mFriendModel) {
		mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
		return;
	}
	mFriendModelConnection = FriendConnection::create(me, mFriendModel);
	connectModel();
	if (!mCoreModelConnection) mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	const QWeakPointer<CoreConnection> coreConnection = mCoreModelConnection;
	const std::weak_ptr<FriendModel> weakModel = mFriendModel;
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::callStateChanged,
	    [this, coreConnection, weakModel](const std::shared_ptr<vantrope::Core> &,
	                                      const std::shared_ptr<vantrope::Call> &, vantrope::Call::State state,
	                                      const std::string &) {
		    if (state != vantrope::Call::State::End && state != vantrope::Call::State::Released) return;
		    auto model = weakModel.lock();
		    if (!model) return;
		    postToRecord(coreConnection, [this, devices = buildDevices(model.get())]() {
			    setDevices(devices);
			    updateVerifiedDeviceCount();
		    });
	    });
	mCoreModelConnection->connectCoreSignal(&FriendCore::saved, [coreConnection, weakModel]() {
		auto connection = coreConnection.toStrongRef();
		if (!connection) return;
		// The contact is read in the SIP thread, where the model may lose it.
		connection->postToModel([weakModel]() {
			auto model = weakModel.lock();
			auto contact = model ? model->getFriend() : nullptr;
			auto coreModel = CoreModel::getInstance();
			if (contact && coreModel) emit coreModel->friendUpdated(contact);
		});
	});
}

void FriendCore::connectModel() {
	const QWeakPointer<FriendConnection> weak = mFriendModelConnection;
	auto *model = mFriendModel.get();
	auto &connection = *mFriendModelConnection;
	connection.connectModelSignal(&FriendModel::updated,
	                              [this, weak]() { postToRecord(weak, [this]() { emit friendUpdated(); }); });
	connection.connectModelSignal(&FriendModel::removed,
	                              [this, weak]() { postToRecord(weak, [this]() { emit removed(this); }); });
	connection.connectModelSignal(&FriendModel::presenceReceived,
	                              [this, weak, model](VantropeEnums::Presence presence, const QString &note) {
		                              postToRecord(weak, [this, presence, note, devices = buildDevices(model)]() {
			                              setPresence(presence, note);
			                              setDevices(devices);
			                              updateVerifiedDeviceCount();
		                              });
	                              });
	connection.connectModelSignal(&FriendModel::pictureUriChanged, [this, weak](const QString &uri) {
		postToRecord(weak, [this, uri]() { onPictureUriChanged(uri); });
	});
	connection.connectModelSignal(&FriendModel::starredChanged, [this, weak](bool starred) {
		postToRecord(weak, [this, starred]() { onStarredChanged(starred); });
	});
	connection.connectModelSignal(&FriendModel::givenNameChanged, [this, weak](const QString &name) {
		postToRecord(weak, [this, name]() { setGivenName(name); });
	});
	connection.connectModelSignal(&FriendModel::familyNameChanged, [this, weak](const QString &name) {
		postToRecord(weak, [this, name]() { setFamilyName(name); });
	});
	connection.connectModelSignal(&FriendModel::organizationChanged, [this, weak](const QString &orga) {
		postToRecord(weak, [this, orga]() { setOrganization(orga); });
	});
	connection.connectModelSignal(&FriendModel::fullNameChanged, [this, weak](const QString &name) {
		postToRecord(weak, [this, name]() { setFullName(name); });
	});
	connection.connectModelSignal(&FriendModel::jobChanged, [this, weak](const QString &job) {
		postToRecord(weak, [this, job]() { setJob(job); });
	});
	connection.connectModelSignal(&FriendModel::addressesChanged, [this, weak, model]() {
		postToRecord(weak, [this, list = buildAddresses(model)]() { resetAddresses(list); });
	});
	connection.connectModelSignal(&FriendModel::phoneNumbersChanged, [this, weak, model]() {
		postToRecord(weak, [this, list = buildPhoneNumbers(model, false)]() { resetPhoneNumbers(list); });
	});
	connection.connectCoreSignal(&FriendCore::lSetStarred, [weak, model](bool starred) {
		if (auto alive = weak.toStrongRef()) alive->postToModel([model, starred]() { model->setStarred(starred); });
	});
}
