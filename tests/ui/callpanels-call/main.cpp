// The side-panel pages on real calls: two peer cores of our library on the
// loopback call the application's core, and the calls are answered here.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../common/SoundServer.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/CallParams.h"

// What the QML tests ask of the peers (OrviaTest's PanelCalls).
class PanelCalls : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	callfixtures::Peer bob;
	QSharedPointer<CallList> list;

	// A call from "ann" or "bob", answered here (with video when asked), once its
	// media run; `encryption` is "none", "srtp" or "zrtp". Null when a step fails.
	Q_INVOKABLE QObject *answeredCall(const QString &who, bool video = false, const QString &encryption = "none") {
		auto &from = caller(who);
		auto params = from.core()->createCallParams(nullptr);
		params->enableVideo(video);
		params->setMediaEncryption(encryption == "zrtp"   ? vantrope::MediaEncryption::ZRTP
		                           : encryption == "srtp" ? vantrope::MediaEncryption::SRTP
		                                                  : vantrope::MediaEncryption::None);
		return calltest::answerRunning(
		    *list, [&]() { from.call(calltest::applicationPeer(), params); }, video);
	}
	// The state of the peer's last call (the values of VantropeEnums.CallState), -1 without one.
	Q_INVOKABLE int peerState(const QString &who) {
		const auto call = lastCall(caller(who));
		return call ? static_cast<int>(call->getState()) : -1;
	}
	// False when the peer has no call it can hold.
	Q_INVOKABLE bool peerPauses(const QString &who) {
		const auto call = lastCall(caller(who));
		return call && call->pause() == 0;
	}
	// A merge builds its conference on the default account.
	Q_INVOKABLE bool useDefaultAccount() { return calltest::useDefaultAccount(); }
	// The camera the library films with.
	Q_INVOKABLE QString cameraInUse() const {
		return accountfixture::fromSipThread(
		    []() { return QString::fromStdString(accountfixture::core()->getVideoDevice()); });
	}
	// The speaker and microphone gains of the library's current call.
	Q_INVOKABLE QVariantList callGains() const {
		return accountfixture::fromSipThread([]() {
			const auto call = accountfixture::core()->getCurrentCall();
			return call ? QVariantList{call->getSpeakerVolumeGain(), call->getMicrophoneVolumeGain()} : QVariantList{};
		});
	}
	// The microphone and speaker the library's current call uses, by their ids; empty without a call.
	Q_INVOKABLE QStringList callDevices() const {
		return accountfixture::fromSipThread([]() {
			const auto call = accountfixture::core()->getCurrentCall();
			if (!call || !call->getInputAudioDevice() || !call->getOutputAudioDevice()) return QStringList{};
			return QStringList{QString::fromStdString(call->getInputAudioDevice()->getId()),
			                   QString::fromStdString(call->getOutputAudioDevice()->getId())};
		});
	}
	// Where a test leaves pictures of the pages it drew: empty for none.
	Q_INVOKABLE QString shotPath(const QString &name) const { return calltest::shotPath("ORVIA_PANEL_SHOTS", name); }
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (!QTest::qWaitFor(
		        [&]() {
			        return list->rowCount() == 0 && peer.core()->getCallsNb() == 0 && bob.core()->getCallsNb() == 0;
		        },
		        10000))
			qWarning("The calls did not end");
	}

private:
	callfixtures::Peer &caller(const QString &who) { return who == "bob" ? bob : peer; }
	static std::shared_ptr<vantrope::Call> lastCall(const callfixtures::Peer &from) {
		return from.events->created.empty() ? nullptr : from.events->created.back();
	}
};

int main(int argc, char **argv) {
	// One more microphone and speaker to switch to in a call, before the application opens the devices.
	QTemporaryDir soundFolder;
	SoundServer sound(soundFolder.path());
	if (!soundFolder.isValid() ||
	    !sound.start({"module-null-sink sink_name=testspeaker sink_properties=device.description=TestSpeaker",
	                  "module-null-source source_name=testmic description=TestMic"})) {
		qCritical("The sound server did not start");
		return 1;
	}
	return calltest::run<PanelCalls>(argc, argv, "PanelCalls", [](PanelCalls &holder, const QString &folder) {
		if (!holder.bob.start(folder, "bob")) qFatal("The second peer did not start");
		// Each side keeps its retained secrets in a file of its own.
		holder.peer.core()->setZrtpSecretsFile((folder + "/zid-ann").toStdString());
		const QString ownSecrets = folder + "/zid-me";
		accountfixture::inSipThread([ownSecrets]() {
			auto core = accountfixture::core();
			core->setZrtpSecretsFile(ownSecrets.toStdString());
			// A second camera to switch to during a call.
			core->getConfig()->setBool("video", "test_second_pattern", true);
		});
	});
}

#include "main.moc"
