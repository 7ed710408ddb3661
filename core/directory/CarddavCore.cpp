/*
 * Holds one address book's editable settings and passes them between QML and the model. An object
 * is built in the SIP thread, filled from its friend list, joined to its bridge and only then
 * moved to the GUI thread, where it is edited and destroyed. Save and remove travel to the model
 * through the bridge; results come back the same way and end as signals here.
 */
#include "core/directory/CarddavCore.h"

#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/directory/CarddavCoreBridge.h"
#include "core/setting/SettingsCore.h"
#include "model/directory/CarddavModel.h"
#include "vantrope/FriendList.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CarddavCore)

QSharedPointer<CarddavCore> CarddavCore::create(const std::shared_ptr<vantrope::FriendList> &friendList) {
	QSharedPointer<CarddavCore> core(new CarddavCore(friendList), &ThreadSanitizer::deleteLater);
	// The connection needs the shared pointer, which does not exist yet inside the constructor.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

CarddavCore::CarddavCore(const std::shared_ptr<vantrope::FriendList> &friendList) {
	// Shared pointers decide the lifetime, so the QML engine must not collect the object.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Deleted in the SIP thread, where its list and listener live.
	mModel = makeQObject_ptr<CarddavModel>(friendList);
	// Without a list the name and address stay empty, so isValid is false until both are filled
	// in.
	if (friendList) {
		mDisplayName = StringConversion::cppStringToQString(friendList->getDisplayName());
		mUri = StringConversion::cppStringToQString(friendList->getUri());
	}
	mStoreNewFriendsInIt = mModel->storeNewFriendsInIt();
}

CarddavCore::~CarddavCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Invalidated before it is released, and before the model it joins is let go.
	if (mConnection) mConnection->invalidate();
	mConnection.reset();
	mModel.reset();
}

void CarddavCore::setSelf(QSharedPointer<CarddavCore> me) {
	mConnection = SafeConnection<CarddavCore, CarddavModel>::create(me, mModel);
	mBridge = makeBridge<CarddavCoreBridge>(mConnection.toWeakRef());
	mConnection->connectModelSignal(&CarddavModel::saved, onBridge(mBridge, &CarddavCoreBridge::onSaved));
	mConnection->connectModelSignal(&CarddavModel::syncStarted, onBridge(mBridge, &CarddavCoreBridge::onSyncStarted));
}

void CarddavCore::onSaved(bool success, const QString &message) {
	// The settings hear of successes only, while saved reports both outcomes.
	if (success)
		if (auto settings = SettingsCore::getCurrent()) emit settings->cardDAVAddressBookSynchronized();
	emit saved(success, message);
}

bool CarddavCore::isValid() const {
	return !mDisplayName.isEmpty() && !mUri.isEmpty();
}

void CarddavCore::save() {
	if (!mUri.startsWith("http://") && !mUri.startsWith("https://")) setUri("https://" + mUri);
	const CarddavCoreBridge::Settings settings{
	    StringConversion::qStringToCppString(mDisplayName), StringConversion::qStringToCppString(mUri),
	    StringConversion::qStringToCppString(mUsername),    StringConversion::qStringToCppString(mPassword),
	    StringConversion::qStringToCppString(mRealm),       mStoreNewFriendsInIt};
	// The job holds the model by shared pointer and the settings by value, so it depends on
	// neither this object's life nor its later edits.
	toBridge(mConnection, mBridge,
	         [model = mModel, settings](CarddavCoreBridge &bridge) { bridge.save(*model, settings); });
}

void CarddavCore::remove() {
	toBridge(mConnection, mBridge, [model = mModel](CarddavCoreBridge &bridge) { bridge.remove(*model); });
}
