#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/listener/Listener.h"
#include "vantrope/Enums.h"
#include "vantrope/Friend.h"

#include <QObject>
#include <QString>
#include <functional>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class FriendPhoneNumber;
class FriendDevice;
class Vcard;
} // namespace vantrope

// One contact of the SIP library, in the SIP thread: its names and card fields,
// addresses, phone numbers, picture and starred flag, its presence, and the
// core model's contact notifications that concern it. Every call is SIP thread.
class FriendModel : public Listener<vantrope::Friend, vantrope::FriendListener>,
                    public vantrope::FriendListener,
                    public AbstractObject {
	Q_OBJECT
public:
	using Addresses = std::list<std::shared_ptr<const vantrope::Address>>;
	using PhoneNumbers = std::list<std::shared_ptr<vantrope::FriendPhoneNumber>>;

	// What changed, for the contact record that follows this model.
	enum class Change {
		Updated,
		Removed,
		Presence,
		PictureUri,
		Starred,
		GivenName,
		FamilyName,
		Organization,
		FullName,
		Job,
		Addresses,
		DefaultAddress,
		PhoneNumbers,
		// The devices seen in calls with the contact (no signal: only its record reads them).
		Devices,
	};
	// Called in the SIP thread after each change's signal. A record follows its model through this one
	// hook rather than a signal link per change: a list of thousands holds as many models.
	using Follower = std::function<void(Change)>;

	FriendModel(std::shared_ptr<vantrope::Friend> contact, const QString &address = {});
	~FriendModel() override;

	void setFollower(Follower follower) { mFollower = std::move(follower); }
	// Emits the change's signal with the values the model now holds, then tells the follower.
	void announce(Change change);

	// Registers `listener` (an aliasing pointer to this model) with the contact.
	void setListener(std::shared_ptr<vantrope::FriendListener> listener) { setSelf(std::move(listener)); }

	std::shared_ptr<vantrope::Friend> getFriend() const { return mMonitor; }
	// Whether `contact` is the contact followed; a removed contact's model follows none.
	bool follows(const vantrope::Friend *contact) const { return contact && mMonitor.get() == contact; }
	Addresses getAddresses() const;
	QString getDefaultAddress() const;
	QString getDefaultFullAddress() const;
	PhoneNumbers getPhoneNumbers() const;
	std::list<std::shared_ptr<vantrope::FriendDevice>> getDevices() const;
	bool getStarred() const;
	vantrope::SecurityLevel getSecurityLevel() const;
	vantrope::SecurityLevel getSecurityLevelForAddress(const std::shared_ptr<const vantrope::Address> &address) const;
	QString getGivenName() const;
	QString getFamilyName() const;
	QString getOrganization() const;
	QString getJobTitle() const;
	QString getPictureUri() const;
	QString getName() const;
	// The stored full name, else given name, a blank and family name.
	QString getFullName() const;
	QString getVCardAsString() const;
	static VantropeEnums::Presence getPresence(const std::shared_ptr<vantrope::Friend> &contact);
	static QString getPresenceNote(const std::shared_ptr<vantrope::Friend> &contact);
	// The same object, or another one holding this contact's default address.
	bool isThisFriend(const std::shared_ptr<vantrope::Friend> &contact) const;

	void setAddresses(const std::list<std::shared_ptr<vantrope::Address>> &addresses);
	void setAddress(const std::shared_ptr<const vantrope::Address> &address);
	void setPhoneNumbers(const PhoneNumbers &phoneNumbers);
	void appendAddress(const std::shared_ptr<const vantrope::Address> &address);
	void appendAddresses(const std::list<std::shared_ptr<vantrope::Address>> &addresses);
	void removeAddress(const std::shared_ptr<const vantrope::Address> &address);
	void clearAddresses();
	void appendPhoneNumber(const std::shared_ptr<vantrope::FriendPhoneNumber> &phoneNumber);
	void appendPhoneNumbers(const PhoneNumbers &phoneNumbers);
	void removePhoneNumber(const QString &number);
	void clearPhoneNumbers();
	void setGivenName(const QString &name);
	void setFamilyName(const QString &name);
	void setOrganization(const QString &orga);
	void setJobTitle(const QString &job);
	void setName(const QString &name);
	void setFullName(const QString &name);
	void setStarred(bool starred);
	void setPictureUri(const QString &uri);
	// Deletes the contact (out of the list of new contacts with a synchronisation first) and tells everyone.
	void remove();

	void onPresenceReceived(const std::shared_ptr<vantrope::Friend> &contact) override;
	void onFriendUpdated(const std::shared_ptr<vantrope::Friend> &contact);
	void onFriendRemoved(const std::shared_ptr<vantrope::Friend> &contact);

signals:
	void pictureUriChanged(QString uri);
	void starredChanged(bool starred);
	void addressesChanged();
	void defaultAddressChanged();
	void phoneNumbersChanged();
	void fullNameChanged(const QString &name);
	void givenNameChanged(const QString &name);
	void familyNameChanged(const QString &name);
	void organizationChanged(const QString &orga);
	void jobChanged(const QString &job);
	void presenceReceived(VantropeEnums::Presence presence, QString presenceNote);
	void updated();
	void removed();

private:
	// The contact's card, created from its name when missing; null without contact.
	std::shared_ptr<vantrope::Vcard> vcard(const QString *name = nullptr) const;
	void addressesChangedHere();
	void defaultAddressChangedHere();
	void applyDefaultAddressRule();
	void applyFullNameRule();

	QString mFullName;
	Follower mFollower;

	DECLARE_ABSTRACT_OBJECT
};
