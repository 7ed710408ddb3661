#include "core/directory/LdapCore.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/setting/SettingsCore.h"
#include "model/directory/LdapModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(LdapCore)

QSharedPointer<LdapCore> LdapCore::create(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	QSharedPointer<LdapCore> core(new LdapCore(directory), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

LdapCore::LdapCore(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mModel = makeQObject_ptr<LdapModel>(directory);
#define LDAP_CORE_READ(Type, name, Name) m##Name = mModel->get##Name();
	LDAP_CONNECTION_FIELDS(LDAP_CORE_READ)
#undef LDAP_CORE_READ
	mEnabled = mModel->getEnabled();
}

LdapCore::~LdapCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	mConnection.reset();
	mModel.reset();
}

namespace {
void announceConfigChanged() {
	if (auto settings = SettingsCore::getCurrent()) emit settings->ldapConfigChanged();
}
} // namespace

void LdapCore::setSelf(QSharedPointer<LdapCore> me) {
	mConnection = SafeConnection<LdapCore, LdapModel>::create(me, mModel);
#define LDAP_CORE_WIRE(Type, name, Name)                                                                               \
	mConnection->connectCoreSignal(&LdapCore::set##Name, [this](Type value) {                                          \
		mConnection->postToModel([this, value]() { mModel->set##Name(value); });                                       \
	});                                                                                                                \
	mConnection->connectModelSignal(&LdapModel::name##Changed, [this](Type value) {                                    \
		mConnection->postToCore([this, value]() { update(&LdapCore::m##Name, value, &LdapCore::name##Changed); });     \
	});
	LDAP_CONNECTION_FIELDS(LDAP_CORE_WIRE)
#undef LDAP_CORE_WIRE
	mConnection->connectModelSignal(&LdapModel::saved,
	                                [this]() { mConnection->postToCore([]() { announceConfigChanged(); }); });
	mConnection->connectModelSignal(&LdapModel::removed,
	                                [this]() { mConnection->postToCore([]() { announceConfigChanged(); }); });
}

template <class T> void LdapCore::update(T LdapCore::*member, const T &value, void (LdapCore::*changed)()) {
	if (this->*member == value) return;
	this->*member = value;
	emit(this->*changed)();
}

void LdapCore::setEnabled(bool enabled) {
	if (mEnabled == enabled) return;
	mEnabled = enabled;
	emit enabledChanged();
	setSaved(false);
}

void LdapCore::setSaved(bool saved) {
	if (mSaved == saved) return;
	mSaved = saved;
	emit savedChanged();
}

bool LdapCore::isValid() const {
	return !mServerUrl.isEmpty() && !mBaseObject.isEmpty();
}

void LdapCore::writeFromModel(const std::shared_ptr<LdapModel> &model) {
	Thread::checkSipThread(getClassName() + Q_FUNC_INFO);
	const bool enabled = model->getEnabled();
	mConnection->postToCore([this, enabled]() { setEnabled(enabled); });
}

void LdapCore::save() {
	// `enabled` belongs to this thread: it travels with the request.
	const bool enabled = mEnabled;
	mConnection->postToModel([this, enabled]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		mModel->setEnabled(enabled);
		mModel->save();
		mConnection->postToCore([this]() { setSaved(true); });
	});
}

void LdapCore::remove() {
	mConnection->postToModel([this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		mModel->remove();
	});
}

void LdapCore::undo() {
	if (!mModel) return;
	mConnection->postToModel([this]() { writeFromModel(mModel); });
}
