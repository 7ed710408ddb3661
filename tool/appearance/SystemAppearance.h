#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

// The desktop's appearance preferences, read from the XDG desktop portal's
// settings and followed while the program runs: the colour scheme (the
// portal's org.freedesktop.appearance color-scheme, else the lightness of the
// application palette) and reduced motion (ORVIADESK_REDUCED_MOTION=1, or the
// desktop's org.gnome.desktop.interface enable-animations switched off).
// QML reads it as the singleton SystemAppearanceCpp.
class SystemAppearance : public QObject {
	Q_OBJECT
	Q_PROPERTY(ColorScheme colorScheme READ getColorScheme NOTIFY colorSchemeChanged)
	Q_PROPERTY(bool reduceMotion READ getReduceMotion NOTIFY reduceMotionChanged)
public:
	// The numbers of Qt's own colour scheme in later versions.
	enum ColorScheme { Unknown = 0, Light = 1, Dark = 2 };
	Q_ENUM(ColorScheme)

	explicit SystemAppearance(const QDBusConnection &bus, QObject *parent = nullptr);

	ColorScheme getColorScheme() const;
	bool getReduceMotion() const;

	static constexpr const char *kReducedMotionVariable = "ORVIADESK_REDUCED_MOTION";

signals:
	void colorSchemeChanged();
	void reduceMotionChanged();

private slots:
	void onSettingChanged(const QDBusMessage &message);

private:
	void readSetting(const QString &group, const QString &key);
	void applySetting(const QString &group, const QString &key, const QVariant &value);
	void update();

	QDBusConnection mBus;
	// The portal's color-scheme: 0 no preference, 1 dark, 2 light.
	uint mPortalScheme = 0;
	bool mAnimations = true;
	ColorScheme mColorScheme = Unknown;
	bool mReduceMotion = false;
};
