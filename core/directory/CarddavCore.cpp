#include "core/directory/CarddavCore.h"

#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/setting/SettingsCore.h"
#include "model/directory/CarddavModel.h"
#include "vantrope/FriendList.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CarddavCore)

QSharedPointer<CarddavCore> CarddavCore::create(const std::shared_ptr<vantrope::FriendList> &friendList) {
	QSharedPointer<CarddavCore> core(new CarddavCore(friendList), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

CarddavCore::CarddavCore(const std::shared_ptr<vantrope::FriendList> &friendList) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Deleted in the SIP thread, where its list and listener live.
	mModel = makeQObject_ptr<CarddavModel>(friendList);
	if (friendList) {
		mDisplayName = StringConversion::cppStringToQString(friendList->getDisplayName());
		mUri = StringConversion::cppStringToQString(friendList->getUri());
	}
	mStoreNewFriendsInIt = mModel->storeNewFriendsInIt();
}

CarddavCore::~CarddavCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	mConnection.reset();
	mModel.reset();
}

void CarddavCore::setSelf(QSharedPointer<CarddavCore> me) {
	mConnection = SafeConnection<CarddavCore, CarddavModel>::create(me, mModel);
	mConnection->connectModelSignal(&CarddavModel::saved, [this](bool success, QString message) {
		mConnection->postToCore([this, success, message]() {
			if (success)
				if (auto settings = SettingsCore::getCurrent()) emit settings->cardDAVAddressBookSynchronized();
			emit saved(success, message);
		});
	});
	mConnection->connectModelSignal(&CarddavModel::syncStarted,
	                                [this]() { mConnection->postToCore([this]() { emit syncStarted(); }); });
}

bool CarddavCore::isValid() const {
	return !mDisplayName.isEmpty() && !mUri.isEmpty();
}

void CarddavCore::save() {
	if (!mUri.startsWith("http://") && !mUri.startsWith("https://")) setUri("https://" + mUri);
	// Copies: later edits do not reach a save already on its way.
	mConnection->postToModel([this, displayName = StringConversion::qStringToCppString(mDisplayName),
	                          uri = StringConversion::qStringToCppString(mUri),
	                          username = StringConversion::qStringToCppString(mUsername),
	                          password = StringConversion::qStringToCppString(mPassword),
	                          realm = StringConversion::qStringToCppString(mRealm), store = mStoreNewFriendsInIt]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		mModel->save(displayName, uri, username, password, realm, store);
	});
}

void CarddavCore::remove() {
	mConnection->postToModel([this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		mModel->remove();
	});
}
