#include "FocusNavigator.h"

#include <QFocusEvent>
#include <QGuiApplication>

FocusNavigator::FocusNavigator(QObject *parent) : QObject(parent) {
	if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
		connect(app, &QGuiApplication::focusObjectChanged, this, &FocusNavigator::onFocusObjectChanged);
		app->installEventFilter(this);
	}
}

bool FocusNavigator::eventFilter(QObject *watched, QEvent *event) {
	if (event->type() == QEvent::FocusIn) {
		const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
		mKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
	}
	return QObject::eventFilter(watched, event);
}

// Focus on something that is not a Qt Quick item forgets the item without a
// change signal: bindings keep the last item until the next one.
void FocusNavigator::onFocusObjectChanged(QObject *object) {
	auto item = qobject_cast<QQuickItem *>(object);
	if (!item) {
		mLastFocusItem = nullptr;
		return;
	}
	mLastFocusItem = item;
	emit focusChanged(item, mKeyboard);
	emit lastFocusItemChanged();
}
