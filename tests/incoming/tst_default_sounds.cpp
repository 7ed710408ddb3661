// A program with its default settings rings an incoming call and sounds a new message with the
// sounds the build made. Built beside the program (bin/), so it finds the package's share folder
// where the program does; the sounds are played on the null device into a file.
#include "../call/CallFixture.h"
#include "../vantrope/TestPeers.h"
#include "NotifiedApp.h"
#include "core/chat/ChatList.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace callfixture;
using callfixtures::Wav;
using desktopbus::FakeNotifications;

namespace {
QString played() {
	return QDir::homePath() + "/played.wav";
}

// `sound` was played from its start, `rounds` times at least.
bool playedInFull(const Wav &sound, const Wav &out, int rounds) {
	if (sound.samples.empty() || out.rate != sound.rate || out.samples.size() < rounds * sound.samples.size())
		return false;
	for (int round = 0; round < rounds; ++round)
		if (!std::equal(sound.samples.begin(), sound.samples.end(), out.samples.begin() + round * sound.samples.size()))
			return false;
	return true;
}
} // namespace

class TestDefaultSounds : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	callfixtures::Peer mBob;
	testpeers::Sipp mRegistrar;

public:
	TestDefaultSounds(FakeNotifications *, App *) {}

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mBob.start(mDir.path(), "bob"));
		// Messages are told only for an account that is registered.
		QVERIFY(mRegistrar.start("registrar_ok.xml", "u1", mDir.path()));
		auto me = fromSipThread([this]() {
			return addAccount({ownAddress(), true, false, QString("sip:127.0.0.1:%1").arg(mRegistrar.port)});
		});
		QVERIFY(me);
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([me]() { return int(me->getState()); }),
		                          int(vantrope::RegistrationState::Ok), 10000);
	}

	// The caller lets it ring, then gives up: the ring loops until then, and stops with the call.
	void incomingCallRings() {
		const QString ring = fromSipThread([]() { return SettingsModel::getInstance()->getRingtone(); });
		QVERIFY2(ring.endsWith("/share/sounds/vantrope/ring.wav"), qPrintable(ring));
		const Wav sound = Wav::read(ring);
		QVERIFY(sound.seconds() > 1);

		testpeers::Sipp caller;
		QVERIFY(caller.start("uac_ring_cancel.xml", "u1", mDir.path(),
		                     {QString("127.0.0.1:%1").arg(corePort()), "-s", "me", "-m", "1", "-d",
		                      QString::number(int(sound.seconds() * 1000) + 1500)}));
		QTRY_VERIFY_WITH_TIMEOUT(playedInFull(sound, Wav::read(played()), 2), 15000);
		QTRY_COMPARE_WITH_TIMEOUT(caller.process.state(), QProcess::NotRunning, 15000);
		QCOMPARE(caller.process.exitCode(), 0);
		// The ring stopped with the call: the player let go of the file and wrote what it holds.
		QTRY_VERIFY_WITH_TIMEOUT(Wav::announcedSamples(played()) > 0, 5000);
		QCOMPARE(Wav::announcedSamples(played()), qint64(Wav::read(played()).samples.size()));
	}

	// Ringing switched off (do-not-disturb does so): the call comes and goes in silence.
	void noRingWhenRingingIsOff() {
		inSipThread([]() { SettingsModel::getInstance()->enableRinging(false); });
		QFile::remove(played());
		testpeers::Sipp caller;
		QVERIFY(caller.start("uac_ring_cancel.xml", "u1", mDir.path(),
		                     {QString("127.0.0.1:%1").arg(corePort()), "-s", "me", "-m", "1", "-d", "1000"}));
		QTRY_COMPARE_WITH_TIMEOUT(caller.process.state(), QProcess::NotRunning, 15000);
		QCOMPARE(caller.process.exitCode(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }), 0, 5000);
		QVERIFY(!QFile::exists(played()));
		inSipThread([]() { SettingsModel::getInstance()->enableRinging(true); });
	}

	void messageSounds() {
		const QString chime =
		    fromSipThread([]() { return SettingsModel::getInstance()->getChatNotificationSoundPath(); });
		QVERIFY2(chime.endsWith("/share/sounds/vantrope/incoming_chat.wav"), qPrintable(chime));
		const Wav sound = Wav::read(chime);
		QVERIFY(sound.seconds() > 0.1);
		QFile::remove(played());

		callfixtures::basicChatRoom(mBob.core(), ownAddress().toStdString())->createMessageFromUtf8("Hello")->send();
		QTRY_VERIFY_WITH_TIMEOUT(playedInFull(sound, Wav::read(played()), 1), 10000);
	}
};

int main(int argc, char *argv[]) {
	const auto startCore = []() {
		return start(QString("[storage]\nuri=%1/chat.db\n").arg(QDir::homePath()) + callfixtures::kNullDevices +
		             "null_local_playback_wav=" + played() + "\n");
	};
	return notifiedapp::run<TestDefaultSounds>(
	    argc, argv, startCore, [](App &app, bool set) { app.setChatList(set ? ChatList::create() : nullptr); });
}

#include "tst_default_sounds.moc"
