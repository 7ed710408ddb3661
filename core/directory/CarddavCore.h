#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CarddavCoreBridge;
class CarddavModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class FriendList;
}

// The settings of one CardDAV address book for QML, in the GUI thread. QML
// edits them here; save hands a copy to the model, whose synchronisation
// comes back as syncStarted and saved. The credentials are write-only: they
// are never read back from the library.
class CarddavCore : public QObject, public AbstractObject {
	Q_OBJECT
#define CARDDAV_FIELDS(X)                                                                                              \
	X(QString, displayName, DisplayName)                                                                               \
	X(QString, uri, Uri)                                                                                               \
	X(QString, username, Username)                                                                                     \
	X(QString, password, Password)                                                                                     \
	X(QString, realm, Realm)                                                                                           \
	X(bool, storeNewFriendsInIt, StoreNewFriendsInIt)
#define CARDDAV_PROPERTY(Type, name, Name) Q_PROPERTY(Type name READ get##Name WRITE set##Name NOTIFY name##Changed)
	CARDDAV_FIELDS(CARDDAV_PROPERTY)
#undef CARDDAV_PROPERTY

public:
	// SIP thread: an empty list starts a new address book.
	static QSharedPointer<CarddavCore> create(const std::shared_ptr<vantrope::FriendList> &friendList);
	explicit CarddavCore(const std::shared_ptr<vantrope::FriendList> &friendList);
	~CarddavCore() override;
	void setSelf(QSharedPointer<CarddavCore> me);

	// A display name and an address are given.
	Q_INVOKABLE bool isValid() const;
	// Writes the address book into the library and synchronises it.
	Q_INVOKABLE void save();
	Q_INVOKABLE void remove();

#define CARDDAV_ACCESSORS(Type, name, Name)                                                                            \
	Type get##Name() const {                                                                                           \
		return m##Name;                                                                                                \
	}                                                                                                                  \
	void set##Name(const Type &value) {                                                                                \
		if (m##Name == value) return;                                                                                  \
		m##Name = value;                                                                                               \
		emit name##Changed();                                                                                          \
	}
	CARDDAV_FIELDS(CARDDAV_ACCESSORS)
#undef CARDDAV_ACCESSORS

	// What the bridge's jobs hand over, in this thread: the end of a synchronisation.
	void onSaved(bool success, const QString &message);

signals:
#define CARDDAV_SIGNAL(Type, name, Name) void name##Changed();
	CARDDAV_FIELDS(CARDDAV_SIGNAL)
#undef CARDDAV_SIGNAL
	void saved(bool success, QString message);
	void syncStarted();

private:
#define CARDDAV_MEMBER(Type, name, Name) Type m##Name{};
	CARDDAV_FIELDS(CARDDAV_MEMBER)
#undef CARDDAV_MEMBER
	std::shared_ptr<CarddavModel> mModel;
	QSharedPointer<SafeConnection<CarddavCore, CarddavModel>> mConnection;
	std::shared_ptr<CarddavCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
