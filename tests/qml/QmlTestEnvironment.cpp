/*
 * Prepares the program's back end and the QML modules that view tests import. start() brings up
 * the SIP thread, the settings and the private portal bus, and registers the types for the whole
 * process; setUpEngine() then prepares each engine. Some singletons are shared by all engines,
 * others are made anew and owned by the engine that asks.
 */
#include "QmlTestEnvironment.h"
#include "AccessibleActions.h"
#include "MainWindowStandIn.h"
#include "TestAccounts.h"
#include "TestCallLogs.h"
#include "TestChats.h"
#include "TestSipCore.h"
#include "UrlCatcher.h"

#include "setting/SettingsFixture.h"

#include "app/App.h"
#include "app/AppFace.h"

#include "base/constants/Constants.h"
#include "base/desktop/DesktopTools.h"
#include "base/enums/EnumsToString.h"
#include "base/enums/VantropeEnums.h"
#include "core/directory/DirectoryQmlTypes.h"
#include "tool/Utils.h"
#include "tool/ViewSetup.h"
#include <QQmlContext>

#include <QQmlEngine>

// Stops at the first part that fails; types registered before that stay registered.
bool QmlTestEnvironment::start(const QByteArray &configuration) {
	if (!SettingsFixture::startSipThread()) return false;
	mSettings = SettingsFixture::start(configuration);
	if (!mSettings) return false;
	// An engine takes over the object a singleton callback returns unless it is marked as owned by
	// C++. mSettings owns this one, and a later engine needs it again.
	QQmlEngine::setObjectOwnership(mSettings.get(), QQmlEngine::CppOwnership);
	QQmlEngine::setObjectOwnership(App::getInstance(), QQmlEngine::CppOwnership);
	qmlRegisterSingletonType<AppFace>("Vantrope", 1, 0, "AppCpp", [](QQmlEngine *, QJSEngine *) -> QObject * {
		return App::getInstance()->getFace();
	});
	qmlRegisterSingletonType<Constants>(
	    "ConstantsCpp", 1, 0, "ConstantsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Constants(engine); });
	qmlRegisterSingletonType<Utils>("UtilsCpp", 1, 0, "UtilsCpp",
	                                [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Utils(engine); });
	qmlRegisterSingletonType<Constants>(
	    "ConstantsCpp", 1, 0, "ConstantsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Constants(engine); });
	qmlRegisterSingletonType<EnumsToString>(
	    "EnumsToStringCpp", 1, 0, "EnumsToStringCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new EnumsToString(engine); });
	// The callback keeps a plain pointer, so mSettings must hold its object for as long as an
	// engine may ask for it.
	SettingsCore *settings = mSettings.get();
	qmlRegisterSingletonType<SettingsCore>("SettingsCpp", 1, 0, "SettingsCpp",
	                                       [settings](QQmlEngine *, QJSEngine *) -> QObject * { return settings; });
	App::registerBackEndTypes();
	VantropeEnums::registerEnumsForQml();
	registerDirectoryQmlTypes();
	// Must precede every clientBus() call, since the bus address is known only once the portal has
	// started.
	if (!mPortal.start()) return false;
	ViewSetup::registerTypes(mPortal.clientBus("views"));
	FakePortal *portal = &mPortal;
	// Gives the tools a connection to the private bus, so tests do not depend on the desktop they
	// run on.
	qmlRegisterSingletonType<DesktopTools>("DesktopToolsCpp", 1, 0, "DesktopToolsCpp",
	                                       [portal](QQmlEngine *engine, QJSEngine *) -> QObject * {
		                                       return new DesktopTools(portal->clientBus("desktop-tools"), engine);
	                                       });
	// Registers the one existing portal, not a factory: a setting changed from QML must reach the
	// bus the views listen to.
	qmlRegisterSingletonInstance<FakePortal>("OrviaTest", 1, 0, "FakePortal", portal);
	qmlRegisterSingletonType<TestAccounts>(
	    "OrviaTest", 1, 0, "TestAccounts",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestAccounts(engine); });
	qmlRegisterSingletonType<TestChats>(
	    "OrviaTest", 1, 0, "TestChats",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestChats(engine); });
	// Owned by the engine, so the window it set is withdrawn from App when the engine ends.
	qmlRegisterSingletonType<MainWindowStandIn>(
	    "OrviaTest", 1, 0, "MainWindowStandIn",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new MainWindowStandIn(engine); });
	qmlRegisterSingletonType<TestCallLogs>(
	    "OrviaTest", 1, 0, "TestCallLogs",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestCallLogs(engine); });
	qmlRegisterSingletonType<TestSipCore>(
	    "OrviaTest", 1, 0, "TestSipCore",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestSipCore(engine); });
	qmlRegisterSingletonType<UrlCatcher>(
	    "OrviaTest", 1, 0, "UrlCatcher",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new UrlCatcher(engine); });
	qmlRegisterSingletonType<AccessibleActions>(
	    "OrviaTest", 1, 0, "AccessibleActions",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new AccessibleActions(engine); });
	return true;
}

void QmlTestEnvironment::setUpEngine(QQmlEngine *engine) {
	ViewSetup::setUpEngine(engine);
	// Context properties belong to one engine, unlike the registrations in start(), so this is
	// needed for each engine before it loads a view that reads the name.
	engine->rootContext()->setContextProperty("applicationName", "Orvia");
}
