/*
 * Prepares the C++ side of QML in two stages. Type registration comes first and holds for the
 * process; the singletons it names are built by callbacks only when an engine first asks for them.
 * Engine set-up then records the engine as the last one and gives it its watch, import path,
 * context properties and image providers, before any view is loaded. It may run again on the same
 * engine: the navigator and the providers are added only if absent.
 */
#include "ViewSetup.h"

#include "base/proxy/HandleEngineWatch.h"
#include "tool/ChatSendFlow.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/appearance/SystemAppearance.h"
#include "tool/focus/FocusHelper.h"
#include "tool/focus/FocusNavigator.h"
#include "tool/image/AvatarProvider.h"
#include "tool/image/EmojiProvider.h"
#include "tool/image/ImageProvider.h"
#include "tool/image/ScreenProvider.h"
#include "tool/image/ThumbnailProvider.h"
#include "tool/image/WindowIconProvider.h"
#include "tool/image/WindowProvider.h"
#include "tool/request/RequestDialog.h"
#include "tool/ui/DashRectangle.h"
#include "tool/ui/WindowGeometry.h"

#include "base/LogCategories.h"
#include "core/ViewEngine.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {
// A singleton made from a QML file of the style; null (with the reasons logged) when the file does not load.
void registerStyleSingleton(const char *name) {
	const QUrl url(QStringLiteral("qrc:/qt/qml/Vantrope/view/Style/%1.qml").arg(name));
	// The callback runs long after this function has returned, so it holds its own copy of the
	// URL. The engine takes ownership of the object it returns.
	qmlRegisterSingletonType<QObject>("Vantrope", 1, 0, name, [url](QQmlEngine *engine, QJSEngine *) -> QObject * {
		QQmlComponent component(engine, url);
		QObject *object = component.create();
		// The component is local to the callback, so its errors must be logged before it goes.
		if (!object)
			for (const QQmlError &error : component.errors())
				qCWarning(lcUi).noquote() << error.toString();
		return object;
	});
}
} // namespace

void ViewSetup::registerTypes(const QDBusConnection &bus) {
	for (const char *name : {"DefaultStyle", "Typography", "FileViewStyle", "AppIcons"})
		registerStyleSingleton(name);
	qmlRegisterType<FocusHelper>("CustomControls", 1, 0, "FocusHelper");
	qmlRegisterType<DashRectangle>("Vantrope", 1, 0, "DashRectangle");
	qmlRegisterType<WindowGeometry>("Vantrope", 1, 0, "WindowGeometry");
	qmlRegisterType<ChatSendFlow>("Vantrope", 1, 0, "ChatSendFlow");
	// QML can name the type and use its enums and properties, but an attempt to create one fails
	// with this text.
	qmlRegisterUncreatableType<RequestDialog>("Vantrope", 1, 0, "RequestDialog", "Uncreatable");
	qmlRegisterSingletonType<AccessibilityHelper>(
	    "AccessibilityHelperCpp", 1, 0, "AccessibilityHelperCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new AccessibilityHelper(engine); });
	// The bus is captured by value because the callback outlives the caller's reference; copies of
	// a QDBusConnection share one connection.
	qmlRegisterSingletonType<SystemAppearance>(
	    "SystemAppearanceCpp", 1, 0, "SystemAppearanceCpp",
	    [bus](QQmlEngine *engine, QJSEngine *) -> QObject * { return new SystemAppearance(bus, engine); });
}

QQmlEngine *ViewSetup::lastEngine() {
	return ViewEngine::getLast();
}

void ViewSetup::setUpEngine(QQmlEngine *engine) {
	ViewEngine::setLast(engine);
	HandleEngineWatch::watch(engine);
	// With this path an import of Vantrope is looked up under qrc:/qt/qml/Vantrope, where the
	// style files are too.
	engine->addImportPath("qrc:/qt/qml");
	auto context = engine->rootContext();
	context->setContextProperty("applicationDirPath", QCoreApplication::applicationDirPath());
	context->setContextProperty("applicationVendor", "Orvia");
	context->setContextProperty("applicationLicenceUrl", "https://www.gnu.org/licenses/gpl-3.0.html");
	context->setContextProperty("applicationName", "Orvia");
	context->setContextProperty("executableName", APPLICATION_NAME);
	// An unset property comes back as an invalid variant. Without this test a second set-up would
	// replace the navigator while the old one lived on as the engine's child.
	if (!engine->rootContext()->contextProperty("FocusNavigator").isValid())
		engine->rootContext()->setContextProperty("FocusNavigator", new FocusNavigator(engine));
	// The engine owns its providers; a restart sets up the same engine again.
	if (!engine->imageProvider(ImageProvider::ProviderId)) {
		// One provider stands for the whole group in the test above, so a new provider belongs
		// inside this block with the others.
		engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
		engine->addImageProvider(AvatarProvider::ProviderId, new AvatarProvider());
		engine->addImageProvider(ScreenProvider::ProviderId, new ScreenProvider());
		engine->addImageProvider(WindowProvider::ProviderId, new WindowProvider());
		engine->addImageProvider(WindowIconProvider::ProviderId, new WindowIconProvider());
		engine->addImageProvider(ThumbnailProvider::ProviderId, new ThumbnailProvider());
	}
}
