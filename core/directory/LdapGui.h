#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/directory/LdapCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for an LDAP directory configuration. Made by QML
// without arguments, it starts a new configuration, registered by its first save.
class LdapGui : public QObject, public AbstractObject {
	Q_OBJECT
	// Null for a new configuration until the SIP thread has made it, and for good when the SIP core
	// had not started.
	Q_PROPERTY(LdapCore *core READ getCore NOTIFY coreChanged)
public:
	explicit LdapGui(QObject *parent = nullptr);
	explicit LdapGui(QSharedPointer<LdapCore> core);
	~LdapGui() override;
	LdapCore *getCore() const { return mCore.get(); }

signals:
	void coreChanged();

private:
	QSharedPointer<LdapCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
