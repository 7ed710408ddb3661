/*
 * Answers or declines the first ringing call by key, through two routes that end in the same
 * static methods: QShortcut objects on the main window, and an event filter on the whole
 * application for keys reaching a Qt Quick window. The filter compares with the shortcuts' own
 * keys, so both routes follow one definition.
 */
#include "tool/shortcut/KeyboardShortcuts.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/TopLevelLists.h"
#include "core/WindowAccess.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

DEFINE_ABSTRACT_OBJECT(KeyboardShortcuts)

namespace {
QSharedPointer<CallCore> firstIncomingCall() {
	auto lists = TopLevelLists::getInstance();
	auto calls = lists ? lists->getCallList() : nullptr;
	return calls ? calls->getFirstIncomingCall() : nullptr;
}

// Empty until the first creation; both `getInstance` overloads share this one pointer.
std::shared_ptr<KeyboardShortcuts> &instance() {
	static std::shared_ptr<KeyboardShortcuts> shortcuts;
	return shortcuts;
}
} // namespace

KeyboardShortcuts::KeyboardShortcuts(QObject *window) {
	Thread::checkMainThread(QStringLiteral("KeyboardShortcuts"));
	attach(window);
	QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardShortcuts::eventFilter(QObject *watched, QEvent *event) {
	// Only the delivery to the window counts: the same press may be passed on to objects inside it
	// and would be handled again.
	if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow *>(watched)) return false;
	const auto *key = static_cast<QKeyEvent *>(event);
	// Holding the keys down must not go on to answer or decline the next ringing call.
	if (key->isAutoRepeat()) return false;
	const QKeySequence pressed(key->keyCombination());
	if (mAccept && pressed == mAccept->key()) {
		acceptCall();
		// The event stops here, so the focused item does not receive the key as well.
		return true;
	}
	if (mDecline && pressed == mDecline->key()) {
		declineCall();
		return true;
	}
	return false;
}

// Old shortcuts are not deleted here, so the previous window must already be gone, as
// `getInstance` checks.
void KeyboardShortcuts::attach(QObject *window) {
	mWindow = window;
	mAccept = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), window);
	mDecline = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), window);
	for (QShortcut *shortcut : {mAccept.data(), mDecline.data()})
		shortcut->setContext(Qt::ApplicationShortcut);
	connect(mAccept, &QShortcut::activated, &KeyboardShortcuts::acceptCall);
	connect(mDecline, &QShortcut::activated, &KeyboardShortcuts::declineCall);
}

std::shared_ptr<KeyboardShortcuts> KeyboardShortcuts::getInstance(QObject *window) {
	auto &shortcuts = instance();
	if (!shortcuts) shortcuts.reset(new KeyboardShortcuts(window));
	// A core restart makes a new main window and the old one took the shortcuts with it.
	else if (!shortcuts->mWindow && window)
		shortcuts->attach(window);
	return shortcuts;
}

std::shared_ptr<KeyboardShortcuts> KeyboardShortcuts::getInstance() {
	return instance();
}

void KeyboardShortcuts::acceptCall() {
	auto call = firstIncomingCall();
	if (!call) return;
	qCInfo(lcUi).noquote() << "Accept call with shortcut :" << call;
	// The handle goes to the window only: none is made when there is no window to hold it.
	if (WindowAccess::getOrCreateCallsWindow()) WindowAccess::openCallsWindow(new CallGui(call));
	emit call->lAccept(false);
}

void KeyboardShortcuts::declineCall() {
	auto call = firstIncomingCall();
	if (!call) return;
	qCInfo(lcUi).noquote() << "Decline call with shortcut :" << call;
	emit call->lDecline();
}
