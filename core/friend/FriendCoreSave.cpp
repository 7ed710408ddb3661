// Saving, undoing and removing a contact record.
#include "core/friend/FriendCore.h"

#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/friend/FriendCoreBridge.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"

void FriendCore::save() {
	Thread::checkMainThread(getClassName() + "::save()");
	// The full default must be the exact text of a listed address. With a and b listed and c as
	// default, a takes its place; with no address left, the default is emptied.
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
	// Copied after the default is settled, so the SIP thread writes these values even if the user
	// goes on editing.
	const FriendFields fields = mFields;
	if (!mFriendModel) return saveWithoutModel(fields);
	toBridge(friendConnection(), bridge(),
	         [fields, model = mFriendModel](FriendCoreBridge &bridge) { bridge.save(model, fields); });
}

void FriendCore::finishSave() {
	setIsSaved(true);
	emit saved();
	announceSaved();
}

void FriendCore::saveWithoutModel(const FriendFields &fields) {
	toBridge(coreConnection(), bridge(), [fields](FriendCoreBridge &bridge) { bridge.findOrMakeContact(fields); });
}

void FriendCore::takeContact(const FriendFields &fields, const std::shared_ptr<FriendModel> &model,
                             const std::shared_ptr<vantrope::Friend> &contact, bool found) {
	// The model is kept before its contact is stored in an address book; if that fails,
	// finishSaveWithoutModel() lets it go again.
	mFriendModel = model;
	toBridge(coreConnection(), bridge(), [fields, model, contact, found](FriendCoreBridge &bridge) {
		bridge.storeNewContact(fields, model, contact, found);
	});
}

void FriendCore::finishSaveWithoutModel(const QString &fullName, bool added, bool found) {
	if (!added) {
		// The contact made for it stays nowhere: the record may be saved again.
		dropModel();
		InformationPopup::show(tr("information_popup_error_title"), tr("information_popup_contact_not_saved_message"),
		                       false);
		return;
	}
	setFullName(fullName);
	// This strong reference, when there is one, keeps the record alive while the slots of saved()
	// run.
	auto me = mSelf.toStrongRef();
	if (!found) setSelf(me);
	setIsSaved(true);
	emit saved();
	// A found contact's update was told already.
	if (found)
		setSelf(me);
	else
		announceSaved();
}

// The model is told first, while the pointer to it is still held. The wiring flag falls with the
// connection, so a model taken later starts afresh. Without a model this only clears what is left.
void FriendCore::dropModel() {
	if (mFriendModel) emit mFriendModel->removeListener();
	mFriendModelConnection.reset();
	mFriendModel.reset();
	mRequestsWired = false;
}

// A record never saved has no model to go back to, so its edits stay.
void FriendCore::undo() {
	if (!mFriendModel) return;
	toBridge(friendConnection(), bridge(),
	         [fields = mFields, model = mFriendModel](FriendCoreBridge &bridge) { bridge.undo(model, fields); });
}

// Without a model there is no stored contact to remove, and the call does nothing.
void FriendCore::remove() {
	auto connection = mFriendModel ? friendConnection() : nullptr;
	if (connection) connection->postToModel([](FriendModel &model) { model.remove(); });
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
	// Set after all the fields, so the final flag depends only on whether this record has a model,
	// not on what the setters did to it.
	setIsSaved(mFriendModel != nullptr);
}
