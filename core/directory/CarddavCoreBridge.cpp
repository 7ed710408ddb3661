/*
 * Carries an address book's calls across the two threads. save and remove run in the SIP thread
 * and act on the model passed in, while the model's signals enter through onSaved and
 * onSyncStarted and are forwarded to the book with toCore.
 */
#include "core/directory/CarddavCoreBridge.h"

#include "base/thread/Thread.h"
#include "core/directory/CarddavCore.h"
#include "model/directory/CarddavModel.h"

// Its lines are the address book's: they keep its name.
QString CarddavCoreBridge::getClassName() const {
	return QStringLiteral("CarddavCore");
}

CarddavCoreBridge::CarddavCoreBridge(Road road) : Bridge(std::move(road)) {}

void CarddavCoreBridge::save(CarddavModel &model, const Settings &settings) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	model.save(settings.displayName, settings.uri, settings.username, settings.password, settings.realm,
	           settings.storeNewFriendsInIt);
}

void CarddavCoreBridge::remove(CarddavModel &model) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	model.remove();
}

void CarddavCoreBridge::onSaved(bool success, const QString &message) {
	// The message is captured by value, since the reference may no longer be valid when the job
	// runs.
	toCore([success, message](CarddavCore &book) { book.onSaved(success, message); });
}

void CarddavCoreBridge::onSyncStarted() {
	toCore([](CarddavCore &book) { emit book.syncStarted(); });
}
