#pragma once

#include "app/abstract/AbstractObject.h"

#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope

// One contact of the SIP library, in the SIP thread. A stand-in until the
// contacts come: the library's contacts have no events yet, so a name set
// through setFullName is announced here, to every model of that contact.
class FriendModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	FriendModel(std::shared_ptr<vantrope::Friend> contact, const QString &address = {});
	~FriendModel() override;

	std::shared_ptr<vantrope::Friend> getFriend() const { return mFriend; }
	QString getFullName() const;
	std::list<std::shared_ptr<const vantrope::Address>> getAddresses() const;
	void setFullName(const QString &name);

signals:
	void fullNameChanged(const QString &name);

private:
	std::shared_ptr<vantrope::Friend> mFriend;
	QString mAddress;

	DECLARE_ABSTRACT_OBJECT
};
