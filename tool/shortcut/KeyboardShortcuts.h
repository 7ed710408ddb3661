#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include <QShortcut>

// Ctrl+Shift+A answers the first ringing call and shows it in the calls window, Ctrl+Shift+D
// declines it, whichever window of the program is active. One per process; GUI thread.
// A widget application matches shortcuts against its active widget window only, and our windows
// are Qt Quick windows: the keys that reach one of them are caught on their way in as well.
class KeyboardShortcuts : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// The first call makes the instance on `window`; later ones return it, and take `window` only
	// when the first one is gone.
	static std::shared_ptr<KeyboardShortcuts> getInstance(QObject *window);
	// The instance, or none before the first creation.
	static std::shared_ptr<KeyboardShortcuts> getInstance();

	static void acceptCall();
	static void declineCall();

	QShortcut *acceptShortcut() const { return mAccept; }
	QShortcut *declineShortcut() const { return mDecline; }

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	explicit KeyboardShortcuts(QObject *window);
	void attach(QObject *window);

	QPointer<QObject> mWindow;
	// Children of the window: they go with it.
	QPointer<QShortcut> mAccept;
	QPointer<QShortcut> mDecline;

	DECLARE_ABSTRACT_OBJECT
};
