// From the INVITE a peer core sends on the loopback to the calls window's first frame that shows
// the ringing call, under Xvfb:
//   tests/run-test xvfb build/bench/bench_calls_window
// - the first window of the process (the window's views compiled on the way);
// - a later window: each call is declined and its window deleted, so each call makes a new one;
// - a second ringing call while the window exists: the window only takes the new call.
#include "QmlTestEnvironment.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "CallFixtures.h"
#include "app/App.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QQmlEngine *gEngine = nullptr;
callfixtures::Peer *gPeer = nullptr;
QString gOwnAddress;

template <class Condition> bool waitFor(Condition condition, int timeoutMs = 10000) {
	return QTest::qWaitFor(condition, timeoutMs);
}

// The window the application makes for a call, made the way it makes it.
QQuickWindow *makeWindow() {
	QQmlComponent component(gEngine, QUrl("qrc:/qt/qml/Vantrope/view/Page/Window/Call/CallsWindow.qml"));
	auto *window = qobject_cast<QQuickWindow *>(component.create());
	if (!window)
		for (const auto &error : component.errors())
			std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
	return window;
}

// From the peer's INVITE to the frame that shows the new ringing call in `window` (made when null).
// Null when something does not come.
QQuickWindow *ringInto(QQuickWindow *window, double &milliseconds) {
	auto list = App::getInstance()->getCallList();
	const int before = list->rowCount();
	bool inserted = false;
	auto connection = QObject::connect(list.get(), &QAbstractItemModel::rowsInserted, [&]() { inserted = true; });
	QElapsedTimer wall;
	wall.start();
	gPeer->core()->inviteAddress(vantrope::Factory::get()->createAddress(gOwnAddress.toStdString()));
	const bool came = waitFor([&]() { return inserted; });
	QObject::disconnect(connection);
	if (!came) return nullptr;
	auto call = list->getCallAt(before);
	if (!window) window = makeWindow();
	if (!window) return nullptr;
	window->setProperty("call", QVariant::fromValue(new CallGui(call)));
	bool shown = false;
	auto frames = QObject::connect(window, &QQuickWindow::frameSwapped,
	                               [&]() { shown = call->getState() == VantropeEnums::CallState::IncomingReceived; });
	if (!window->isVisible()) window->show();
	window->requestUpdate();
	const bool drawn = waitFor([&]() { return shown; });
	QObject::disconnect(frames);
	if (!drawn) return nullptr;
	milliseconds = double(wall.nsecsElapsed()) / 1e6;
	return window;
}

bool declineAll() {
	auto list = App::getInstance()->getCallList();
	for (int row = 0; row < list->rowCount(); ++row)
		emit list->getCallAt(row)->lDecline();
	return waitFor([&]() { return list->rowCount() == 0 && gPeer->core()->getCallsNb() == 0; });
}

void report(benchmark::State &state, std::vector<double> &delays) {
	if (delays.empty()) return;
	std::sort(delays.begin(), delays.end());
	state.counters["median_ms"] = delays[delays.size() / 2];
	state.counters["p90_ms"] = delays[delays.size() * 9 / 10];
	state.counters["max_ms"] = delays.back();
}

void closeWindow(QQuickWindow *window) {
	window->close();
	delete window;
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One call into a new window, timed, then declined and its window deleted. False when it went wrong.
bool ringIntoANewWindow(benchmark::State &state, std::vector<double> &delays) {
	double ms = 0;
	QQuickWindow *window = ringInto(nullptr, ms);
	if (!window) {
		state.SkipWithError("the call did not show");
		return false;
	}
	state.SetIterationTime(ms / 1000);
	delays.push_back(ms);
	state.PauseTiming();
	const bool declined = declineAll();
	if (!declined) state.SkipWithError("the call was not declined");
	closeWindow(window);
	state.ResumeTiming();
	return declined;
}

// The first run is the process's first window, its views compiled on the way (one iteration); the
// second run's windows are later ones.
void BM_NewWindow(benchmark::State &state) {
	std::vector<double> delays;
	for (auto _ : state)
		if (!ringIntoANewWindow(state, delays)) break;
	report(state, delays);
}
BENCHMARK(BM_NewWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(1));
BENCHMARK(BM_NewWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(30));

void BM_SecondCallInTheWindow(benchmark::State &state) {
	std::vector<double> delays;
	double ms = 0;
	QQuickWindow *window = ringInto(nullptr, ms);
	if (!window) {
		state.SkipWithError("the first call did not show");
		return;
	}
	for (auto _ : state) {
		if (!ringInto(window, ms)) {
			state.SkipWithError("the second call did not show");
			break;
		}
		state.SetIterationTime(ms / 1000);
		delays.push_back(ms);
		state.PauseTiming();
		// The second call goes; the first keeps the window.
		auto list = App::getInstance()->getCallList();
		emit list->getCallAt(list->rowCount() - 1)->lDecline();
		if (!waitFor([&]() { return list->rowCount() == 1; })) state.SkipWithError("the call was not declined");
		state.ResumeTiming();
	}
	declineAll();
	closeWindow(window);
	report(state, delays);
}
BENCHMARK(BM_SecondCallInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(30));

} // namespace

int main(int argc, char **argv) {
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	const int port = testpeers::freePort();
	QmlTestEnvironment environment;
	if (!bench::startLoopbackCore(environment, port, home.path(), callfixtures::kNullDevices)) {
		std::fprintf(stderr, "bench_calls_window: the SIP core did not start\n");
		return 1;
	}
	callfixtures::Peer peer;
	if (!peer.start(home.path(), "ann")) {
		std::fprintf(stderr, "bench_calls_window: the peer did not start\n");
		return 1;
	}
	gPeer = &peer;
	gOwnAddress = QString("sip:me@127.0.0.1:%1").arg(port);
	App::getInstance()->setCallList(CallList::create());
	QQuickWindow *unused = nullptr;
	const int result = bench::runInWindow(environment, argc, argv, gEngine, unused);
	declineAll();
	App::getInstance()->setCallList(nullptr);
	return result;
}
