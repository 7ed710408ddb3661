#include "ViewSetup.h"

#include "tool/appearance/SystemAppearance.h"
#include "tool/image/AvatarProvider.h"
#include "tool/image/EmojiProvider.h"
#include "tool/image/ImageProvider.h"

#include "app/LogCategories.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
// A singleton made from a QML file of the style; null (with the reasons logged) when the file does not load.
void registerStyleSingleton(const char *name) {
	const QUrl url(QStringLiteral("qrc:/qt/qml/Vantrope/view/Style/%1.qml").arg(name));
	qmlRegisterSingletonType<QObject>("Vantrope", 1, 0, name, [url](QQmlEngine *engine, QJSEngine *) -> QObject * {
		QQmlComponent component(engine, url);
		QObject *object = component.create();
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
	qmlRegisterSingletonType<SystemAppearance>(
	    "SystemAppearanceCpp", 1, 0, "SystemAppearanceCpp",
	    [bus](QQmlEngine *engine, QJSEngine *) -> QObject * { return new SystemAppearance(bus, engine); });
}

void ViewSetup::setUpEngine(QQmlEngine *engine) {
	engine->addImportPath("qrc:/qt/qml");
	// The engine owns its providers; a restart sets up the same engine again.
	if (!engine->imageProvider(ImageProvider::ProviderId)) {
		engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
		engine->addImageProvider(AvatarProvider::ProviderId, new AvatarProvider());
	}
}
