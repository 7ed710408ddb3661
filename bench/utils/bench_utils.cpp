// The utilities' two costs that views pay often: a message turned into rich text (links, mentions of
// the room's participants) in the SIP thread, and an address look-up's round trip from the GUI thread
// to the SIP thread and back, with 10 000 contacts in the store. Also the link and mention patterns on
// long hostile texts at two lengths, whose times should grow with the length, not its square.
#include "../BenchCore.h"
#include "app/App.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/VariantObject.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "model/tool/UriTools.h"
#include "tool/Utils.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kContacts = 10000;

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

std::shared_ptr<vantrope::ChatRoom> gRoom; // SIP thread

void fillStore() {
	inSipThread([]() {
		auto core = CoreModel::getInstance()->getCore();
		auto factory = vantrope::Factory::get();
		auto list = ToolModel::getAppFriendList();
		for (int i = 0; i < kContacts; ++i) {
			auto contact = core->createFriend();
			contact->setName(QString("Contact %1").arg(i).toStdString());
			contact->addAddress(factory->createAddress(QString("sip:user%1@example.org").arg(i).toStdString()));
			contact->setPhoto(QString("image://avatar/%1.png").arg(i).toStdString());
			list->addFriend(contact);
		}
		auto params = core->createConferenceParams(nullptr);
		params->enableChat(true);
		// A one-to-one room: group rooms need a conference server.
		gRoom = core->createChatRoom(params, {factory->createAddress("sip:user4985@example.org")});
	});
}

// 4 000 characters: prose with 20 links and 10 mentions of the room's participant spread through it.
QString message() {
	QString text;
	int links = 0, mentions = 0;
	while (text.size() < 4000) {
		text += "Lorem ipsum dolor sit amet, consectetur adipiscing elit <b>& more</b>. ";
		if (links < 20) {
			text += QString("https://example.org/page/%1?q=%2#top ").arg(links).arg(links * 7);
			++links;
		}
		if (mentions < 10 && links % 2 == 0) {
			text += "@user4985 ";
			++mentions;
		}
	}
	return text.left(4000);
}

void BM_RichText(benchmark::State &state) {
	const QString text = message();
	for (auto _ : state) {
		qint64 ns = 0;
		inSipThread([&]() {
			QElapsedTimer timer;
			timer.start();
			benchmark::DoNotOptimize(ToolModel::encodeTextToRichFormat(text, "ipsum", {}, gRoom));
			ns = timer.nsecsElapsed();
		});
		state.SetIterationTime(double(ns) / 1e9);
	}
	QString rich;
	inSipThread([&]() { rich = ToolModel::encodeTextToRichFormat(text, "ipsum", {}, gRoom); });
	const auto mentions = rich.count("href=\"mention:"), links = rich.count("href=\"https://");
	static std::string error; // the message must outlive the run
	error = QString("%1 links and %2 mentions, not 20 and 10").arg(links).arg(mentions).toStdString();
	if (mentions != 10 || links != 20) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_RichText)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the call in the GUI thread to the answer's arrival in it.
template <class LookUp> void roundTrip(benchmark::State &state, LookUp lookUp) {
	int i = 0;
	for (auto _ : state) {
		QElapsedTimer timer;
		timer.start();
		std::unique_ptr<VariantObject> object(lookUp(QString("sip:user%1@example.org").arg((i++ * 7919) % kContacts)));
		QEventLoop loop;
		QObject::connect(object.get(), &VariantObject::valueChanged, &loop, &QEventLoop::quit);
		loop.exec();
		state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
	}
}

void BM_LookUpDisplayName(benchmark::State &state) {
	roundTrip(state, [](const QString &address) { return Utils::getDisplayName(address); });
}
void BM_LookUpAvatar(benchmark::State &state) {
	roundTrip(state, [](const QString &address) { return Utils::findAvatarByAddress(address); });
}
void BM_LookUpSecurityLevel(benchmark::State &state) {
	roundTrip(state, [](const QString &address) { return Utils::getFriendSecurityLevel(address); });
}
BENCHMARK(BM_LookUpDisplayName)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpAvatar)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpSecurityLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PatternsOnHostileText(benchmark::State &state, const QString &unit) {
	const QString text = unit.repeated(int(state.range(0)) / int(unit.size()));
	for (auto _ : state) {
		benchmark::DoNotOptimize(UriTools::splitUrls(text));
		benchmark::DoNotOptimize(UriTools::splitAtMentions(text));
	}
}
BENCHMARK_CAPTURE(BM_PatternsOnHostileText, word, QString("a"))->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PatternsOnHostileText, schemes, QString("a:"))
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PatternsOnHostileText, user_parts, QString("a@"))
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PatternsOnHostileText, www, QString("www."))
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PatternsOnHostileText, brackets, QString("(("))
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	if (!bench::startCore("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n")) return 1;
	app.setCoreStarted(true);
	fillStore();

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	inSipThread([]() {
		gRoom.reset();
		CoreModel::getInstance()->getCore()->stop();
	});
	return 0;
}
