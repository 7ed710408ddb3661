// The settings menus under Xvfb, in a window wide enough for the layouts' two columns:
//   tests/run-test xvfb build/bench/bench_settings_page
// For the application settings and one account's settings: from the creation of the page to its
// first frame (its families listed, the first family's layout in the right panel), and, for every
// family the menu lists, from choosing it (coming from the family above it) to the frame that
// shows its layout. Each case reports the median, mean and worst of its frames, and the machine's
// load over the last minute as it ends.
#include "QmlTestEnvironment.h"
#include "TestAccounts.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "app/App.h"
#include "core/account/AccountGui.h"
#include "core/setting/SettingsCore.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
const QSize kWindowSize(1400, 800);

struct Menu {
	const char *name;
	const char *qml;
	QVariantMap initial; // the page's initial properties
};
// The account page's account is set in main, once the core runs.
Menu gMenus[] = {
    {"Settings", "import QtQuick\nimport Vantrope\nSettingsPage { width: 1400; height: 800 }\n", {}},
    {"AccountSettings", "import QtQuick\nimport Vantrope\nAccountSettingsPage { width: 1400; height: 800 }\n", {}},
};

// The first-frame times of one case.
class FrameTimes {
public:
	void add(benchmark::State &state, qint64 start, qint64 frame) {
		const double ms = double(frame - start) / 1e6;
		state.SetIterationTime(ms / 1e3);
		mMs.push_back(ms);
	}
	void report(benchmark::State &state) {
		if (mMs.empty()) return;
		std::sort(mMs.begin(), mMs.end());
		const size_t n = mMs.size();
		state.counters["median_ms"] = n % 2 ? mMs[n / 2] : (mMs[n / 2 - 1] + mMs[n / 2]) / 2;
		state.counters["mean_ms"] = std::accumulate(mMs.begin(), mMs.end(), 0.0) / double(n);
		state.counters["worst_ms"] = mMs.back();
		double load[1] = {0};
		if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
	}

private:
	std::vector<double> mMs;
};

std::unique_ptr<QQuickItem> makePage(QQmlComponent &component, const Menu &menu) {
	std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.createWithInitialProperties(menu.initial)));
	if (page) page->setParentItem(gWindow->contentItem());
	return page;
}

void dropPage(std::unique_ptr<QQuickItem> &page) {
	page.reset();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	bench::nextFrame(gWindow);
}

bool openFamily(QQuickItem *page, int index) {
	QMetaObject::invokeMethod(page, "openFamily", Q_ARG(QVariant, index));
	return page->property("familiesList").value<QObject *>()->property("selectedIndex").toInt() == index;
}

// The menu's own table of families, each entry a map (title, layout, visible).
QVariantList familiesOf(QQuickItem *page) {
	const QVariant families = page->property("families");
	return families.canConvert<QJSValue>() ? families.value<QJSValue>().toVariant().toList() : families.toList();
}

// The page of `menu` made once outside the measure, with every family opened once: types
// compiled, images loaded.
bool prepare(QQmlComponent &component, const Menu &menu, benchmark::State &state) {
	component.setData(menu.qml, QUrl(QString("qrc:/bench/%1Page.qml").arg(menu.name)));
	auto warm = component.isError() ? nullptr : makePage(component, menu);
	if (!warm) {
		state.SkipWithError(qPrintable(component.errorString()));
		return false;
	}
	for (int i = 0; i < familiesOf(warm.get()).size(); ++i) {
		openFamily(warm.get(), i);
		bench::nextFrame(gWindow);
	}
	dropPage(warm);
	return true;
}

void openMenu(benchmark::State &state, const Menu &menu) {
	QQmlComponent component(gEngine);
	if (!prepare(component, menu, state)) return;
	FrameTimes times;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		auto page = makePage(component, menu);
		const qint64 frame = bench::nextFrameAt(gWindow);
		if (!page || frame < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		times.add(state, start, frame);
		dropPage(page);
	}
	times.report(state);
}

// The family at `index`, chosen in turn with the visible family above it (the last one for the
// first), so that each choice destroys one layout and builds the other; only the choice of
// `index` is measured.
void switchToFamily(benchmark::State &state, const Menu &menu, int index) {
	QQmlComponent component(gEngine);
	if (!prepare(component, menu, state)) return;
	auto page = makePage(component, menu);
	const QVariantList families = familiesOf(page.get());
	int from = index;
	for (int step = 1; step < families.size() && from == index; ++step) {
		const int candidate = (index - step + int(families.size())) % int(families.size());
		if (families[candidate].toMap().value("visible", true).toBool()) from = candidate;
	}
	if (from == index) {
		state.SkipWithError("no other family to come from");
		return;
	}
	FrameTimes times;
	for (auto _ : state) {
		openFamily(page.get(), from);
		bench::nextFrame(gWindow);
		const qint64 start = bench::nowNs();
		const bool opened = openFamily(page.get(), index);
		const qint64 frame = bench::nextFrameAt(gWindow);
		if (!opened || frame < 0) {
			state.SkipWithError(opened ? "nothing drawn" : "the family did not open");
			return;
		}
		times.add(state, start, frame);
	}
	times.report(state);
	dropPage(page);
}

// One opening case per menu and one switching case per family its table lists, read from a page
// of each menu: a family added to a menu is measured without a change here.
void registerCases() {
	for (const Menu &menu : gMenus) {
		benchmark::RegisterBenchmark((std::string("BM_Open/") + menu.name).c_str(),
		                             [&menu](benchmark::State &state) { openMenu(state, menu); })
		    ->UseManualTime()
		    ->Unit(benchmark::kMillisecond)
		    ->Iterations(bench::iterations(15));
		QQmlComponent component(gEngine);
		component.setData(menu.qml, QUrl(QString("qrc:/bench/%1Page.qml").arg(menu.name)));
		auto page = makePage(component, menu);
		if (!page) {
			std::fprintf(stderr, "bench_settings_page: %s\n", qPrintable(component.errorString()));
			continue;
		}
		const QVariantList families = familiesOf(page.get());
		for (int i = 0; i < families.size(); ++i) {
			const QVariantMap family = families[i].toMap();
			const std::string name =
			    std::string("BM_Family/") + menu.name + "/" + family.value("layout").toString().toStdString();
			benchmark::RegisterBenchmark(name.c_str(),
			                             [&menu, i](benchmark::State &state) { switchToFamily(state, menu, i); })
			    ->UseManualTime()
			    ->Unit(benchmark::kMillisecond)
			    ->Iterations(bench::iterations(15));
			if (!family.value("visible", true).toBool())
				std::fprintf(stderr, "bench_settings_page: %s is hidden by the configuration\n", name.c_str());
		}
		dropPage(page);
	}
}

} // namespace

int main(int argc, char **argv) {
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	// Call forwarding, hidden by the default configuration, is shown, so that every family is measured.
	if (!environment.start("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                       "[ui]\ndisable_call_forward=0\n")) {
		std::fprintf(stderr, "bench_settings_page: the SIP core did not start\n");
		return 1;
	}
	std::unique_ptr<AccountGui> account(TestAccounts().create("sip:alice@127.0.0.1"));
	if (!account) {
		std::fprintf(stderr, "bench_settings_page: no account\n");
		return 1;
	}
	// Kept by this program: the pages hand it around, but the engine must never collect it.
	QQmlEngine::setObjectOwnership(account.get(), QQmlEngine::CppOwnership);
	gMenus[1].initial.insert("account", QVariant::fromValue(account.get()));
	const int status = bench::runInWindow(environment, argc, argv, gEngine, gWindow, kWindowSize, [&environment]() {
		// And the meetings, which the settings hide once started while no account has a meeting server.
		environment.settings()->setDisableMeetingsFeature(false);
		registerCases();
	});
	gMenus[1].initial.clear();
	return status;
}
