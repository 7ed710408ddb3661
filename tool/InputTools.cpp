/*
 * Changes the state of a text item, the application's cursor and its clipboard through Qt, keeping
 * none of its own. The cursor calls work on Qt's stack of override cursors, so a shape pushed by
 * the set call needs one restore.
 */
#include "tool/InputTools.h"

#include "base/LogCategories.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>

void InputTools::forceInputLeftToRight(QObject *input) {
	auto *item = qobject_cast<QQuickItem *>(input);
	if (!item) return;
	QKeyEvent event(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier, QString(), false, 1);
	QCoreApplication::sendEvent(item, &event);
	// A width change makes the item lay its text out again; its width binding survives.
	const qreal width = item->width();
	QBindable<qreal> bindable = item->bindableWidth();
	// setWidth would drop the binding for good, so it is taken off first and put back once the
	// width has moved by one and returned.
	const QUntypedPropertyBinding binding = bindable.takeBinding();
	item->setWidth(width + 1);
	item->setWidth(width);
	if (!binding.isNull()) bindable.setBinding(binding);
}

void InputTools::setGlobalCursor(Qt::CursorShape cursor) {
	// Asking again for the current shape pushes nothing, so one restore still undoes it.
	if (const QCursor *current = QGuiApplication::overrideCursor(); current && current->shape() == cursor) return;
	QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void InputTools::restoreGlobalCursor() {
	QGuiApplication::restoreOverrideCursor();
}

bool InputTools::copyToClipboard(const QString &text) {
	QClipboard *clipboard = QGuiApplication::clipboard();
	clipboard->clear(QClipboard::Clipboard);
	clipboard->setText(text, QClipboard::Clipboard);
	// Reading back is the test of success, so copying an empty text also returns false.
	if (clipboard->text(QClipboard::Clipboard).isEmpty()) {
		qCDebug(lcUi) << "[Utils] Clipboard is empty!";
		return false;
	}
	return true;
}

QString InputTools::getClipboardText() {
	return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
