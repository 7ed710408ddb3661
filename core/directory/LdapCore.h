#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/directory/LdapFields.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class LdapCoreBridge;
class LdapModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class RemoteContactDirectory;
}

// One LDAP directory configuration as QML sees it, in the GUI thread. The
// connection settings are written straight through: writing one asks the
// model, and the property changes when the model reports the value back.
// Only `enabled` is held here until save(); `saved` tells whether a save has
// completed since the last change of `enabled`.
class LdapCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
	Q_PROPERTY(bool saved READ getSaved WRITE setSaved NOTIFY savedChanged)
#define LDAP_CORE_PROPERTY(Type, name, Name) Q_PROPERTY(Type name READ get##Name WRITE set##Name NOTIFY name##Changed)
	LDAP_CONNECTION_FIELDS(LDAP_CORE_PROPERTY)
#undef LDAP_CORE_PROPERTY

public:
	// SIP thread: a null directory starts a new configuration; null when the SIP core, which
	// makes it, does not exist yet.
	static QSharedPointer<LdapCore> create(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory);
	explicit LdapCore(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory);
	~LdapCore() override;
	void setSelf(QSharedPointer<LdapCore> me);

	// A server address and a search base are given.
	Q_INVOKABLE bool isValid() const;
	Q_INVOKABLE void save();
	Q_INVOKABLE void remove();
	// Restores the enabled flag the model holds.
	Q_INVOKABLE void undo();

	bool getEnabled() const {
		return mEnabled;
	}
	void setEnabled(bool enabled);
	bool getSaved() const {
		return mSaved;
	}
	void setSaved(bool saved);
#define LDAP_CORE_GETTER(Type, name, Name)                                                                             \
	Type get##Name() const {                                                                                           \
		return m##Name;                                                                                                \
	}
	LDAP_CONNECTION_FIELDS(LDAP_CORE_GETTER)
#undef LDAP_CORE_GETTER

	// What the bridge's jobs hand over, in this thread: each connection setting as the model reports it.
#define LDAP_CORE_TAKE(Type, name, Name) void take##Name(const Type &value);
	LDAP_CONNECTION_FIELDS(LDAP_CORE_TAKE)
#undef LDAP_CORE_TAKE

signals:
	// The request of each connection setting, then its change.
#define LDAP_CORE_SIGNALS(Type, name, Name)                                                                            \
	void set##Name(Type data);                                                                                         \
	void name##Changed();
	LDAP_CONNECTION_FIELDS(LDAP_CORE_SIGNALS)
#undef LDAP_CORE_SIGNALS
	void enabledChanged();
	void savedChanged();

private:
	// GUI thread: what the model reported.
	template <class T> void update(T LdapCore::*member, const T &value, void (LdapCore::*changed)());

#define LDAP_CORE_MEMBER(Type, name, Name) Type m##Name{};
	LDAP_CONNECTION_FIELDS(LDAP_CORE_MEMBER)
#undef LDAP_CORE_MEMBER
	bool mEnabled = false;
	bool mSaved = false;
	std::shared_ptr<LdapModel> mModel;
	QSharedPointer<SafeConnection<LdapCore, LdapModel>> mConnection;
	std::shared_ptr<LdapCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
