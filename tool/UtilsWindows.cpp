// Windows, popups, the clipboard and the desktop.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/InformationPopup.h"
#include "core/WindowAccess.h"
#include "core/WindowHost.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "tool/appearance/SystemAppearance.h"
#include "vantrope/Core.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>

QQuickWindow *Utils::getMainWindow() {
	return WindowAccess::getMainWindow();
}

QQuickWindow *Utils::getLastActiveWindow() {
	return WindowAccess::getLastActiveWindow();
}

void Utils::setLastActiveWindow(QQuickWindow *window) {
	WindowAccess::setLastActiveWindow(window);
}

void Utils::closeCallsWindow() {
	WindowAccess::closeCallsWindow();
}

void Utils::smartShowWindow(QQuickWindow *window) {
	WindowAccess::smartShowWindow(window);
}

void Utils::showCallsWindow(QQuickWindow *window) {
	WindowAccess::showCallsWindow(window);
}

void Utils::openCallsWindow(CallGui *call) {
	WindowAccess::openCallsWindow(call);
}

void Utils::showInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                 QQuickWindow *window) {
	InformationPopup::show(title, description, isSuccess, window);
}

void Utils::forceInputLeftToRight(QObject *input) {
	// A null input and an object that is not a visual item both end here without effect.
	auto *item = qobject_cast<QQuickItem *>(input);
	if (!item) return;
	// Sent straight to the item, so it needs no keyboard focus; sendEvent() returns after
	// delivery, which lets the event live on the stack.
	QKeyEvent event(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier, QString(), false, 1);
	QCoreApplication::sendEvent(item, &event);
	// A width change makes the item lay its text out again; its width binding survives.
	const qreal width = item->width();
	QBindable<qreal> bindable = item->bindableWidth();
	// Taken off before the width is written, because setWidth() would otherwise discard it for
	// good.
	const QUntypedPropertyBinding binding = bindable.takeBinding();
	// Setting the present width again would change nothing, so a width of 200 goes to 201 and back
	// to 200.
	item->setWidth(width + 1);
	item->setWidth(width);
	if (!binding.isNull()) bindable.setBinding(binding);
}

void Utils::setGlobalCursor(Qt::CursorShape cursor) {
	// Override cursors form a stack. Asking again for the shape on top adds no entry, so one
	// restoreGlobalCursor() undoes repeated requests; a different shape is stacked and needs a
	// restore of its own.
	if (const QCursor *current = QGuiApplication::overrideCursor(); current && current->shape() == cursor) return;
	QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void Utils::restoreGlobalCursor() {
	QGuiApplication::restoreOverrideCursor();
}

bool Utils::copyToClipboard(const QString &text) {
	QClipboard *clipboard = QGuiApplication::clipboard();
	clipboard->clear(QClipboard::Clipboard);
	clipboard->setText(text, QClipboard::Clipboard);
	// Success is judged by reading the text back, so copying an empty text also returns false.
	if (clipboard->text(QClipboard::Clipboard).isEmpty()) {
		qCDebug(lcUi) << "[Utils] Clipboard is empty!";
		return false;
	}
	return true;
}

QString Utils::getClipboardText() {
	return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void Utils::openNativeDialog(const QString &currentFolder) {
	// An empty folder means the home directory; a relative one is resolved against the working
	// directory by absolutePath() below.
	const QString folder = currentFolder.isEmpty() ? QDir::homePath() : currentFolder;
	// The desktop's own handler for a folder: its file manager, started without a shell.
	QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

bool Utils::isReduceMotionEnabled() {
	if (qgetenv(SystemAppearance::kReducedMotionVariable) == "1") return true;
	auto windows = WindowHost::getInstance();
	QQmlApplicationEngine *engine = windows ? windows->getEngine() : nullptr;
	if (!engine) return false;
	// Module, version and name must match the registration in ViewSetup::registerTypes();
	// otherwise the id is -1 and motion is not reduced.
	const int type = qmlTypeId("SystemAppearanceCpp", 1, 0, "SystemAppearanceCpp");
	auto *appearance = type >= 0 ? engine->singletonInstance<SystemAppearance *>(type) : nullptr;
	return appearance && appearance->getReduceMotion();
}

bool Utils::isNetworkReachable() {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The answer is due at once: the shortest bounded wait, with no event loop run inside it. The
	// flag is shared with the job, which may still run after the wait gave up.
	auto reachable = std::make_shared<std::atomic_bool>(false);
	// The core is read in the job, on the core model's thread. The job looks the model up again
	// instead of capturing coreModel, so while queued it holds no handle to it.
	const bool answered = ThreadSanitizer::blockingCall(
	    coreModel.get(),
	    [reachable]() {
		    auto model = CoreModel::getInstance();
		    auto core = model ? model->getCore() : nullptr;
		    reachable->store(core && core->getGlobalState() == vantrope::GlobalState::On && core->isNetworkReachable());
	    },
	    []() {}, SipJobs::kBlockingWaitMs);
	if (!answered)
		qCWarning(lcApp).noquote() << logLine(
		    QStringLiteral("The SIP thread did not answer within %1 ms").arg(SipJobs::kBlockingWaitMs));
	// The flag starts as false, so a missing core, a core that is not On and a wait that ran out
	// before the job stored its result all read as unreachable.
	return reachable->load();
}
