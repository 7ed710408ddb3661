#pragma once

#include "app/enums/VantropeEnums.h"

#include <QObject>

// An account for QML.
class AccountCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(
	    VantropeEnums::RegistrationState registrationState READ getRegistrationState NOTIFY registrationStateChanged)
public:
	using QObject::QObject;
	VantropeEnums::RegistrationState getRegistrationState() const { return mRegistrationState; }
	VantropeEnums::Presence getPresence() const { return mPresence; }
	int getUnreadCallNotifications() const { return mUnreadCallNotifications; }

signals:
	void registrationStateChanged();
	// Requests to the account model.
	void lSetPresence(VantropeEnums::Presence presence, bool userInitiated, bool resetToAutomatic);
	void lResetMissedCalls();
	void lResetUnreadMessages();

protected:
	VantropeEnums::RegistrationState mRegistrationState = VantropeEnums::RegistrationState::None;
	VantropeEnums::Presence mPresence = VantropeEnums::Presence::Undefined;
	int mUnreadCallNotifications = 0;
};
