// The calls window: made on first use from its view.
#include "app/App.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "tool/Utils.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

QQuickWindow *App::getOrCreateCallsWindow(QVariant callGui) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!mCallsWindow) {
		const QUrl url(QStringLiteral("qrc:/qt/qml/Vantrope/view/Page/Window/Call/CallsWindow.qml"));
		qCInfo(lcApp).noquote() << log(QString("Creating subwindow: `%1`.").arg(url.toString()));
		QQuickWindow *window = nullptr;
		if (mEngine) {
			QQmlComponent component(mEngine, url);
			qCInfo(lcApp).noquote() << log(QString("Subwindow status: `%1`.").arg(int(component.status())));
			for (const auto &error : component.errors())
				qCWarning(lcApp).noquote() << log(error.toString());
			QObject *object = component.isReady() ? component.create() : nullptr;
			window = qobject_cast<QQuickWindow *>(object);
			if (!window) delete object;
		}
		if (!window) {
			qCCritical(lcApp).noquote() << log("Calls window could not be created.");
			return nullptr;
		}
		QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
		mCallsWindow = window;
		connect(window, &QWindow::activeChanged, this, &App::handleAppActivity);
	}
	if (callGui.isValid() && !callGui.isNull()) mCallsWindow->setProperty("call", callGui);
	return mCallsWindow;
}

void App::openAutoAnsweredCall(const QString &callId, bool retry) {
	auto calls = getCallList();
	if (!calls) return;
	if (auto call = calls->findCallByCallId(callId)) {
		// The handle goes to the window only: none is made when there is no window to hold it.
		if (getOrCreateCallsWindow()) Utils::openCallsWindow(new CallGui(call));
	} else if (retry) {
		// The list hears of the call through its own relay, which may come after this one.
		QMetaObject::invokeMethod(this, [this, callId]() { openAutoAnsweredCall(callId, false); }, Qt::AutoConnection);
	} else {
		qCWarning(lcCore) << "[CoreModel] Auto answered call" << callId
		                  << "not found in call list, no call view displayed";
	}
}
