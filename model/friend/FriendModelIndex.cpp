#include "model/friend/FriendModelIndex.h"

#include "base/StringConversion.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Friend.h"

#include <QSet>
#include <QStringBuilder>

FriendModelIndex &FriendModelIndex::instance() {
	static FriendModelIndex index;
	return index;
}

QString FriendModelIndex::keyOf(const std::shared_ptr<const vantrope::Address> &address) {
	// What weakEqual compares but the port: a key finds candidates, the model decides.
	if (!address) return {};
	// Built at its size: one key is kept for each of thousands of models.
	return StringConversion::cppStringToQString(address->getUsername()) % u'@' %
	       StringConversion::cppStringToQString(address->getDomain()).toLower();
}

void FriendModelIndex::follow(CoreModel *coreModel) {
	if (!coreModel || mFollowed == coreModel) return;
	QObject::disconnect(mUpdated);
	QObject::disconnect(mRemoved);
	QObject::disconnect(mCallState);
	mFollowed = coreModel;
	// Direct: the core model emits in the SIP thread, where every model lives.
	mUpdated = QObject::connect(
	    coreModel, &CoreModel::friendUpdated, coreModel,
	    [this](const std::shared_ptr<vantrope::Friend> &contact) {
		    dispatch(contact, [&contact](FriendModel *model) { model->onFriendUpdated(contact); });
	    },
	    Qt::DirectConnection);
	mRemoved = QObject::connect(
	    coreModel, &CoreModel::friendRemoved, coreModel,
	    [this](const std::shared_ptr<vantrope::Friend> &contact) {
		    dispatch(contact, [&contact](FriendModel *model) { model->onFriendRemoved(contact); });
	    },
	    Qt::DirectConnection);
	// An ended call has recorded its peer's device with the contacts holding its address. Rare enough
	// for a walk; the models' contacts decide, as the device book does.
	mCallState = QObject::connect(
	    coreModel, &CoreModel::callStateChanged, coreModel,
	    [this](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &call,
	           vantrope::Call::State state, const std::string &) {
		    if (call && (state == vantrope::Call::State::End || state == vantrope::Call::State::Released))
			    callEnded(call->getRemoteAddress(), call->getRemoteContact());
	    },
	    Qt::DirectConnection);
}

void FriendModelIndex::callEnded(const std::shared_ptr<const vantrope::Address> &remote,
                                 const std::string &remoteContact) {
	// The device book files the call's device under the contacts holding its address, or under the
	// owner of the device called.
	QSet<FriendModel *> concerned;
	if (remote)
		for (auto entry = mEntries.cbegin(); entry != mEntries.cend(); ++entry)
			if (auto contact = entry.key()->getFriend(); contact && contact->hasAddress(remote))
				concerned.insert(entry.key());
	QStringList devices;
	if (remote) devices << StringConversion::cppStringToQString(remote->asStringUriOnly());
	if (auto device = remoteContact.empty() ? nullptr : vantrope::Address::create(remoteContact))
		devices << StringConversion::cppStringToQString(device->asStringUriOnly());
	for (const auto &device : std::as_const(devices))
		for (auto it = mByDevice.constFind(device); it != mByDevice.cend() && it.key() == device; ++it)
			concerned.insert(it.value());
	// Telling a model re-reads its devices, which may change this index: each is looked up first.
	for (auto *model : std::as_const(concerned))
		if (mEntries.contains(model)) model->announce(FriendModel::Change::Devices);
}

void FriendModelIndex::noteDevices(FriendModel *model, const QStringList &addresses) {
	auto known = mDevicesOf.find(model);
	if (known != mDevicesOf.end() && *known == addresses) return;
	if (known != mDevicesOf.end()) {
		for (const auto &address : std::as_const(*known))
			mByDevice.remove(address, model);
		mDevicesOf.erase(known);
	}
	if (addresses.isEmpty() || !mEntries.contains(model)) return;
	mDevicesOf.insert(model, addresses);
	for (const auto &address : addresses)
		mByDevice.insert(address, model);
}

void FriendModelIndex::add(FriendModel *model) {
	if (auto coreModel = CoreModel::getInstance()) follow(coreModel.get());
	readdress(model);
}

void FriendModelIndex::remove(FriendModel *model) {
	noteDevices(model, {});
	unindex(model);
}

void FriendModelIndex::unindex(FriendModel *model) {
	auto entry = mEntries.constFind(model);
	if (entry == mEntries.cend()) return;
	mByContact.remove(entry->contact, model);
	if (!entry->key.isEmpty()) mByAddress.remove(entry->key, model);
	mEntries.erase(entry);
}

void FriendModelIndex::readdress(FriendModel *model) {
	auto contact = model->getFriend();
	// Every model of the contact: another model may have changed its address.
	QList<FriendModel *> models = mByContact.values(contact.get());
	if (!models.contains(model)) models << model;
	const QString key = contact ? keyOf(contact->getAddress()) : QString();
	for (auto *each : std::as_const(models)) {
		unindex(each);
		mByContact.insert(contact.get(), each);
		if (!key.isEmpty()) mByAddress.insert(key, each);
		mEntries.insert(each, {contact.get(), key});
	}
}

template <class Handler>
void FriendModelIndex::dispatch(const std::shared_ptr<vantrope::Friend> &contact, Handler handler) {
	if (!contact) return;
	QSet<FriendModel *> candidates;
	for (auto it = mByContact.constFind(contact.get()); it != mByContact.cend() && it.key() == contact.get(); ++it)
		candidates.insert(it.value());
	for (const auto &address : contact->getAddresses()) {
		const QString key = keyOf(address);
		for (auto it = mByAddress.constFind(key); it != mByAddress.cend() && it.key() == key; ++it)
			candidates.insert(it.value());
	}
	// A handler may let a model go (a removal), or make one: each is looked up again before it is told.
	for (auto *model : std::as_const(candidates)) {
		if (!mEntries.contains(model)) continue;
		handler(model);
		// The update may have changed its main address.
		if (mEntries.contains(model)) readdress(model);
	}
}
