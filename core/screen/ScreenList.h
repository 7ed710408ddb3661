#pragma once

#include "base/proxy/AbstractListProxy.h"

#include <QVariantMap>

// What can be shared: the application's screens ({"name", "screenIndex"}) or the
// visible titled top-level windows ({"name", "windowId"}). A snapshot, rebuilt on
// a mode change, a screen plugged or unplugged, or update().
class ScreenList : public AbstractListProxy<QVariantMap> {
	Q_OBJECT
public:
	enum Mode { SCREENS = 0, WINDOWS = 1 };
	Q_ENUM(Mode)

	explicit ScreenList(QObject *parent = nullptr);

	Mode getMode() const { return mMode; }
	void setMode(Mode mode);
	void update();

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void modeChanged();

private:
	Mode mMode = WINDOWS;
};
