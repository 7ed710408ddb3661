/*
 * Watches the focus events of the item it is attached to and derives both flags from the reason
 * each event carries; events are passed on unconsumed.
 */
#include "FocusHelperAttached.h"

#include <QFocusEvent>

FocusHelperAttached::FocusHelperAttached(QObject *object) : QObject(object), mItem(qobject_cast<QQuickItem *>(object)) {
	// Attached to something that is not a Qt Quick item, no filter is installed and both flags
	// stay false.
	if (mItem) mItem->installEventFilter(this);
}

bool FocusHelperAttached::eventFilter(QObject *watched, QEvent *event) {
	if (watched == mItem && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
		const bool in = event->type() == QEvent::FocusIn;
		const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
		mKeyboardFocus = in && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
		mOtherFocus = in && reason == Qt::OtherFocusReason;
		// Told on every focus change, also when a value stays the same.
		emit keyboardFocusChanged();
		emit otherFocusChanged();
	}
	return QObject::eventFilter(watched, event);
}
