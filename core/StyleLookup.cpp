/*
 * Turns presence and registration states into colours, icons and texts by way of names: a state
 * picks a property name, and the property is read from a QML style object. The two style objects
 * are created on first use, cached here and tied to the engine that made them. A lookup that finds
 * no engine, object or property yields an invalid colour or an empty URL.
 */
#include "core/StyleLookup.h"

#include "base/thread/Thread.h"
#include "core/ViewEngine.h"
#include "core/WindowHost.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlProperty>

namespace {
// Made once from its file with the application's engine (where the program has none, as
// under QML tests, the engine the views run in); tried again while it cannot be.
QObject *styleObject(QPointer<QObject> &object, const char *file) {
	auto windows = WindowHost::getInstance();
	QQmlEngine *engine = windows && windows->getEngine() ? windows->getEngine() : ViewEngine::getLast();
	// The parent tells which engine made the cached object; after a change of engine it no longer
	// matches, and a new object is made from the current one.
	if (object && object->parent() == engine) return object;
	if (!engine) return nullptr;
	QQmlComponent component(engine, QUrl(QString("qrc:/qt/qml/Vantrope/view/Style/") + file));
	if (component.isError()) return nullptr;
	object = component.create();
	// Owned by the engine, the object is deleted with it, which also clears the caller's QPointer.
	if (object) object->setParent(engine);
	return object;
}

QVariant styleProperty(QPointer<QObject> &object, const char *file, const QString &name) {
	QObject *style = styleObject(object, file);
	// An unknown property name also reads as an invalid QVariant, so callers need one check for
	// both cases.
	return style ? QQmlProperty::read(style, name) : QVariant();
}

QPointer<QObject> gDefaultStyle;
QPointer<QObject> gAppIcons;

// Property names in the style objects, not values; a null icon or status means there is nothing to
// show.
struct PresenceLook {
	const char *color;
	const char *background;
	const char *icon;
	const char *status;
};

// Undefined has names too, "transparent" among them, which the style does not define.
const PresenceLook *presenceLook(VantropeEnums::Presence presence) {
	using Presence = VantropeEnums::Presence;
	static const PresenceLook kUndefined{"transparent", "transparent", nullptr, nullptr};
	// The macro only marks the text key for the translation tools; getPresenceStatus translates
	// it.
	static const PresenceLook kOnline{"account_status_green", "account_status_background_green", "presenceOnline",
	                                  QT_TRANSLATE_NOOP("Utils", "contact_presence_status_available")};
	static const PresenceLook kBusy{"account_status_red", "account_status_background_red", "presenceBusy",
	                                QT_TRANSLATE_NOOP("Utils", "contact_presence_status_busy")};
	static const PresenceLook kDoNotDisturb{"account_status_red", "account_status_background_red",
	                                        "presenceDoNotDisturb",
	                                        QT_TRANSLATE_NOOP("Utils", "contact_presence_status_do_not_disturb")};
	static const PresenceLook kOffline{"account_status_grey", "account_status_background_grey", "presenceOffline",
	                                   QT_TRANSLATE_NOOP("Utils", "contact_presence_status_offline")};
	static const PresenceLook kAway{"account_status_yellow", "account_status_background_yellow", "presenceAway",
	                                QT_TRANSLATE_NOOP("Utils", "contact_presence_status_away")};
	switch (presence) {
	case Presence::Undefined:
		return &kUndefined;
	case Presence::Online:
		return &kOnline;
	case Presence::Busy:
		return &kBusy;
	case Presence::DoNotDisturb:
		return &kDoNotDisturb;
	case Presence::Offline:
		return &kOffline;
	case Presence::Away:
		return &kAway;
	}
	// Reached only by a value outside the cases above; callers turn the null into a fully
	// transparent colour or an empty result.
	return nullptr;
}

void checkGuiThread(const char *function) {
	Thread::checkMainThread(QStringLiteral("[Utils]: %1").arg(function));
}
} // namespace

QColor StyleLookup::getDefaultStyleColor(const QString &name) {
	checkGuiThread(Q_FUNC_INFO);
	const QVariant value = styleProperty(gDefaultStyle, "DefaultStyle.qml", name);
	// A colour property is returned as it is; one declared as a string, such as "#ff0000", is
	// parsed below.
	if (value.metaType() == QMetaType::fromType<QColor>()) return value.value<QColor>();
	return value.isValid() ? QColor(value.toString()) : QColor();
}

QUrl StyleLookup::getAppIcon(const QString &name) {
	return styleProperty(gAppIcons, "AppIcons.qml", name).toUrl();
}

QColor StyleLookup::getPresenceColor(VantropeEnums::Presence presence) {
	checkGuiThread(Q_FUNC_INFO);
	// Busy, for example, gives "account_status_red", which is then read from DefaultStyle.qml.
	const PresenceLook *look = presenceLook(presence);
	return look ? getDefaultStyleColor(look->color) : QColor(0, 0, 0, 0);
}

QColor StyleLookup::getPresenceBackgroundColor(VantropeEnums::Presence presence) {
	checkGuiThread(Q_FUNC_INFO);
	const PresenceLook *look = presenceLook(presence);
	return look ? getDefaultStyleColor(look->background) : QColor(0, 0, 0, 0);
}

QUrl StyleLookup::getPresenceIcon(VantropeEnums::Presence presence) {
	checkGuiThread(Q_FUNC_INFO);
	const PresenceLook *look = presenceLook(presence);
	return look && look->icon ? getAppIcon(look->icon) : QUrl();
}

QString StyleLookup::getPresenceStatus(VantropeEnums::Presence presence) {
	checkGuiThread(Q_FUNC_INFO);
	const PresenceLook *look = presenceLook(presence);
	// Translated at each call, so the text follows the translators installed at that moment.
	return look && look->status ? QCoreApplication::translate("Utils", look->status) : QString();
}

QUrl StyleLookup::getRegistrationStateIcon(VantropeEnums::RegistrationState state) {
	checkGuiThread(Q_FUNC_INFO);
	using State = VantropeEnums::RegistrationState;
	switch (state) {
	case State::None:
	case State::Cleared:
		return getAppIcon("registrationDeactivated");
	case State::Progress:
	case State::Refreshing:
		return getAppIcon("registrationProgress");
	case State::Failed:
		return getAppIcon("registrationError");
	// States not listed have no icon, and the empty URL says so.
	default:
		return {};
	}
}
