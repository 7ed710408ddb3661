/*
 * Combines the portal's settings, the application palette and an environment variable into a
 * colour scheme and a reduced-motion flag. Replies to the first reads and later change signals
 * meet in applySetting(), which stores the raw value; update() then derives both results afresh
 * and signals only real changes. Without a bus connection the defaults, the palette and the
 * variable decide.
 */
#include "SystemAppearance.h"

#include "base/LogCategories.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {
constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.Settings";
constexpr auto kAppearanceGroup = "org.freedesktop.appearance";
constexpr auto kColorSchemeKey = "color-scheme";
constexpr auto kInterfaceGroup = "org.gnome.desktop.interface";
constexpr auto kAnimationsKey = "enable-animations";

// Read answers a variant inside a variant; SettingChanged gives one level.
QVariant unwrap(QVariant value) {
	while (value.metaType() == QMetaType::fromType<QDBusVariant>())
		value = value.value<QDBusVariant>().variant();
	return value;
}
} // namespace

SystemAppearance::SystemAppearance(const QDBusConnection &bus, QObject *parent) : QObject(parent), mBus(bus) {
	if (mBus.isConnected()) {
		// Subscribed before the first reads, so that a change made in between is not missed.
		if (!mBus.connect(kService, kPath, kInterface, "SettingChanged", this, SLOT(onSettingChanged(QDBusMessage))))
			qCWarning(lcUi) << "[SystemAppearance] cannot follow the portal's settings:" << mBus.lastError().message();
		readSetting(kAppearanceGroup, kColorSchemeKey);
		readSetting(kInterfaceGroup, kAnimationsKey);
	}
	// Runs before any reply can be handled, so the scheme has already left Unknown when the
	// constructor returns.
	update();
}

SystemAppearance::ColorScheme SystemAppearance::getColorScheme() const {
	return mColorScheme;
}

bool SystemAppearance::getReduceMotion() const {
	return mReduceMotion;
}

// Asked without waiting: until the answer comes the palette decides.
void SystemAppearance::readSetting(const QString &group, const QString &key) {
	auto message = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Read");
	message << group << key;
	// As a child of this object the watcher goes with it, and no reply reaches a destroyed object.
	auto watcher = new QDBusPendingCallWatcher(mBus.asyncCall(message), this);
	connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher *call) {
		QDBusPendingReply<QDBusVariant> reply = *call;
		// A portal that is absent or lacks the key leaves the stored default in place.
		if (reply.isError())
			qCDebug(lcUi) << "[SystemAppearance] no portal setting" << group << key << reply.error().name();
		else
			applySetting(group, key, unwrap(QVariant::fromValue(reply.value())));
		// Deleted later because the watcher is still emitting its signal here.
		call->deleteLater();
	});
}

void SystemAppearance::onSettingChanged(const QDBusMessage &message) {
	const QList<QVariant> arguments = message.arguments();
	// The signal carries group, key and value; a message of another shape is dropped before it is
	// indexed.
	if (arguments.size() != 3) return;
	applySetting(arguments[0].toString(), arguments[1].toString(), unwrap(arguments[2]));
}

void SystemAppearance::applySetting(const QString &group, const QString &key, const QVariant &value) {
	if (group == kAppearanceGroup && key == kColorSchemeKey)
		mPortalScheme = value.toUInt();
	else if (group == kInterfaceGroup && key == kAnimationsKey)
		mAnimations = value.toBool();
	else
		return;
	update();
}

void SystemAppearance::update() {
	ColorScheme scheme = Light;
	// 1 and 2 settle the scheme; with 0 or any other number the palette does. A window colour of
	// lightness 48 gives Dark, one of 239 gives Light. The cast guards the palette, which needs a
	// GUI application.
	if (mPortalScheme == 1)
		scheme = Dark;
	else if (mPortalScheme != 2 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
	         QGuiApplication::palette().color(QPalette::Window).lightness() < 128)
		scheme = Dark;
	// The variable can only force reduction: any value but "1" leaves the choice to the desktop's
	// animation setting.
	const bool reduceMotion = qgetenv(kReducedMotionVariable) == "1" || !mAnimations;
	if (scheme != mColorScheme) {
		// Stored before the signal, so that handlers calling the getter read the new value.
		mColorScheme = scheme;
		emit colorSchemeChanged();
	}
	if (reduceMotion != mReduceMotion) {
		mReduceMotion = reduceMotion;
		emit reduceMotionChanged();
	}
}
