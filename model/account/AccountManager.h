#pragma once

#include "app/abstract/AbstractObject.h"
#include "vantrope/Enums.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class AccountModel;

// The SIP-thread worker of one request: a sign-in with a SIP account
// (AccountManager.cpp), or one account creation or linking on the provider's
// account-manager service (AccountManagerRegistration.cpp). Created per request
// by its page, which deletes it when the request ends.
class AccountManager : public QObject, public AbstractObject {
	Q_OBJECT
	DECLARE_ABSTRACT_OBJECT
public:
	explicit AccountManager(QObject *parent = nullptr);
	~AccountManager() override;

signals:
	void registrationStateChanged(vantrope::RegistrationState state, vantrope::Reason reason,
	                              QString message = QString());

private:
	std::shared_ptr<AccountModel> mAccountModel;

	// ---- Account creation and linking (AccountManagerRegistration.cpp) ----
	// Declarations of the creation and linking flow go between these two lines,
	// with their own access specifiers.

	// ---- End of account creation and linking ----
};
