/*
 * Runs the directory's save, remove and undo requests in the SIP thread and posts their results
 * back to the GUI-thread object. Nothing is kept here: the model and the flag come with each call.
 */
#include "core/directory/LdapCoreBridge.h"

#include "base/thread/Thread.h"
#include "core/directory/LdapCore.h"
#include "core/setting/SettingsCore.h"
#include "model/directory/LdapModel.h"

// Its lines are the directory's: they keep its name.
QString LdapCoreBridge::getClassName() const {
	return QStringLiteral("LdapCore");
}

LdapCoreBridge::LdapCoreBridge(Road road) : Bridge(std::move(road)) {}

void LdapCoreBridge::save(const std::shared_ptr<LdapModel> &model, bool enabled) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// The flag must be in the model before it saves, or the old one would be stored.
	model->setEnabled(enabled);
	model->save();
	toCore([](LdapCore &directory) { directory.setSaved(true); });
}

void LdapCoreBridge::remove(const std::shared_ptr<LdapModel> &model) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	model->remove();
}

void LdapCoreBridge::writeFromModel(const std::shared_ptr<LdapModel> &model) {
	Thread::checkSipThread(getClassName() + Q_FUNC_INFO);
	// Read here, in the model's thread; only the copied value crosses over.
	toCore([enabled = model->getEnabled()](LdapCore &directory) { directory.setEnabled(enabled); });
}

void LdapCoreBridge::onConfigChanged() {
	toCore([](LdapCore &) {
		// Looked up inside the job, thus in the GUI thread; without current settings nobody is
		// told.
		if (auto settings = SettingsCore::getCurrent()) emit settings->ldapConfigChanged();
	});
}
