#pragma once

// Finding items of a running window by object name.

#include <QQuickItem>
#include <QString>

namespace visualtree {

// Through the visual tree: a view's delegates and a stack's pages have no object parent.
inline QQuickItem *visualChild(QQuickItem *root, const QString &name) {
	if (!root) return nullptr;
	for (auto *item : root->childItems()) {
		if (item->objectName() == name) return item;
		if (auto *found = visualChild(item, name)) return found;
	}
	return nullptr;
}

// The same among the items shown: of two dialogs made in turn, the one open.
inline QQuickItem *shownChild(QQuickItem *root, const QString &name) {
	if (!root) return nullptr;
	for (auto *item : root->childItems()) {
		if (!item->isVisible()) continue;
		if (item->objectName() == name) return item;
		if (auto *found = shownChild(item, name)) return found;
	}
	return nullptr;
}

} // namespace visualtree
