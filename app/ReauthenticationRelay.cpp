/*
 * Asks the user for credentials when the core requests authentication, and returns the answer to
 * the core's side. connectCoreModel sets up the bridge and must run first, because answers and
 * repeated requests go through mBridge. promptReauthentication shows the QML prompt in the main
 * window, and the callback object carries the reply back to the bridge.
 */
#include "app/ReauthenticationRelay.h"

#include "app/App.h"
#include "app/ReauthenticationRelayBridge.h"
#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "model/core/CoreModel.h"
#include "tool/request/CallbackHelper.h"
#include "vantrope/Enums.h"

#include <QQuickWindow>

ReauthenticationRelay::ReauthenticationRelay(App &app) : mApp(app) {}

ReauthenticationRelay::~ReauthenticationRelay() = default;

void ReauthenticationRelay::connectCoreModel() {
	// The bridge gets a weak reference, so it does not keep the connection alive.
	const auto &connection = mApp.getCoreModelConnection();
	mBridge = makeBridge<ReauthenticationRelayBridge>(connection.toWeakRef());
	ReauthenticationRelayBridge::connectModel(mBridge, *connection);
}

void ReauthenticationRelay::promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
                                                   const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                                   vantrope::AuthMethod method, const QString &username,
                                                   const QString &domain) {
	QQuickWindow *window = mApp.getMainWindow();
	// Tested before the method, so a Bearer request without a window is also repeated; it then
	// ends at the HttpDigest test. The name and domain are not kept, as the repeated request
	// brings its own.
	if (!window) {
		// Asked again once there is a window to ask in: the accounts may have changed meanwhile.
		connect(
		    &mApp, &App::mainWindowChanged, this,
		    [this, core, authInfo, method]() {
			    toBridge(mApp.getCoreModelConnection(), mBridge,
			             [core, authInfo, method](ReauthenticationRelayBridge &bridge) {
				             bridge.onAuthenticationRequested(core, authInfo, method);
			             });
		    },
		    Qt::SingleShotConnection);
		return;
	}
	// Bearer requests are the OpenID Connect sign-in's.
	if (method != vantrope::AuthMethod::HttpDigest) return;
	qCInfo(lcApp).noquote() << mApp.log("Received HttpDigest");
	auto *callback = new CallbackHelper();
	// The lambda holds shared pointers to the core and the authentication data, keeping both alive
	// until the user answers. With the callback as context, the connection ends with it.
	connect(
	    callback, &CallbackHelper::cb, callback,
	    [this, core, authInfo](QVariant answer) {
		    toBridge(mApp.getCoreModelConnection(), mBridge,
		             [core, authInfo, answer](ReauthenticationRelayBridge &bridge) {
			             bridge.reauthenticate(core, authInfo, answer);
		             });
	    },
	    Qt::DirectConnection);
	QMetaObject::invokeMethod(window, "reauthenticateAccount", Qt::DirectConnection, Q_ARG(QVariant, username),
	                          Q_ARG(QVariant, domain), Q_ARG(QVariant, QVariant::fromValue<QObject *>(callback)));
}
