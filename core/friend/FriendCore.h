#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"
#include "core/friend/FriendEntry.h"

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <memory>

class CoreModel;
class FriendCoreBridge;
class FriendModel;

namespace vantrope {
class Friend;
}

// What the user edits of a contact, written once: the copy a save carries to
// the SIP thread and an undo brings back.
struct FriendFields {
	QString givenName;
	QString familyName;
	QString fullName;
	QString organization;
	QString job;
	QString pictureUri;
	// Addresses in URI-only form.
	FriendEntries phoneNumbers;
	FriendEntries addresses;
	QString defaultAddress;
	QString defaultFullAddress;
};

// One contact for QML, in the GUI thread: a copy of the library's contact that
// QML edits and then saves or undoes, following every change of the contact
// through its FriendModel in the SIP thread, where FriendCoreBridge reads it.
class FriendCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QVariantList allAddresses READ getAllAddresses NOTIFY allAddressesChanged)
	Q_PROPERTY(QVariantList phoneNumbers READ getPhoneNumbers NOTIFY phoneNumberChanged)
	Q_PROPERTY(QVariantList addresses READ getAddresses NOTIFY addressChanged)
	Q_PROPERTY(QVariantList devices READ getDevices NOTIFY devicesChanged)
	// The trust of the device at the default address, so that an avatar needs no look-up of its own.
	Q_PROPERTY(VantropeEnums::SecurityLevel addressSecurityLevel READ getAddressSecurityLevel NOTIFY devicesChanged)
	Q_PROPERTY(
	    int verifiedDeviceCount READ getVerifiedDeviceCount WRITE setVerifiedDeviceCount NOTIFY verifiedDevicesChanged)
	Q_PROPERTY(QString givenName READ getGivenName WRITE setGivenName NOTIFY givenNameChanged)
	Q_PROPERTY(QString familyName READ getFamilyName WRITE setFamilyName NOTIFY familyNameChanged)
	Q_PROPERTY(QString fullName READ getFullName NOTIFY fullNameChanged)
	Q_PROPERTY(QString organization READ getOrganization WRITE setOrganization NOTIFY organizationChanged)
	Q_PROPERTY(QString job READ getJob WRITE setJob NOTIFY jobChanged)
	Q_PROPERTY(QString defaultAddress READ getDefaultAddress WRITE setDefaultAddress NOTIFY defaultAddressChanged)
	Q_PROPERTY(QString defaultFullAddress READ getDefaultFullAddress WRITE setDefaultFullAddress NOTIFY
	               defaultFullAddressChanged)
	Q_PROPERTY(VantropeEnums::Presence presence READ getPresence WRITE setPresenceValue NOTIFY presenceChanged)
	Q_PROPERTY(QUrl presenceIcon READ getPresenceIcon NOTIFY presenceChanged)
	Q_PROPERTY(QColor presenceColor READ getPresenceColor NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceStatus READ getPresenceStatus NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceNote READ getPresenceNote WRITE setPresenceNote NOTIFY presenceChanged)
	Q_PROPERTY(bool isSaved READ getIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(bool isStored READ getIsStored NOTIFY isStoredChanged)
	Q_PROPERTY(QString pictureUri READ getPictureUri WRITE setPictureUri NOTIFY pictureUriChanged)
	Q_PROPERTY(bool starred READ getStarred WRITE setStarred NOTIFY starredChanged)
	Q_PROPERTY(bool readOnly READ getReadOnly CONSTANT)
	Q_PROPERTY(bool isLdap READ getIsLdap CONSTANT)
	Q_PROPERTY(bool isAppFriend READ getIsAppFriend CONSTANT)
	Q_PROPERTY(bool isCardDAV READ getIsCardDAV CONSTANT)

public:
	using FriendConnection = SafeConnection<FriendCore, FriendModel>;
	using CoreConnection = SafeConnection<FriendCore, CoreModel>;

	// SIP thread for a contact; any thread with none (a blank record). `prepare`, when given, runs
	// before the record moves to the GUI thread: the only place where its maker may set or read it.
	static QSharedPointer<FriendCore> create(const std::shared_ptr<vantrope::Friend> &contact, bool isStored = true,
	                                         int sourceFlags = 0,
	                                         const std::function<void(FriendCore &record)> &prepare = {});
	FriendCore(const std::shared_ptr<vantrope::Friend> &contact, bool isStored = true, int sourceFlags = 0);
	// A snapshot without model, connections or parent.
	FriendCore(const FriendCore &other);
	~FriendCore() override;

	void setSelf(QSharedPointer<FriendCore> me);
	// A QML handle wraps the record: what only a view asks of it is wired from now on.
	void holdForView();
	// GUI thread: a list holds the record; its removal, starring and address changes are told
	// through FriendRecordHub from now on.
	void markListed() { mListed = true; }

	// Takes the other's editable values through the setters.
	void reset(const FriendFields &other);
	void reset(const FriendCore &other) { reset(other.mFields); }

	QString getGivenName() const { return mFields.givenName; }
	void setGivenName(const QString &name);
	QString getFamilyName() const { return mFields.familyName; }
	void setFamilyName(const QString &name);
	QString getFullName() const { return mFields.fullName; }
	void setFullName(const QString &name);
	// The full name lower-cased once, for the lists that order thousands of records by it.
	const QString &getSortName() const { return mSortName; }
	QString getOrganization() const { return mFields.organization; }
	void setOrganization(const QString &organization);
	QString getJob() const { return mFields.job; }
	void setJob(const QString &job);
	QString getPictureUri() const { return mFields.pictureUri; }
	void setPictureUri(const QString &uri);
	void onPictureUriChanged(const QString &uri);
	bool getStarred() const { return mStarred; }
	// Asks the contact; the flag changes when the contact reports it back.
	void setStarred(bool starred) {
		wireRequests();
		emit lSetStarred(starred);
	}
	void onStarredChanged(bool starred);

	// Maps {"label", "address"}, made when asked.
	QVariantList getPhoneNumbers() const { return FriendEntry::toVariantList(mFields.phoneNumbers); }
	QVariantList getAddresses() const { return FriendEntry::toVariantList(mFields.addresses); }
	// Phone numbers that are not the user part of a SIP address, then the SIP addresses.
	QVariantList getAllAddresses() const { return FriendEntry::toVariantList(allEntries()); }
	FriendEntries allEntries() const;
	// Whether one of allAddresses is `address`.
	bool showsAddress(const QString &address) const;
	QVariant getAddressAt(int index) const;
	QVariant getPhoneNumberAt(int index) const;
	void resetAddresses(const FriendEntries &addresses);
	void resetPhoneNumbers(const FriendEntries &phoneNumbers);
	QString getDefaultAddress() const { return mFields.defaultAddress; }
	void setDefaultAddress(const QString &address);
	QString getDefaultFullAddress() const { return mFields.defaultFullAddress; }
	void setDefaultFullAddress(const QString &address);
	QVariantList getDevices() const { return mDevices; }
	void setDevices(const QVariantList &devices,
	                VantropeEnums::SecurityLevel atDefaultAddress = VantropeEnums::SecurityLevel::None);
	VantropeEnums::SecurityLevel getAddressSecurityLevel() const { return mAddressSecurityLevel; }
	int getVerifiedDeviceCount() const { return mVerifiedDeviceCount; }
	void setVerifiedDeviceCount(int count);
	void updateVerifiedDeviceCount();

	VantropeEnums::Presence getPresence() const { return mPresence; }
	QString getPresenceNote() const { return mPresenceNote; }
	void setPresence(VantropeEnums::Presence presence, const QString &presenceNote);
	void setPresenceValue(VantropeEnums::Presence presence) { setPresence(presence, mPresenceNote); }
	void setPresenceNote(const QString &note) { setPresence(mPresence, note); }
	QUrl getPresenceIcon() const;
	QColor getPresenceColor() const;
	QString getPresenceStatus() const;

	bool getIsSaved() const { return mIsSaved; }
	void setIsSaved(bool isSaved);
	bool getIsStored() const { return mIsStored; }
	void setIsStored(bool isStored);
	bool getReadOnly() const { return mIsLdap || mIsCardDAV; }
	bool getIsLdap() const { return mIsLdap; }
	bool getIsAppFriend() const { return mIsAppFriend; }
	bool getIsCardDAV() const { return mIsCardDAV; }
	std::shared_ptr<FriendModel> getModel() const { return mFriendModel; }
	std::shared_ptr<FriendModel> getFriendModel() const { return mFriendModel; }

	// The contact's vCard as the library writes it, read in the SIP thread with a bounded wait: a
	// copy kept in every record was most of a record's text. Empty without contact or answer.
	Q_INVOKABLE QString getVCard() const;
	Q_INVOKABLE void appendPhoneNumber(const QString &label, const QString &number);
	Q_INVOKABLE void removePhoneNumber(int index);
	Q_INVOKABLE void setPhoneNumberAt(int index, const QString &label, const QString &phoneNumber);
	Q_INVOKABLE void appendAddress(const QString &addr);
	Q_INVOKABLE void removeAddress(int index);
	Q_INVOKABLE void setAddressAt(int index, QString label, const QString &address);
	Q_INVOKABLE VantropeEnums::SecurityLevel getSecurityLevelForAddress(const QString &address) const;
	Q_INVOKABLE void remove();
	Q_INVOKABLE void save();
	Q_INVOKABLE void undo();

	// What the bridge's jobs hand over, in this thread.
	// The contact was deleted.
	void onRemoved();
	// A save written into the model.
	void finishSave();
	// The contact found or made for a save without model, which `fields` are then written into.
	void takeContact(const FriendFields &fields, const std::shared_ptr<FriendModel> &model,
	                 const std::shared_ptr<vantrope::Friend> &contact, bool found);
	// The end of a save without model: the contact was `found` in the user's list, or made and `added`
	// to an address book (or not).
	void finishSaveWithoutModel(const QString &fullName, bool added, bool found);
	// appendAddress's address, in full and URI-only form; both empty when it could not be read.
	void addInterpretedAddress(const QString &full, const QString &uri);
	// setAddressAt's user name, interpreted.
	void replaceAddressAt(int index, const QString &label, const QString &uri);

signals:
	void friendUpdated();
	void givenNameChanged(const QString &name);
	void familyNameChanged(const QString &name);
	void fullNameChanged(const QString &name);
	void starredChanged();
	void phoneNumberChanged();
	void addressChanged();
	void organizationChanged();
	void jobChanged();
	void pictureUriChanged();
	void saved();
	void isSavedChanged(bool isSaved);
	void isStoredChanged();
	void removed(FriendCore *contact);
	void defaultAddressChanged();
	void defaultFullAddressChanged();
	void allAddressesChanged();
	void devicesChanged();
	void verifiedDevicesChanged();
	void lSetStarred(bool starred);
	void presenceChanged();

private:
	// Stores `value` in `field` as the user typed it; true when it changed.
	bool setText(QString &field, const QString &value);
	void markEdited() { setIsSaved(false); }
	// allAddresses follows the addresses and numbers; a snapshot relays nothing.
	void relayAllAddresses() {
		if (!mIsSnapshot) emit allAddressesChanged();
	}
	// Save of a record without model: the found or new contact, in the SIP thread (FriendCoreSave.cpp).
	void saveWithoutModel(const FriendFields &fields);
	// The model tells the record of its changes, through the bridge.
	void followModel();
	// The requests QML sends (lSetStarred) reach the model; wired once a view or a setter asks.
	void wireRequests();
	// After a save: the core model tells everyone of the contact's update.
	void announceSaved();
	// GUI thread: the road to the core model, made when an edit or a save first needs it.
	QSharedPointer<CoreConnection> coreConnection();
	// GUI thread: the road to the record's model, made when a request first needs it.
	QSharedPointer<FriendConnection> friendConnection();
	// The half that carries a request, made for it: the bridge holds nothing but the record's weak
	// hold, and a record of a long list keeps no more than it needs.
	std::shared_ptr<FriendCoreBridge> bridge() const;
	void dropModel();

	FriendFields mFields;
	QString mSortName;
	VantropeEnums::Presence mPresence = VantropeEnums::Presence::Undefined;
	QString mPresenceNote;
	bool mStarred = false;
	QVariantList mDevices;
	VantropeEnums::SecurityLevel mAddressSecurityLevel = VantropeEnums::SecurityLevel::None;
	int mVerifiedDeviceCount = 0;
	bool mIsSaved = false;
	bool mIsStored = false;
	bool mIsLdap = false;
	bool mIsCardDAV = false;
	bool mIsAppFriend = false;
	bool mIsSnapshot = false;
	bool mHeldByView = false;
	bool mListed = false;
	bool mRequestsWired = false;
	std::shared_ptr<FriendModel> mFriendModel;
	// Set by setSelf: what a save that adds a blank record to an address book wires anew.
	QWeakPointer<FriendCore> mSelf;
	QSharedPointer<FriendConnection> mFriendModelConnection;
	QSharedPointer<CoreConnection> mCoreModelConnection;

	DECLARE_ABSTRACT_OBJECT
};
