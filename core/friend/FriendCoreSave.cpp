// Saving, undoing and removing a contact record.
#include "core/friend/FriendCore.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/InformationPopup.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendList.h"
#include "vantrope/FriendPhoneNumber.h"

void FriendCore::save() {
	Thread::checkMainThread(getClassName() + "::save()");
	bool named = mFields.addresses.isEmpty();
	for (const auto &entry : std::as_const(mFields.addresses))
		if (entry.address == mFields.defaultFullAddress) named = true;
	if (mFields.addresses.isEmpty()) {
		mFields.defaultFullAddress.clear();
		emit defaultFullAddressChanged();
	} else if (!named) {
		mFields.defaultFullAddress = mFields.addresses.first().address;
		emit defaultFullAddressChanged();
	}
	const FriendFields fields = mFields;
	if (!mFriendModel) return saveWithoutModel(fields);
	auto road = friendConnection();
	if (!road) return;
	road->postToModel([this, fields, model = mFriendModel, connection = QWeakPointer<FriendConnection>(road)]() {
		Thread::checkSipThread(getClassName() + "::save()");
		writeIntoModel(fields, model);
		if (auto alive = connection.toStrongRef()) alive->postToCore([this]() { finishSave(); });
	});
}

void FriendCore::finishSave() {
	setIsSaved(true);
	emit saved();
	announceSaved();
}

void FriendCore::saveWithoutModel(const FriendFields &fields) {
	auto coreModelConnection = coreConnection();
	if (!coreModelConnection) return;
	const QWeakPointer<CoreConnection> weak = coreModelConnection;
	coreModelConnection->postToModel([this, fields, weak]() {
		auto core = CoreModel::getInstance()->getCore();
		auto appFriends = ToolModel::getAppFriendList();
		std::shared_ptr<vantrope::Friend> target;
		for (const auto &entry : fields.addresses) {
			auto address = ToolModel::interpretUrl(entry.address);
			if (address && appFriends && (target = appFriends->findFriendByAddress(address))) break;
		}
		const bool found = target != nullptr;
		if (!found && core) target = core->createFriend();
		if (!target) return;
		auto model = makeQObject_ptr<FriendModel>(target);
		model->setListener(std::shared_ptr<vantrope::FriendListener>(model, model.get()));
		auto connection = weak.toStrongRef();
		if (!connection) return;
		connection->postToCore([this, fields, weak, model, target, found]() {
			mFriendModel = model;
			auto connection = weak.toStrongRef();
			if (!connection) return;
			connection->postToModel([this, fields, weak, model, target, found]() {
				writeIntoModel(fields, model);
				// The names the model settled on: the record was not listening while they were written.
				const QString fullName = model->getFullName();
				bool added = true;
				if (found) {
					emit CoreModel::getInstance()->friendUpdated(target);
				} else {
					auto list = SettingsModel::getCardDAVListForNewFriends();
					if (!list) list = ToolModel::getAppFriendList();
					added = list && list->addFriend(target) == 0;
					if (added) {
						list->updateSubscriptions();
						if (list->getType() == vantrope::FriendList::Type::CardDAV)
							list->synchronizeFriendsFromServer();
						emit CoreModel::getInstance()->friendCreated(target);
					}
				}
				auto connection = weak.toStrongRef();
				if (!connection) return;
				connection->postToCore([this, fullName, added, found]() {
					if (!added) {
						// The contact made for it stays nowhere: the record may be saved again.
						dropModel();
						InformationPopup::show(tr("information_popup_error_title"),
						                       tr("information_popup_contact_not_saved_message"), false);
						return;
					}
					setFullName(fullName);
					auto me = mSelf.toStrongRef();
					if (!found) setSelf(me);
					setIsSaved(true);
					emit saved();
					// A found contact's update was told already.
					if (found)
						setSelf(me);
					else
						announceSaved();
				});
			});
		});
	});
}

void FriendCore::dropModel() {
	if (mFriendModel) emit mFriendModel->removeListener();
	mFriendModelConnection.reset();
	mFriendModel.reset();
	mRequestsWired = false;
}

void FriendCore::undo() {
	auto connection = mFriendModel ? friendConnection() : nullptr;
	if (!connection) return;
	const QWeakPointer<FriendConnection> weak = connection;
	connection->postToModel([this, fields = mFields, model = mFriendModel, weak]() mutable {
		writeFromModel(fields, model);
		if (auto connection = weak.toStrongRef()) connection->postToCore([this, fields]() { reset(fields); });
	});
}

void FriendCore::remove() {
	auto connection = mFriendModel ? friendConnection() : nullptr;
	if (!connection) return;
	connection->postToModel([model = mFriendModel]() { model->remove(); });
}

void FriendCore::writeFromModel(FriendFields &fields, const std::shared_ptr<FriendModel> &model) {
	Thread::checkSipThread(QStringLiteral("[FriendCore] %1").arg(Q_FUNC_INFO));
	if (!model) return;
	fields.addresses = buildAddresses(model.get());
	fields.defaultAddress = model->getDefaultAddress();
	fields.defaultFullAddress = model->getDefaultFullAddress();
	fields.phoneNumbers.clear();
	for (const auto &number : model->getPhoneNumbers())
		if (number)
			fields.phoneNumbers.append({StringConversion::cppStringToQString(number->getLabel()),
			                            StringConversion::cppStringToQString(number->getPhoneNumber())});
	fields.givenName = model->getGivenName();
	fields.familyName = model->getFamilyName();
	fields.organization = model->getOrganization();
	fields.job = model->getJobTitle();
	fields.pictureUri = model->getPictureUri();
}

void FriendCore::writeIntoModel(const FriendFields &fields, const std::shared_ptr<FriendModel> &model) {
	Thread::checkSipThread(QStringLiteral("[FriendCore]: %1").arg(Q_FUNC_INFO));
	auto contact = model ? model->getFriend() : nullptr;
	if (!contact) return;
	contact->edit();
	QString name = fields.givenName;
	if (!fields.givenName.isEmpty() && !fields.familyName.isEmpty()) name += ' ';
	name += fields.familyName;
	if (name.isEmpty()) name = fields.fullName;
	if (name.isEmpty()) name = fields.organization;
	model->setName(name);
	auto factory = vantrope::Factory::get();
	std::list<std::shared_ptr<vantrope::Address>> addresses;
	for (const auto &entry : fields.addresses)
		addresses.push_back(factory->createAddress(StringConversion::qStringToCppString(entry.address)));
	model->setAddresses(addresses);
	model->setAddress(ToolModel::interpretUrl(fields.defaultFullAddress));
	FriendModel::PhoneNumbers numbers;
	for (const auto &entry : fields.phoneNumbers) {
		numbers.push_back(factory->createFriendPhoneNumber(StringConversion::qStringToCppString(entry.address),
		                                                   StringConversion::qStringToCppString(entry.label)));
	}
	model->setPhoneNumbers(numbers);
	model->setGivenName(fields.givenName);
	model->setFamilyName(fields.familyName);
	model->setOrganization(fields.organization);
	model->setFullName(fields.fullName);
	model->setJobTitle(fields.job);
	model->setPictureUri(fields.pictureUri);
	contact->done();
	model->announce(FriendModel::Change::Updated);
}

void FriendCore::reset(const FriendFields &other) {
	resetAddresses(other.addresses);
	resetPhoneNumbers(other.phoneNumbers);
	setDefaultAddress(other.defaultAddress);
	setDefaultFullAddress(other.defaultFullAddress);
	setGivenName(other.givenName);
	setFamilyName(other.familyName);
	setOrganization(other.organization);
	setFullName(other.fullName);
	setJob(other.job);
	setPictureUri(other.pictureUri);
	setIsSaved(mFriendModel != nullptr);
}
