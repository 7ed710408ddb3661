// Sign-in as the login form does it: from LoginPage::login in the GUI thread,
// through a fresh AccountManager in the SIP thread (profile, addresses, digest
// challenge answered by kamailio on the loopback), to the Ok report back in the
// GUI thread. Between two sign-ins the account is removed again.
#include "../BenchCore.h"
#include "Kamailio.h"
#include "app/App.h"
#include "base/thread/ThreadSanitizer.h"
#include "bench/BenchSmoke.h"
#include "core/login/LoginPage.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

testpeers::Kamailio *gProxy = nullptr;

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

// Back to no account and no credentials; false when the removal does not end.
bool removeEverything() {
	QElapsedTimer waited;
	waited.start();
	while (waited.elapsed() < 5000) {
		auto left = std::make_shared<size_t>(0);
		inSipThread([left]() {
			auto core = CoreModel::getInstance()->getCore();
			for (const auto &account : core->getAccountList())
				core->removeAccount(account);
			for (const auto &info : core->getAuthInfoList())
				core->removeAuthInfo(info);
			core->iterate();
			*left = core->getAccountList().size();
		});
		QCoreApplication::sendPostedEvents();
		if (*left == 0) return true;
		QThread::msleep(1);
	}
	return false;
}

// One sign-in: false when it does not end registered within 5 s.
bool signIn(LoginPage &page, QEventLoop &loop, const QString &server) {
	QTimer limit;
	limit.setSingleShot(true);
	QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
	auto connection = QObject::connect(&page, &LoginPage::registrationStateChanged, &loop, [&page, &loop]() {
		if (page.getRegistrationState() != vantrope::RegistrationState::Progress) loop.quit();
	});
	limit.start(5000);
	page.login("alice", "secret", "", server, VantropeEnums::TransportType::Udp);
	loop.exec();
	QObject::disconnect(connection);
	return page.getRegistrationState() == vantrope::RegistrationState::Ok;
}

void BM_SignIn(benchmark::State &state) {
	LoginPage page;
	QEventLoop loop;
	const QString server = QString("127.0.0.1:%1").arg(gProxy->port);
	std::vector<double> times;
	for (auto _ : state) {
		QElapsedTimer wall;
		wall.start();
		const bool registered = signIn(page, loop, server);
		const double seconds = double(wall.nsecsElapsed()) / 1e9;
		state.SetIterationTime(seconds);
		times.push_back(seconds);
		state.PauseTiming();
		const bool removed = removeEverything();
		state.ResumeTiming();
		if (!registered || !removed) {
			state.SkipWithError(registered ? "the account was not removed" : "the sign-in did not register");
			return;
		}
	}
	std::sort(times.begin(), times.end());
	state.counters["median_ms"] = benchmark::Counter(times[times.size() / 2] * 1000);
	state.counters["max_ms"] = benchmark::Counter(times.back() * 1000);
}
BENCHMARK(BM_SignIn)->Iterations(bench::iterations(50))->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	const QString configuration = QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\n"
	                                      "sip_tls_port=0\n")
	                                  .arg(testpeers::freePort());
	if (!bench::startCore(configuration.toUtf8())) return 1;
	testpeers::Kamailio proxy;
	const QString error = proxy.start(home.path() + "/kamailio");
	if (!error.isEmpty()) {
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	gProxy = &proxy;

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	removeEverything();
	proxy.stop();
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	return 0;
}
