#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/directory/LdapFields.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class LdapParams;
class RemoteContactDirectory;
} // namespace vantrope

// One LDAP directory configuration in the SIP thread: reads and writes each
// setting on the directory or on its parameters, whichever holds it, registers
// the directory with the core on save and takes it out on remove.
class LdapModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// A null directory builds a new configuration, not yet registered.
	explicit LdapModel(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory);
	~LdapModel() override;
	// A new configuration is built by the SIP core: none can be before it exists.
	static bool canBuild(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory);

#define LDAP_MODEL_ACCESSORS(Type, name, Name)                                                                         \
	Type get##Name() const;                                                                                            \
	void set##Name(const Type &value);
	LDAP_CONNECTION_FIELDS(LDAP_MODEL_ACCESSORS)
#undef LDAP_MODEL_ACCESSORS
	bool getEnabled() const;
	void setEnabled(const bool &enabled);

	// Registers the configuration anew with the core and drops the cached LDAP results.
	void save();
	void remove();

	std::shared_ptr<vantrope::RemoteContactDirectory> getDirectory() const {
		return mDirectory;
	}

signals:
	void enabledChanged(bool enabled);
#define LDAP_MODEL_SIGNAL(Type, name, Name) void name##Changed(Type name);
	LDAP_CONNECTION_FIELDS(LDAP_MODEL_SIGNAL)
#undef LDAP_MODEL_SIGNAL
	void saved();
	void removed();

private:
	// Writes one setting into the library object that holds it.
#define LDAP_MODEL_WRITER(Type, name, Name) void write##Name(const Type &value);
	LDAP_CONNECTION_FIELDS(LDAP_MODEL_WRITER)
#undef LDAP_MODEL_WRITER
	// Writes and announces `value` only when it differs from what `get` reads.
	template <class T>
	void change(const T &value, T (LdapModel::*get)() const, void (LdapModel::*write)(const T &),
	            void (LdapModel::*changed)(T));

	std::shared_ptr<vantrope::RemoteContactDirectory> mDirectory;
	std::shared_ptr<vantrope::LdapParams> mParams;

	DECLARE_ABSTRACT_OBJECT
};
