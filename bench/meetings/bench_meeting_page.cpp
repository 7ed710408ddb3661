// The meetings page over a registered account's meetings, under Xvfb:
//   tests/run-test xvfb build/bench/bench_meeting_page [meetings]
// From the creation of the page (what the meetings tab does when it is chosen) to its first
// frame, and to the frame after the list's rows are in place (loading false); then the list scrolled
// 60 px a frame through its meetings, each frame's GUI-thread time and the time between frames.
// Without the page: the meeting list under its proxy, from the proxy's creation (which makes the
// list) to its first page of rows; and one keystroke in the search field, to the proxy's new rows.
#include "Kamailio.h"
#include "QmlTestEnvironment.h"
#include "bench/BenchFigures.h"
#include "bench/BenchItemLoad.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWheel.h"
#include "bench/BenchWindow.h"
#include "tests/common/FreePort.h"

#include "app/App.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/conference/ConferenceInfoProxy.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/conference/MeetingBook.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gMeetings = 5000;

const char *const kPage = R"(
import QtQuick
import Vantrope
MeetingPage { width: 1020; height: 700 }
)";

bool rowsInPlace(QQuickItem *page) {
	auto *list = page->findChild<QQuickItem *>("conferenceList");
	return list && !list->property("loading").toBool() && list->property("count").toInt() > 1;
}

void BM_MeetingPage(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kPage, QUrl("qrc:/bench/MeetingPage.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	// As the first click on the tab finds it: no list of meetings yet, so the page makes and fills one.
	bench::measureItemLoad(state, component, gWindow, rowsInPlace, 30000, false, "worst_rows_in_place_ms", []() {
		App::getInstance()->setConferenceInfoList(nullptr);
		bench::drain();
	});
	state.counters["meetings"] = gMeetings;
}
BENCHMARK(BM_MeetingPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

// Scrolled down from the top, 60 px a frame (3 600 px a second at 60 frames a second),
// over 36 000 px (600 frames' worth) or to the end, the list loading its later pages on the way.
void BM_MeetingListScroll(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kPage, QUrl("qrc:/bench/MeetingPage.qml"));
	std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
	if (!page) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	page->setParentItem(gWindow->contentItem());
	if (!QTest::qWaitFor([&]() { return rowsInPlace(page.get()); }, 30000)) {
		state.SkipWithError("the rows never came");
		return;
	}
	auto *list = page->findChild<QQuickItem *>("conferenceList");
	for (auto _ : state) {
		QMetaObject::invokeMethod(list, "positionViewAtBeginning");
		bench::nextFrameAt(gWindow);
		bench::scrollDown(state, gWindow, list);
		state.counters["rows"] = list->property("count").toInt();
		state.counters["content_y"] = list->property("contentY").toReal();
	}
	state.counters["meetings"] = gMeetings;
}
BENCHMARK(BM_MeetingListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page's proxy over a new list, as the meetings tab makes them when none exists yet; null when
// the list never held its meetings. The first page is the one of a 700 px high list.
std::unique_ptr<ConferenceInfoProxy> makeMeetingList() {
	App::getInstance()->setConferenceInfoList(nullptr);
	auto proxy = std::make_unique<ConferenceInfoProxy>();
	proxy->setFilterType(ConferenceInfoProxy::None);
	proxy->setInitialDisplayItems(22);
	proxy->setDisplayItemsStep(11);
	const auto list = App::getInstance()->getConferenceInfoList();
	if (!list) return nullptr;
	// The list is made rebuilding: its rows are in once that is over.
	if (list->isUpdating()) {
		QEventLoop loop;
		QObject::connect(list.get(), &ListProxy::isUpdatingChanged, &loop, [&]() {
			if (!list->isUpdating()) loop.quit();
		});
		QTimer::singleShot(30000, &loop, &QEventLoop::quit);
		loop.exec();
	}
	// Today's row and every meeting; the page's rows are sorted and filtered when first asked for.
	if (list->isUpdating() || list->rowCount() <= gMeetings || proxy->rowCount() == 0) proxy.reset();
	return proxy;
}

// Lets the previous list and its records go, outside the measure.
void dropMeetingList(std::unique_ptr<ConferenceInfoProxy> &proxy) {
	proxy.reset();
	App::getInstance()->setConferenceInfoList(nullptr);
	bench::drain();
}

void BM_MeetingListBuild(benchmark::State &state) {
	bench::Figures buildMs;
	// The list the page benchmarks left goes before the first build too, outside the measure.
	std::unique_ptr<ConferenceInfoProxy> none;
	dropMeetingList(none);
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		auto proxy = makeMeetingList();
		const qint64 end = bench::nowNs();
		if (!proxy) {
			state.SkipWithError("the list never held the meetings");
			return;
		}
		buildMs.add(double(end - start) / 1e6);
		state.SetIterationTime(buildMs.values.back() / 1e3);
		state.counters["rows"] = proxy->rowCount();
		dropMeetingList(proxy);
	}
	buildMs.report(state, "build_ms");
	state.counters["meetings"] = gMeetings;
}
BENCHMARK(BM_MeetingListBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

// "meeting 4" typed a character at a time, then again from an empty field (not measured): each
// iteration one more character, to the proxy's rows for it.
void BM_MeetingFilterKeystroke(benchmark::State &state) {
	auto proxy = makeMeetingList();
	if (!proxy) {
		state.SkipWithError("the list never held the meetings");
		return;
	}
	const QString typed = "meeting 4";
	int typedLength = 0;
	bench::Figures keystrokeMs;
	for (auto _ : state) {
		if (typedLength == typed.size()) {
			proxy->setFilterText(QString());
			typedLength = 0;
		}
		++typedLength;
		const qint64 start = bench::nowNs();
		proxy->setFilterText(typed.left(typedLength));
		const int rows = proxy->rowCount();
		keystrokeMs.add(double(bench::nowNs() - start) / 1e6);
		state.SetIterationTime(keystrokeMs.values.back() / 1e3);
		if (rows == 0) {
			state.SkipWithError("no meeting matched");
			break;
		}
	}
	keystrokeMs.report(state, "keystroke_ms");
	state.counters["meetings"] = gMeetings;
	dropMeetingList(proxy);
}
BENCHMARK(BM_MeetingFilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(90));

// Alice registered to kamailio, with `count` meetings of hers in the store, an hour apart from today on.
bool prepare(const QString &registrar, int count) {
	bool registered = false;
	bench::inSipThread([&]() {
		auto core = CoreModel::getInstance()->getCore();
		const auto factory = vantrope::Factory::get();
		core->addAuthInfo(factory->createAuthInfo("alice", "", testpeers::Kamailio::password("alice").toStdString(), "",
		                                          "", "127.0.0.1"));
		auto params = core->createAccountParams();
		const int port = core->getConfig()->getInt("sip", "sip_udp_port", 0);
		// Named already: the program names an unnamed account, which registers it again.
		auto identity = factory->createAddress(QString("sip:alice@127.0.0.1:%1").arg(port).toStdString());
		identity->setDisplayName("Alice");
		params->setIdentityAddress(identity);
		params->setServerAddress(factory->createAddress(registrar.toStdString()));
		params->enableRegister(true);
		auto account = core->createAccount(params);
		if (core->addAccount(account) != 0) return;
		core->setDefaultAccount(account);
		const QDateTime first = QDateTime(QDate::currentDate().addDays(1), QTime(8, 0));
		for (int i = 0; i < count; ++i) {
			vantrope::ConferenceInfo info;
			info.setUri(factory->createAddress(QString("sip:meeting-%1@127.0.0.1").arg(i).toStdString()));
			info.setOrganizer(params->getIdentityAddress());
			info.setParticipants({factory->createAddress("sip:bob@127.0.0.1")});
			info.setSubject(QString("Meeting %1").arg(i).toStdString());
			info.setDateTime(first.addSecs(3600 * i).toSecsSinceEpoch());
			info.setDuration(30);
			core->meetings().keep(info);
		}
		registered = true;
	});
	if (!registered) return false;
	QDeadlineTimer deadline(10000);
	while (!deadline.hasExpired()) {
		bool ok = false;
		bench::inSipThread([&]() {
			auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
			ok = account && account->getState() == vantrope::RegistrationState::Ok;
		});
		if (ok) return true;
		QTest::qWait(20);
	}
	return false;
}

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gMeetings = std::max(1, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	const QByteArray configuration = QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\n"
	                                         "sip_tls_port=0\n[storage]\nuri=%2/data.db\n")
	                                     .arg(testpeers::freePort())
	                                     .arg(home.path())
	                                     .toUtf8();
	if (!environment.start(configuration)) {
		std::fprintf(stderr, "bench_meeting_page: the SIP core did not start\n");
		return 1;
	}
	testpeers::Kamailio proxy;
	QDir().mkpath(home.filePath("kamailio"));
	if (const QString error = proxy.start(home.filePath("kamailio")); !error.isEmpty()) {
		std::fprintf(stderr, "bench_meeting_page: %s\n", qPrintable(error));
		return 1;
	}
	if (!prepare(proxy.uri("udp"), gMeetings)) {
		std::fprintf(stderr, "bench_meeting_page: alice did not register\n");
		return 1;
	}
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
