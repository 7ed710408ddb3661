#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

// Follows the application's focus for the dialogs, which hand focus back to
// the item that had it, with the same kind of reason: the latest focus item
// and whether the latest focus-in anywhere came from Tab or Backtab. QML sees
// it as the context property "FocusNavigator".
class FocusNavigator : public QObject {
	Q_OBJECT
	Q_PROPERTY(QQuickItem *lastFocusItem READ getLastFocusItem NOTIFY lastFocusItemChanged)
public:
	explicit FocusNavigator(QObject *parent = nullptr);

	Q_INVOKABLE bool doesLastFocusWasKeyboard() const { return mKeyboard; }
	// Null once that item is destroyed: a dialog never gets a dangling item back.
	Q_INVOKABLE QQuickItem *getLastFocusItem() const { return mLastFocusItem; }

	bool eventFilter(QObject *watched, QEvent *event) override;

signals:
	void focusChanged(QQuickItem *item, bool keyboardFocus);
	void lastFocusItemChanged();

private:
	void onFocusObjectChanged(QObject *object);

	bool mKeyboard = false;
	QPointer<QQuickItem> mLastFocusItem;
};
