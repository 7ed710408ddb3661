#pragma once

#include "base/enums/VantropeEnums.h"

#include <QColor>
#include <QString>
#include <QUrl>

// The colours, icons and texts of presence and registration, read from the views' style
// singletons (DefaultStyle, AppIcons). GUI thread; invalid or empty while the views lack them.
class StyleLookup {
public:
	static QColor getDefaultStyleColor(const QString &name);
	static QUrl getAppIcon(const QString &name);
	static QColor getPresenceColor(VantropeEnums::Presence presence);
	static QColor getPresenceBackgroundColor(VantropeEnums::Presence presence);
	static QUrl getPresenceIcon(VantropeEnums::Presence presence);
	static QString getPresenceStatus(VantropeEnums::Presence presence);
	static QUrl getRegistrationStateIcon(VantropeEnums::RegistrationState state);
};
