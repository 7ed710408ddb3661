// The call layouts on real calls: peer cores of our library on the loopback call the application's
// core with the test-pattern camera, are answered here, and may be merged into a conference here.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/PeerRenderers.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceCore.h"
#include "vantrope/CallParams.h"
#include "vantrope/Factory.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/video/VideoPreview.h"

// What the QML tests ask of the peers (OrviaTest's LayoutPeers).
class LayoutPeers : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	std::array<callfixtures::Peer, 7> others;
	QSharedPointer<CallList> list;

	// The peer names, "ann" first.
	static QStringList names() { return {"ann", "bob", "carl", "dave", "eve", "fred", "gina", "hugo"}; }

	// A call from `who`, answered here, with video both ways when asked, once its media run.
	Q_INVOKABLE QObject *answeredCall(const QString &who, bool video = true) {
		auto &from = caller(who);
		auto params = video ? callfixtures::quietFilming(from) : from.core()->createCallParams(nullptr);
		return calltest::answerRunning(
		    *list, [&]() { from.call(calltest::applicationPeer(), params); }, video);
	}
	// Calls from the first `peers` names, with video, answered and merged: the first call, once all
	// are in the conference. Null when a step fails.
	Q_INVOKABLE QObject *conferenceCall(int peers) {
		QList<QSharedPointer<CallCore>> calls;
		for (const QString &who : names().mid(0, peers)) {
			auto &from = caller(who);
			auto params = callfixtures::quietFilming(from);
			calls << calltest::answer(
			    *list, [&]() { from.call(calltest::applicationPeer(), params); }, true);
		}
		using State = VantropeEnums::CallState;
		for (const auto &call : calls)
			if (!call || !QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000))
				return nullptr;
		emit list->lMergeAll();
		const bool merged = QTest::qWaitFor(
		    [&]() {
			    for (const auto &call : calls)
				    if (!call->getConferenceCore()) return false;
			    return true;
		    },
		    10000);
		return merged ? new CallGui(calls.first()) : nullptr;
	}
	// Every call merged into one conference, as the call list's button does.
	Q_INVOKABLE void mergeAll() { emit list->lMergeAll(); }
	// A merge builds its conference on the default account.
	Q_INVOKABLE bool useDefaultAccount() { return calltest::useDefaultAccount(); }
	// `who` speaks into its call (bob and carl hear a tone in their microphones) or is quiet;
	// false without a call.
	Q_INVOKABLE bool speaks(const QString &who, bool speaking) {
		const auto call = lastCall(caller(who));
		if (!call) return false;
		call->setMicrophoneMuted(!speaking);
		return true;
	}
	// `who` holds its call; false when it has none it can hold.
	Q_INVOKABLE bool peerPauses(const QString &who) {
		const auto call = lastCall(caller(who));
		return call && call->pause() == 0;
	}
	// `who` ends its call; false without one.
	Q_INVOKABLE bool peerHangsUp(const QString &who) {
		const auto call = lastCall(caller(who));
		return call && call->terminate() == 0;
	}
	// `who` shares its screen (the test's X screen) on a line of its own, or stops; false without a
	// call or while the call is busy with another change.
	Q_INVOKABLE bool peerShares(const QString &who, bool sharing) {
		const auto call = lastCall(caller(who));
		if (!call) return false;
		if (sharing) {
			auto source = vantrope::Factory::get()->createVideoSourceDescriptor();
			source->setScreenSharing(vantrope::VideoSourceScreenSharingType::Display,
			                         vantrope::VideoSourceDescriptor::displayPayload(0));
			call->setVideoSource(source);
		}
		auto params = call->getParams()->clone();
		params->enableScreenSharing(sharing);
		return call->update(params) == 0;
	}
	// From now on what `who` receives of its call is drawn in a renderer of the test's; false without a call.
	Q_INVOKABLE bool watch(const QString &who) { return renderers.watch(who, lastCall(caller(who))); }
	// What `who`'s renderer shows: its size and the colours at the centres of its four quadrants.
	Q_INVOKABLE QString seenBy(const QString &who) const { return renderers.seenBy(who); }
	// Whether `who` sees a picture of `width` x `height` whose quadrants are near these colours, in
	// reading order.
	Q_INVOKABLE bool sees(const QString &who, int width, int height, const QStringList &colours) const {
		return renderers.sees(who, width, height, colours);
	}
	// Whether the application's camera films for a view: our own tile or the preview shows it.
	Q_INVOKABLE bool cameraOpen() const {
		return accountfixture::fromSipThread([]() { return accountfixture::core()->videoPreview().isRunning(); });
	}
	// Where a test leaves pictures of the views it drew: empty for none.
	Q_INVOKABLE QString shotPath(const QString &name) const { return calltest::shotPath("ORVIA_LAYOUT_SHOTS", name); }
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (!QTest::qWaitFor(
		        [&]() {
			        if (list->rowCount() != 0 || peer.core()->getCallsNb() != 0) return false;
			        for (const auto &other : others)
				        if (other.driver && other.core()->getCallsNb() != 0) return false;
			        return true;
		        },
		        10000))
			qWarning("The calls did not end");
		renderers.clear();
	}

private:
	PeerRenderers renderers;
	callfixtures::Peer &caller(const QString &who) {
		const int index = names().indexOf(who);
		return index <= 0 ? peer : others[index - 1];
	}
	static std::shared_ptr<vantrope::Call> lastCall(const callfixtures::Peer &from) {
		return from.events->created.empty() ? nullptr : from.events->created.back();
	}
};

int main(int argc, char **argv) {
	return calltest::run<LayoutPeers>(argc, argv, "LayoutPeers", [](LayoutPeers &holder, const QString &folder) {
		// The larger grids' pictures alone need more than four peers.
		const int peers = qEnvironmentVariableIsSet("ORVIA_LAYOUT_SHOTS") ? int(holder.others.size()) : 3;
		for (int i = 0; i < peers; ++i) {
			const QString name = LayoutPeers::names()[i + 1];
			QString extra;
			if (name == "bob" || name == "carl") {
				const QString tone = QString("%1/%2-tone.wav").arg(folder, name);
				if (!callfixtures::writeToneWav(tone, 48000, name == "bob" ? 440 : 880, 12000, 2))
					qFatal("No tone for %s", qPrintable(name));
				extra = QString("[sound]\nnull_capture_wav=%1\n").arg(tone);
			}
			if (!holder.others[i].start(folder, name, extra)) qFatal("A peer did not start");
		}
	});
}

#include "main.moc"
