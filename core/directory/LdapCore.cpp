/*
 * Keeps a GUI-thread copy of one LDAP configuration in step with its model in the SIP thread. The
 * object is built in the SIP thread, where the constructor reads the first values straight from
 * the model, then it is wired by setSelf() and handed to the GUI thread. From then on a connection
 * setting goes out as a request signal, and its member changes only when the model reports the
 * value back. The enabled flag changes here at once and reaches the model only through save().
 */
#include "core/directory/LdapCore.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/directory/LdapCoreBridge.h"
#include "model/directory/LdapModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(LdapCore)

QSharedPointer<LdapCore> LdapCore::create(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	if (!LdapModel::canBuild(directory)) {
		qCWarning(lcDirectory) << "[LdapCore] No LDAP configuration can be made before the SIP core has started";
		return nullptr;
	}
	// The last reference may go in another thread, while the destructor checks for the main
	// thread: hence this deleter instead of a plain delete.
	QSharedPointer<LdapCore> core(new LdapCore(directory), &ThreadSanitizer::deleteLater);
	// Needs the finished shared pointer, so the constructor cannot do it.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

LdapCore::LdapCore(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mModel = makeQObject_ptr<LdapModel>(directory);
// Written to the members without a signal: nobody can be connected yet.
#define LDAP_CORE_READ(Type, name, Name) m##Name = mModel->get##Name();
	LDAP_CONNECTION_FIELDS(LDAP_CORE_READ)
#undef LDAP_CORE_READ
	mEnabled = mModel->getEnabled();
}

LdapCore::~LdapCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (mConnection) mConnection->invalidate();
	mConnection.reset();
	mModel.reset();
}

void LdapCore::setSelf(QSharedPointer<LdapCore> me) {
	mConnection = SafeConnection<LdapCore, LdapModel>::create(me, mModel);
	// The bridge gets a weak reference only: a strong one would keep the connection alive after
	// the destructor resets its own.
	mBridge = makeBridge<LdapCoreBridge>(mConnection.toWeakRef());
// For each setting, the request signal posts the value to the model, and the model's change signal
// comes back through the bridge to the matching take method. Taking a value never emits the
// request, so a report does not bounce back to the model.
#define LDAP_CORE_WIRE(Type, name, Name)                                                                               \
	mConnection->connectCoreSignal(&LdapCore::set##Name, [this](Type value) {                                          \
		mConnection->postToModel([value](LdapModel &model) { model.set##Name(value); });                               \
	});                                                                                                                \
	mConnection->connectModelSignal(&LdapModel::name##Changed,                                                         \
	                                onBridge(mBridge, [](LdapCoreBridge &bridge, Type value) {                         \
		                                bridge.onSettingChanged(&LdapCore::take##Name, value);                         \
	                                }));
	LDAP_CONNECTION_FIELDS(LDAP_CORE_WIRE)
#undef LDAP_CORE_WIRE
	mConnection->connectModelSignal(&LdapModel::saved, onBridge(mBridge, &LdapCoreBridge::onConfigChanged));
	mConnection->connectModelSignal(&LdapModel::removed, onBridge(mBridge, &LdapCoreBridge::onConfigChanged));
}

template <class T> void LdapCore::update(T LdapCore::*member, const T &value, void (LdapCore::*changed)()) {
	// An unchanged value stops here, so QML bindings are not evaluated again for nothing.
	if (this->*member == value) return;
	this->*member = value;
	emit(this->*changed)();
}

#define LDAP_CORE_TAKE(Type, name, Name)                                                                               \
	void LdapCore::take##Name(const Type &value) {                                                                     \
		update(&LdapCore::m##Name, value, &LdapCore::name##Changed);                                                   \
	}
LDAP_CONNECTION_FIELDS(LDAP_CORE_TAKE)
#undef LDAP_CORE_TAKE

void LdapCore::setEnabled(bool enabled) {
	if (mEnabled == enabled) return;
	mEnabled = enabled;
	emit enabledChanged();
	// A real change makes the last save stale: with saved true, going from false to true clears
	// it, while setting true again returns above and leaves it.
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

void LdapCore::save() {
	// `enabled` belongs to this thread: it travels with the request.
	toBridge(mConnection, mBridge,
	         [model = mModel, enabled = mEnabled](LdapCoreBridge &bridge) { bridge.save(model, enabled); });
}

void LdapCore::remove() {
	toBridge(mConnection, mBridge, [model = mModel](LdapCoreBridge &bridge) { bridge.remove(model); });
}

// Only the enabled flag has a local value to give up. It returns through setEnabled(), so a value
// that differs also clears saved.
void LdapCore::undo() {
	if (!mModel) return;
	toBridge(mConnection, mBridge, [model = mModel](LdapCoreBridge &bridge) { bridge.writeFromModel(model); });
}
