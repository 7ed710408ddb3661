// The contacts page over 10 000 local contacts (or the count given last) and an
// LDAP directory (slapd on the loopback) of as many entries, under Xvfb:
//   tests/run-test xvfb build/bench/bench_contacts [contacts]
// - the resident size of the page over them, above the same page before any
//   contact is made (runs first: it makes the contacts);
// - the page made: from the start of its creation to its first frame;
// - a new search text handed to its list (the list's own wait is over): from
//   then to the frame that shows the updated list; the texts match local
//   contacts, directory entries or both, and the directory is searched too;
//   with the part until the list has its answer, the GUI thread's CPU time and
//   the row items made, per keystroke;
// - the list scrolled by a touchpad's wheel, 60 px a frame: each frame's
//   GUI-thread time and the time between frames.
#include "QmlTestEnvironment.h"
#include "Slapd.h"
#include "bench/BenchContacts.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWheel.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessUsage.h"

#include "app/App.h"
#include "core/search/MagicSearchProxy.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gContacts = 10000;
bool gFilled = false;

// The local contacts, made once, before the first case that lists them; their list is announced
// half a second later, before anything is measured.
void fill() {
	if (gFilled) return;
	gFilled = true;
	// The lists of pages gone are let go first: a list still alive takes every new contact in.
	bench::drain();
	auto announced = std::make_shared<std::atomic_bool>(false);
	auto *coreModel = CoreModel::getInstance().get();
	const auto connection = QObject::connect(
	    coreModel, &CoreModel::friendsCreated, coreModel, [announced]() { *announced = true; }, Qt::DirectConnection);
	bench::fillContacts(gContacts);
	if (!QTest::qWaitFor([announced]() { return announced->load(); }, 20000))
		std::fprintf(stderr, "bench_contacts: the contacts were never announced\n");
	QObject::disconnect(connection);
	bench::drain();
}

const char *const kPage = R"(
import QtQuick
import Vantrope
ContactPage { width: 1200; height: 800 }
)";

std::unique_ptr<QQuickItem> create(QQmlComponent &component) {
	std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
	if (item) item->setParentItem(gWindow->contentItem());
	return item;
}

// The page's list, once its first search has been shown: it is not loading yet before its search
// is ready to run, so rows say when there are contacts.
QQuickItem *listedPage(QQuickItem *page) {
	auto *list = page->property("contactList").value<QQuickItem *>();
	if (!list) return nullptr;
	const bool listed = QTest::qWaitFor(
	    [list]() { return !list->property("loading").toBool() && (!gFilled || list->property("count").toInt() > 0); },
	    20000);
	return listed ? list : nullptr;
}

// A page made and shown with its first search, or null with the reason given to `state`.
std::unique_ptr<QQuickItem> listedPageFor(benchmark::State &state, QQmlComponent &component) {
	fill();
	component.setData(kPage, QUrl("qrc:/bench/ContactPage.qml"));
	auto page = create(component);
	if (!page || !listedPage(page.get())) {
		state.SkipWithError("the contacts were never listed");
		return nullptr;
	}
	return page;
}

void BM_ContactPageMemory(benchmark::State &state) {
	if (gFilled) {
		state.SkipWithError("the contacts exist already: this case runs first");
		return;
	}
	QQmlComponent component(gEngine);
	component.setData(kPage, QUrl("qrc:/bench/ContactPage.qml"));
	double emptyMiB = 0, fullMiB = 0;
	for (auto _ : state) {
		// Twice over no contact: the first compiles the types and loads the images.
		for (int round = 0; round < 2; ++round) {
			auto page = create(component);
			if (!page || !listedPage(page.get())) {
				state.SkipWithError(qPrintable(component.errorString()));
				return;
			}
			bench::nextFrame(gWindow);
			emptyMiB = bench::ProcessUsage::of(getpid()).residentMiB;
			page.reset();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			bench::nextFrame(gWindow);
		}
		auto page = listedPageFor(state, component);
		if (!page) return;
		bench::nextFrame(gWindow);
		fullMiB = bench::ProcessUsage::of(getpid()).residentMiB;
	}
	state.counters["resident_above_empty_MiB"] = fullMiB - emptyMiB;
	state.counters["contacts"] = gContacts;
}
BENCHMARK(BM_ContactPageMemory)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(1));

void BM_ContactPageFirstFrame(benchmark::State &state) {
	fill();
	QQmlComponent component(gEngine);
	component.setData(kPage, QUrl("qrc:/bench/ContactPage.qml"));
	// Types compiled and images loaded once, outside the measure.
	if (auto warm = create(component); !warm || !listedPage(warm.get())) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	bench::nextFrame(gWindow);
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		auto page = create(component);
		if (!page) {
			state.SkipWithError(qPrintable(component.errorString()));
			return;
		}
		const qint64 end = bench::nextFrameAt(gWindow);
		if (end < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		state.SetIterationTime(double(end - start) / 1e9);
		state.PauseTiming();
		listedPage(page.get());
		page.reset();
		bench::nextFrame(gWindow);
		state.ResumeTiming();
	}
	state.counters["contacts"] = gContacts;
}
BENCHMARK(BM_ContactPageFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(8));

// The row items of the list's sections, by address: one not there before a keystroke was made for it.
QSet<const QQuickItem *> rowItems(QQuickItem *list) {
	QSet<const QQuickItem *> items;
	for (const char *name : {"favoritesList", "contactsList", "suggestionsList"}) {
		auto *section = list->findChild<QQuickItem *>(name);
		auto *content = section ? section->property("contentItem").value<QQuickItem *>() : nullptr;
		if (!content) continue;
		for (auto *item : content->childItems())
			items.insert(item);
	}
	return items;
}

void BM_ContactListUpdate(benchmark::State &state) {
	QQmlComponent component(gEngine);
	auto page = listedPageFor(state, component);
	if (!page) return;
	QQuickItem *list = page->property("contactList").value<QQuickItem *>();
	// Local names only, directory names ("Person N") and local ones, directory only, every contact.
	const QStringList texts{"al", "so", "be", "on", "*"};
	int next = 0;
	double cpuMs = 0, answerMs = 0;
	qsizetype made = 0;
	for (auto _ : state) {
		const QString text = texts[next++ % texts.size()];
		const auto before = rowItems(list);
		const double cpuStart = bench::threadCpuMs();
		const qint64 start = bench::nowNs();
		list->setProperty("searchText", text);
		// Woken by the list itself: a poll would add its own period to the figure.
		QEventLoop loop;
		QTimer limit;
		limit.setSingleShot(true);
		QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
		QObject::connect(list, SIGNAL(loadingChanged()), &loop, SLOT(quit()));
		limit.start(20000);
		while (list->property("loading").toBool() && limit.isActive())
			loop.exec();
		if (list->property("loading").toBool()) {
			state.SkipWithError("no rows");
			return;
		}
		const qint64 answered = bench::nowNs();
		state.SetIterationTime(double(bench::nextFrameAt(gWindow) - start) / 1e9);
		cpuMs += bench::threadCpuMs() - cpuStart;
		answerMs += double(answered - start) / 1e6;
		for (auto *item : rowItems(list))
			if (!before.contains(item)) ++made;
	}
	const double keystrokes = double(std::max<qint64>(1, state.iterations()));
	state.counters["answer_ms"] = answerMs / keystrokes;
	state.counters["gui_cpu_ms"] = cpuMs / keystrokes;
	state.counters["items_made"] = double(made) / keystrokes;
	state.counters["contacts"] = gContacts;
}
BENCHMARK(BM_ContactListUpdate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

// Scrolled down from the top by a touchpad's wheel, 60 px a frame, over 36 000 px (600 frames' worth) or to
// the end, the list showing its later pages on the way.
void BM_ContactListScroll(benchmark::State &state) {
	QQmlComponent component(gEngine);
	auto page = listedPageFor(state, component);
	if (!page) return;
	QQuickItem *list = page->property("contactList").value<QQuickItem *>();
	for (auto _ : state) {
		bench::nextFrameAt(gWindow);
		bench::scrollDown(state, gWindow, list);
		state.counters["content_y"] = list->property("contentY").toReal();
	}
	state.counters["contacts"] = gContacts;
}
BENCHMARK(BM_ContactListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gContacts = std::max(1, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!bench::startPortlessCore(environment, home.filePath("friends.db"))) {
		std::fprintf(stderr, "bench_contacts: the SIP core did not start\n");
		return 1;
	}
	App::getInstance()->setCoreStarted(true);
	testpeers::Slapd slapd;
	if (const QString error = slapd.start(home.filePath("slapd"), gContacts); !error.isEmpty()) {
		std::fprintf(stderr, "bench_contacts: %s\n", qPrintable(error));
		return 1;
	}
	bench::inSipThread([&slapd]() {
		auto core = CoreModel::getInstance()->getCore();
		core->addRemoteContactDirectory(slapd.directory(core));
	});
	const int status = bench::runInWindow(environment, argc, argv, gEngine, gWindow);
	slapd.stop();
	return status;
}
