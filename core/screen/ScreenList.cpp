/*
 * Fills one list of maps from either the screens or the windows, as a whole between model reset
 * signals. Windows opening or closing trigger nothing here: a caller asks for them with update().
 */
#include "core/screen/ScreenList.h"

#include "base/LogCategories.h"
#include "base/desktop/DesktopTools.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

// No rows are read here. As WINDOWS is the initial mode, setting it returns early and the first
// rows need an update().
ScreenList::ScreenList(QObject *parent) : AbstractListProxy<QVariantMap>(parent) {
	connect(this, &ScreenList::modeChanged, this, &ScreenList::update);
	connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenList::update);
	connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenList::update);
}

void ScreenList::setMode(Mode mode) {
	if (mode == mMode) return;
	mMode = mode;
	emit modeChanged();
}

void ScreenList::update() {
	beginResetModel();
	mList.clear();
	if (mMode == WINDOWS) {
		const QVariantList windows = DesktopTools::enumerateWindows();
		qCDebug(lcUi) << windows;
		for (const auto &window : windows)
			mList.append(window.toMap());
	} else {
		// The size is read before the append, so the first screen gets 0 and the second 1.
		for (const QScreen *screen : QGuiApplication::screens())
			mList.append(QVariantMap{{"name", screen->name()}, {"screenIndex", qint64(mList.size())}});
	}
	endResetModel();
}

QVariant ScreenList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= mList.size() || index.column() < 0 || role != 0)
		return QVariant();
	return QVariant::fromValue(mList.at(index.row()));
}
