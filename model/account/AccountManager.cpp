#include "model/account/AccountManager.h"

#include "app/thread/Thread.h"
#include "model/account/AccountModel.h"

DEFINE_ABSTRACT_OBJECT(AccountManager)

AccountManager::AccountManager(QObject *parent) : QObject(parent) {
	Thread::checkSipThread(getClassName());
}

AccountManager::~AccountManager() {
	Thread::checkSipThread(QStringLiteral("~") + getClassName());
}
