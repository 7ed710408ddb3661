#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/directory/LdapCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for an LDAP directory configuration. Made by QML
// without arguments, it starts a new configuration, registered by its first save.
class LdapGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(LdapCore *core READ getCore CONSTANT)
public:
	explicit LdapGui(QObject *parent = nullptr);
	explicit LdapGui(QSharedPointer<LdapCore> core);
	~LdapGui() override;
	LdapCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<LdapCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
