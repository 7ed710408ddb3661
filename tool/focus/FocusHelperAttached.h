#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

// How one item gained its focus: by Tab or Backtab (the controls then draw
// their keyboard-focus border), or given by code. Both flags clear on focus-out.
class FocusHelperAttached : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool keyboardFocus READ getKeyboardFocus NOTIFY keyboardFocusChanged)
	Q_PROPERTY(bool otherFocus READ getOtherFocus NOTIFY otherFocusChanged)
public:
	explicit FocusHelperAttached(QObject *object);

	bool getKeyboardFocus() const { return mKeyboardFocus; }
	bool getOtherFocus() const { return mOtherFocus; }

	bool eventFilter(QObject *watched, QEvent *event) override;

signals:
	void keyboardFocusChanged();
	void otherFocusChanged();

private:
	QPointer<QQuickItem> mItem;
	bool mKeyboardFocus = false;
	bool mOtherFocus = false;
};
