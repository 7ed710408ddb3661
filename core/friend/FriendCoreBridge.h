#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "core/GuiThread.h"
#include "core/friend/FriendEntry.h"
#include "model/friend/FriendModel.h"

#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <memory>

class FriendCore;
struct FriendFields;

// A contact record's SIP-thread half: it follows the record's model, carries the record's requests
// to the library and reads the library for it there. It reaches the record only through a job
// handed the record in the GUI thread while the record lives. Unlike the other bridges it holds the
// record through a handle on the record's own weak hold, not through a connection, and it is a
// small value: a list holds thousands of records, and most of them never send a request, so their
// connections are made only when one does, and their model's follower is a copy of the bridge, the
// one thing made for each.
class FriendCoreBridge : public AbstractObject {
public:
	explicit FriendCoreBridge(SharedGuiHandle<FriendCore> record);

	// A copy of this bridge follows `model`: its changes reach the record while the record keeps it.
	void follow(const std::shared_ptr<FriendModel> &model) const;

	// The record's requests.
	void save(const std::shared_ptr<FriendModel> &model, const FriendFields &fields);
	// A record without model: finds the contact of one of its addresses in the user's list, or makes one.
	void findOrMakeContact(const FriendFields &fields);
	// Writes a record saved without model into its new contact and adds that contact to an address book.
	void storeNewContact(const FriendFields &fields, const std::shared_ptr<FriendModel> &model,
	                     const std::shared_ptr<vantrope::Friend> &contact, bool found);
	// The core model tells everyone of the contact's update.
	void announceSaved(const std::weak_ptr<FriendModel> &model);
	void undo(const std::shared_ptr<FriendModel> &model, FriendFields fields);
	// A SIP address typed in, for appendAddress.
	void interpretNewAddress(const QString &address);
	// A user name typed over the entry at `index`, whose address was `old`.
	void interpretEditedAddress(int index, const QString &label, const QString &old, const QString &address);

	// The editable values as the model has them, and the reverse.
	static void writeFromModel(FriendFields &fields, const std::shared_ptr<FriendModel> &model);
	static void writeIntoModel(const FriendFields &fields, const std::shared_ptr<FriendModel> &model);
	// The entries the record's lists hold, read from a model.
	static FriendEntries buildAddresses(const FriendModel *model);
	static FriendEntries buildPhoneNumbers(const FriendModel *model, bool withLabels);
	// `atDefaultAddress`, when given, gets the level of the first device at the contact's default address.
	static QVariantList buildDevices(const FriendModel *model,
	                                 VantropeEnums::SecurityLevel *atDefaultAddress = nullptr);

private:
	void onChange(const FriendModel *model, FriendModel::Change change) const;
	// Runs job(record) in the GUI thread while the record lives.
	template <class Job> void toCore(Job job) const;
	// The same, while the record still keeps `model`: a record that took another model since hears
	// this one no more.
	template <class Job> void toCoreFollowing(const FriendModel *model, Job job) const;

	SharedGuiHandle<FriendCore> mRecord;

	DECLARE_ABSTRACT_OBJECT
};
