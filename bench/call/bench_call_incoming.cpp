// An incoming call as the application first sees it: from the INVITE leaving a
// socket on the loopback to the new call object in the list of calls, in the
// GUI thread (the SIP stack, the core's events, the call model and object built
// in the SIP thread, the hand-over and the row inserted). Each call is then
// declined and acknowledged before the next. A second measure ends on the desktop:
// the Notify call that reaches the notification service of a private session bus.
#include "../../tests/common/DesktopBus.h"
#include "../BenchCore.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "bench/BenchSmoke.h"
#include "core/call/CallCore.h"
#include "core/call/CallList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

quint16 freeUdpPort() {
	QUdpSocket probe;
	probe.bind(QHostAddress::LocalHost, 0);
	return probe.localPort();
}

// A caller that speaks SIP over one UDP socket: an INVITE out, and the ACK of its final answer.
class RawCaller {
public:
	explicit RawCaller(quint16 target) : mTarget(target) {
		mSocket.bind(QHostAddress::LocalHost, 0);
		QObject::connect(&mSocket, &QUdpSocket::readyRead, [this]() { readAnswers(); });
	}

	void invite(int round) {
		mRound = round;
		mFinal = false;
		mDatagram = request("INVITE", QString()).toUtf8();
		mSocket.writeDatagram(mDatagram, QHostAddress::LocalHost, mTarget);
	}
	bool finalAnswered() const { return mFinal; }

private:
	QString branch() const { return QString("z9hG4bK-bench-%1").arg(mRound); }
	QString callId() const { return QString("bench-call-%1@127.0.0.1").arg(mRound); }
	QString request(const QString &method, const QString &toTag) const {
		const QString uri = QString("sip:me@127.0.0.1:%1").arg(mTarget);
		const QString sdp = QString("v=0\r\no=- %1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
		                            "m=audio 40000 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n")
		                        .arg(mRound);
		const bool invite = method == "INVITE";
		QString text = QString("%1 %2 SIP/2.0\r\n").arg(method, uri);
		text += QString("Via: SIP/2.0/UDP 127.0.0.1:%1;branch=%2;rport\r\n").arg(mSocket.localPort()).arg(branch());
		text += "Max-Forwards: 70\r\n";
		text += QString("From: <sip:bench@127.0.0.1:%1>;tag=bench%2\r\n").arg(mSocket.localPort()).arg(mRound);
		text += QString("To: <%1>%2\r\n").arg(uri, toTag.isEmpty() ? QString() : ";tag=" + toTag);
		text += QString("Call-ID: %1\r\n").arg(callId());
		text += QString("CSeq: 1 %1\r\n").arg(method);
		text += QString("Contact: <sip:bench@127.0.0.1:%1>\r\n").arg(mSocket.localPort());
		if (invite) {
			text += "Content-Type: application/sdp\r\n";
			text += QString("Content-Length: %1\r\n\r\n").arg(sdp.toUtf8().size()) + sdp;
		} else
			text += "Content-Length: 0\r\n\r\n";
		return text;
	}
	void readAnswers() {
		static const QRegularExpression status("^SIP/2\\.0 (\\d{3})");
		static const QRegularExpression toTag("\\r\\nTo:[^\\r]*;tag=([^;\\r]+)",
		                                      QRegularExpression::CaseInsensitiveOption);
		while (mSocket.hasPendingDatagrams()) {
			const QString answer = QString::fromUtf8(mSocket.receiveDatagram().data());
			const auto code = status.match(answer);
			if (!code.hasMatch() || code.captured(1).toInt() < 200 || !answer.contains(callId())) continue;
			// A final answer is acknowledged, each time it comes.
			const QString ack = request("ACK", toTag.match(answer).captured(1));
			mSocket.writeDatagram(ack.toUtf8(), QHostAddress::LocalHost, mTarget);
			mFinal = true;
		}
	}

	QUdpSocket mSocket;
	quint16 mTarget;
	int mRound = 0;
	bool mFinal = false;
	QByteArray mDatagram;
};

// Runs the event loop until `condition` holds or the time is out.
template <class Condition> bool waitFor(Condition condition, int timeoutMs = 5000) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
	}
	return true;
}

quint16 gPort = 0;

// Declines the one call of the list and waits for the caller's acknowledgement; false when it did not come.
bool declineTheCall(const QSharedPointer<CallList> &list, const RawCaller &caller) {
	auto call = list->getCallAt(list->rowCount() - 1);
	emit call->lDecline();
	if (!waitFor([&]() { return caller.finalAnswered() && list->rowCount() == 0; })) return false;
	call.reset();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	return true;
}

void reportDelays(benchmark::State &state, std::vector<double> &delays) {
	std::sort(delays.begin(), delays.end());
	if (delays.empty()) return;
	state.counters["median_ms"] = delays[delays.size() / 2];
	state.counters["p90_ms"] = delays[delays.size() * 9 / 10];
	state.counters["max_ms"] = delays.back();
}

void BM_IncomingCallToCallList(benchmark::State &state) {
	auto list = App::getInstance()->getCallList();
	RawCaller caller(gPort);
	std::vector<double> delays;
	QElapsedTimer wall;
	bool inserted = false;
	auto connection = QObject::connect(list.get(), &QAbstractItemModel::rowsInserted, [&]() { inserted = true; });
	int round = 0;
	for (auto _ : state) {
		inserted = false;
		wall.start();
		caller.invite(++round);
		if (!waitFor([&]() { return inserted; })) {
			state.SkipWithError("no call object came");
			break;
		}
		const double seconds = double(wall.nsecsElapsed()) / 1e9;
		state.SetIterationTime(seconds);
		delays.push_back(seconds * 1000);
		state.PauseTiming();
		if (!declineTheCall(list, caller)) {
			state.SkipWithError("the call was not declined");
			break;
		}
		state.ResumeTiming();
	}
	QObject::disconnect(connection);
	reportDelays(state, delays);
}
BENCHMARK(BM_IncomingCallToCallList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(60));

desktopbus::FakeNotifications *gDesktop = nullptr;

void BM_IncomingInviteToDesktopNotify(benchmark::State &state) {
	// Made here, so that the measure of the call list runs without notifications.
	App::getInstance()->initNotifications();
	auto list = App::getInstance()->getCallList();
	RawCaller caller(gPort);
	std::vector<double> delays;
	QElapsedTimer wall;
	int round = 0;
	for (auto _ : state) {
		const qsizetype shown = gDesktop->shown.size();
		wall.start();
		caller.invite(1000 + ++round);
		if (!waitFor([&]() { return gDesktop->shown.size() > shown; })) {
			state.SkipWithError("no notification came");
			break;
		}
		const double seconds = double(wall.nsecsElapsed()) / 1e9;
		state.SetIterationTime(seconds);
		delays.push_back(seconds * 1000);
		state.PauseTiming();
		if (!waitFor([&]() { return list->rowCount() == 1; })) {
			state.SkipWithError("no call object came");
			break;
		}
		if (!declineTheCall(list, caller)) {
			state.SkipWithError("the call was not declined");
			break;
		}
		state.ResumeTiming();
	}
	reportDelays(state, delays);
}
BENCHMARK(BM_IncomingInviteToDesktopNotify)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60));

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	desktopbus::PrivateBus bus;
	if (!bus.start()) return 1;
	App app(argc, argv);
	gPort = freeUdpPort();
	if (!bench::startCore(
	        QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	                "[storage]\nuri=%2/calls.db\n[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n")
	            .arg(gPort)
	            .arg(home.path())
	            .toUtf8()))
		return 1;
	App::getInstance()->setCallList(CallList::create());
	desktopbus::FakeNotifications desktop;
	if (!desktop.start(bus.address)) return 1;
	gDesktop = &desktop;

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	App::getInstance()->setCallList(nullptr);
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	QCoreApplication::sendPostedEvents();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	return 0;
}
