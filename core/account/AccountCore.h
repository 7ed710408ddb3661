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

signals:
	void registrationStateChanged();

private:
	VantropeEnums::RegistrationState mRegistrationState = VantropeEnums::RegistrationState::None;
};
