// Calls and chat rooms made by the model layer: a core registered with sipp
// calls a second core on the loopback interface.
#include "CallFixtures.h"
#include "ToolTestCore.h"
#include "base/paths/AppPaths.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Config.h"
#include "vantrope/media/ProgressTones.h"
#include "vantrope/media/TonePlayer.h"

#include <QTest>

using namespace callfixtures;
using Level = vantrope::Conference::SecurityLevel;
using Backend = vantrope::ChatParams::Backend;
// QTest::addColumn and QFETCH carry values by metatype; roomParameters has a column of each of
// these two enums.
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(Backend)

class TestToolModelCalls : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Must stay alive while messages are made, since the application does not own an installed
	// translator. The expected error texts are the English ones.
	QTranslator mEnglish;
	// Answers the registration of proxy_0 only; the other accounts do not point to its port.
	testpeers::Sipp mRegistrar;
	// Lives in the test's own thread, so slots call ToolModel and the core directly. Waiting is
	// done with the QTRY_ macros, which keep the event loop running meanwhile; a plain blocking
	// wait would hold up this thread, and the core with it.
	std::shared_ptr<CoreModel> mModel;
	std::shared_ptr<SettingsModel> mSettings;
	// The other end of the calls, a core of its own on the loopback interface. It also stands in
	// for a conference server in the group call slot.
	Peer mBob;
	// The UDP port of our core, chosen here so that bob can be told where to call alice.
	quint16 mPort = 0;

	std::shared_ptr<vantrope::Core> core() const { return mModel->getCore(); }
	// The index is the position in the core's list, which follows the proxy_ sections: 0 to 2. It
	// is not checked, so "none" (-1 in refusals) must be handled before calling.
	std::shared_ptr<vantrope::Account> account(int index) const {
		auto accounts = core()->getAccountList();
		return *std::next(accounts.begin(), index);
	}
	// The account's parameters changed on a copy, as the application changes them.
	void change(const std::shared_ptr<vantrope::Account> &account,
	            const std::function<void(vantrope::AccountParams &)> &edit) {
		// The edit works on the clone and takes effect only through setParams, which returns 0
		// when the account accepts it.
		auto params = account->getParams()->clone();
		edit(*params);
		QCOMPARE(account->setParams(params), 0);
	}
	// Ending a call takes an exchange with the peer, so this waits until both cores count no
	// calls; otherwise the next slot could still see this one's. A wait that times out returns
	// from this helper only, not from the slot that called it.
	void hangUpAll() {
		core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(mBob.core()->getCallsNb(), 0, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(core()->getCallsNb(), 0, 5000);
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		// Installed before any error text is produced, as refusals compares the translated
		// messages word for word.
		QVERIFY(tooltest::installCatalogue(mEnglish, "en"));
		QVERIFY(mBob.start(mDir.path(), "bob"));
		// Started before the configuration is put together, because proxy_0's server address takes
		// its port from here.
		QVERIFY(mRegistrar.start("registrar_ok.xml", "u1", mDir.path()));
		mPort = testpeers::freePort();
		// proxy_0 registers with sipp; proxy_1 never registers; proxy_2's registrar never answers.
		mModel = tooltest::startCore(
		    mDir,
		    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
		            "default_proxy=0\n[storage]\nuri=$DIR/data.db\n"
		            "[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n"
		            "null_local_playback_wav=$DIR/tones.wav\n"
		            "[proxy_0]\nreg_identity=sip:alice@127.0.0.1\nreg_proxy=sip:127.0.0.1:%2\nreg_sendregister=1\n"
		            "[proxy_1]\nreg_identity=sip:carol@127.0.0.1\nreg_proxy=sip:127.0.0.1\nreg_sendregister=0\n"
		            "[proxy_2]\nreg_identity=sip:dave@127.0.0.1\nreg_proxy=sip:127.0.0.1:%3\n"
		            "reg_sendregister=1\n")
		        .arg(mPort)
		        .arg(mRegistrar.port)
		        .arg(testpeers::freePort()));
		// startCore returns null when it cannot write the configuration file.
		QVERIFY(mModel && core());
		mSettings = SettingsModel::create();
		// Calls are refused while the default account is not registered, so the slots can start
		// only once proxy_0 is.
		QTRY_COMPARE_WITH_TIMEOUT(account(0)->getState(), vantrope::RegistrationState::Ok, 10000);
	}
	void cleanupTestCase() {
		// The settings are released while the core is still running.
		mSettings.reset();
		core()->stop();
	}
	// Runs before each slot and each data row: several of them leave another default account, or
	// none, behind.
	void init() { core()->setDefaultAccount(account(0)); }

	void refusals_data() {
		QTest::addColumn<int>("defaultAccount"); // -1: none
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("error");
		const QString offline = "Your account is offline. Reconnect before placing a call.";
		QTest::newRow("no default account") << -1 << mBob.uri() << offline;
		QTest::newRow("account that does not register") << 1 << mBob.uri() << offline;
		// proxy_2 does try to register, but nothing was started on its port, so it stays short of
		// the Ok state and is treated like the offline ones.
		QTest::newRow("account still registering") << 2 << mBob.uri() << offline;
		// Both reasons for refusal hold here; the expected text shows that the account is examined
		// before the address.
		QTest::newRow("offline comes before a bad address") << 1 << "https://x.org" << offline;
		QTest::newRow("uninterpretable address")
		    << 0 << "https://x.org"
		    << "The calling address is not an interpretable SIP address : https://x.org";
	}
	void refusals() {
		QFETCH(int, defaultAccount);
		QFETCH(QString, address);
		QFETCH(QString, error);
		// A negative index selects no account; it must not reach account(), which would step back
		// from the start of the list.
		core()->setDefaultAccount(defaultAccount < 0 ? nullptr : account(defaultAccount));
		QString message;
		QVERIFY(!ToolModel::createCall(address, {}, {}, {}, vantrope::MediaEncryption::None, &message));
		QCOMPARE(message, error);
		// The same refusal with nowhere to write the message: the pointer is optional.
		QVERIFY(!ToolModel::createCall(address, {}, {}, {}, vantrope::MediaEncryption::None, nullptr));
		// Neither attempt may leave a call behind.
		QCOMPARE(core()->getCallsNb(), 0);
	}

	void callReachesThePeer_data() {
		QTest::addColumn<QVariantMap>("options");
		QTest::addColumn<bool>("video");
		QTest::addColumn<bool>("mic");
		// Without options a call has its microphone on and its video off.
		QTest::newRow("audio only") << QVariantMap{} << false << true;
		QTest::newRow("video without microphone")
		    << QVariantMap{{"localVideoEnabled", true}, {"microEnabled", false}} << true << false;
	}
	void callReachesThePeer() {
		QFETCH(QVariantMap, options);
		QFETCH(bool, video);
		QFETCH(bool, mic);
		// The list still holds the calls of earlier rows and slots; emptied, its size of 1 below
		// can only mean this call.
		mBob.events->created.clear();
		QString message;
		// The host and port lead to bob whatever the user name. This one has a hyphen and an
		// underscore in it to test the name of the record file below.
		QVERIFY(ToolModel::createCall("sip:jean-luc_b@127.0.0.1:" + QString::number(mBob.port), options, {},
		                              {{"X-Room", "7"}}, vantrope::MediaEncryption::None, &message));
		QVERIFY(message.isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(mBob.events->created.size(), size_t(1), 5000);
		// The caller bob sees is the identity of the default account, proxy_0.
		QCOMPARE(mBob.events->created.front()->getRemoteAddress()->getUsername(), std::string("alice"));

		QCOMPARE(core()->getCallsNb(), 1);
		const auto params = core()->getCalls().front()->getParams();
		QCOMPARE(params->videoEnabled(), video);
		QCOMPARE(params->cameraEnabled(), video);
		// A call without video still has the direction RecvOnly, not an inactive one.
		QCOMPARE(params->getVideoDirection(),
		         video ? vantrope::MediaDirection::SendRecv : vantrope::MediaDirection::RecvOnly);
		QCOMPARE(params->micEnabled(), mic);
		QCOMPARE(params->getAccount(), account(0));
		QCOMPARE(params->getCustomHeader("X-Room"), std::string("7"));
		const QString record = QString::fromStdString(params->getRecordFile());
		// The file name keeps only the letters of the user name: "jean-luc_b" becomes "jeanlucb",
		// so the underscores around it are separators and do not come from the address.
		QVERIFY2(record.startsWith(AppPaths::getCapturesDirPath()) && record.endsWith("_jeanlucb_.mkv"),
		         qPrintable(record));
		hangUpAll();
	}

	// Do-not-disturb keeps the tones off, but the user hears those of a call they place, its end
	// included; the end of the last call turns them off again.
	void doNotDisturbLetsTheCallerHearTones() {
		const QString tones = mDir.filePath("tones.wav");
		// True when the file begins with exactly the samples of this tone; more may follow. The
		// size is compared first, or std::equal would read past the end of what was played.
		const auto heard = [&](vantrope::media::ProgressTone tone) {
			const auto samples = vantrope::media::progressTone(tone, vantrope::media::TonePlayer::kRate);
			const auto played = Wav::read(tones).samples;
			return played.size() >= samples.size() && std::equal(samples.begin(), samples.end(), played.begin());
		};
		// The tone of an earlier call has played out.
		QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(tones) || Wav::announcedSamples(tones) > 0, 10000);
		// Removed so that what is read next was written for this call.
		QFile::remove(tones);
		core()->getConfig()->setInt("ui", "do_not_disturb", 1);
		// Starts from the silent state, so that the check after createCall shows it was the call
		// that turned the tones on.
		core()->enableCallToneIndications(false);
		QVERIFY(ToolModel::createCall(mBob.uri(), {}, {}, {}, vantrope::MediaEncryption::None, nullptr));
		QVERIFY(core()->callToneIndicationsEnabled());
		// Checked before bob accepts, while the call is still ringing at his end.
		QTRY_VERIFY_WITH_TIMEOUT(heard(vantrope::media::ProgressTone::Ringback), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(mBob.core()->getCallsNb(), 1, 5000);
		QCOMPARE(mBob.core()->getCalls().front()->accept(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(core()->getCalls().front()->getState(), vantrope::Call::State::StreamsRunning, 5000);
		hangUpAll();
		// Samples are compared from the start of the file, where the ringback was before, so this
		// passes only once the file has been written anew for the end tone.
		QTRY_VERIFY_WITH_TIMEOUT(heard(vantrope::media::ProgressTone::CallEnded), 5000);
		QVERIFY(!core()->callToneIndicationsEnabled());

		// Off again: a call from bob, answered and ended, sounds nothing.
		QTRY_VERIFY_WITH_TIMEOUT(Wav::announcedSamples(tones) > 0, 10000);
		// The end tone must have finished first. With the file gone, its mere existence later
		// would prove that something sounded.
		QVERIFY(QFile::remove(tones));
		// bob's core does not use our registrar, so the address names our port directly.
		mBob.core()->inviteAddress(ToolModel::interpretUrl(QString("sip:alice@127.0.0.1:%1").arg(mPort)));
		QTRY_COMPARE_WITH_TIMEOUT(core()->getCallsNb(), 1, 5000);
		QCOMPARE(core()->getCalls().front()->accept(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(core()->getCalls().front()->getState(), vantrope::Call::State::StreamsRunning, 5000);
		hangUpAll();
		// Checked after the call has ended, so it covers both the incoming ring and the end tone.
		QVERIFY(!QFile::exists(tones));
		// Both the setting and the tones are put back for the slots that follow.
		core()->getConfig()->setInt("ui", "do_not_disturb", 0);
		core()->enableCallToneIndications(true);
	}

	void groupCallsAreMixedHereOrAtTheServer() {
		// Without a conference server, a group call is a conference of our own that calls its participants.
		QString message;
		QVERIFY(ToolModel::createGroupCall("Weekly", {mBob.uri()}, &message));
		QVERIFY(message.isEmpty());
		const auto conferences = core()->getConferences();
		QCOMPARE(conferences.size(), size_t(1));
		QCOMPARE(conferences.front()->getSubject(), std::string("Weekly"));
		// One call for each participant: bob is the only one invited.
		QCOMPARE(conferences.front()->getCalls().size(), size_t(1));
		QTRY_COMPARE_WITH_TIMEOUT(mBob.core()->getCallsNb(), 1, 5000);
		hangUpAll();
		// The conference must go with its last call, or the count of 1 in the second half would be
		// off.
		QVERIFY(core()->getConferences().empty());

		// An account whose conferences live on a server it names: the group call is one call to its
		// factory (a core of ours here), which names the participants.
		change(account(0), [&](auto &params) {
			// bob's address serves as the factory, so the single call of the next part arrives at
			// his core.
			params.setAudioVideoConferenceFactoryAddress(ToolModel::interpretUrl(mBob.uri()));
		});
		message.clear();
		QVERIFY(ToolModel::createGroupCall("Weekly", {"sip:carol@127.0.0.1", "sip:dave@127.0.0.1"}, &message));
		QVERIFY(message.isEmpty());
		QCOMPARE(core()->getConferences().size(), size_t(1));
		// A conference held at a server has one call of its own; with two participants named, the
		// core still counts 1 call, not 2.
		QVERIFY(core()->getConferences().front()->getCall());
		QCOMPARE(core()->getCallsNb(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(mBob.core()->getCallsNb(), 1, 5000);
		hangUpAll();
		QVERIFY(core()->getConferences().empty());
		// The factory is taken away again, so that later slots do not use it.
		change(account(0), [&](auto &params) { params.setAudioVideoConferenceFactoryAddress(nullptr); });
		core()->setDefaultAccount(nullptr);
		message.clear();
		QVERIFY(!ToolModel::createGroupCall("Weekly", {}, &message));
		QCOMPARE(message, QString("No default account found, can't create group call"));
		QVERIFY(!ToolModel::createGroupCallConference("Merge", nullptr));
	}

	// A secure room needs both the account and the peer in the default domain, which the last two
	// rows break one at a time. Where "made" is false, the backend and level columns are only
	// fillers.
	void roomParameters_data() {
		QTest::addColumn<bool>("secure");
		QTest::addColumn<QString>("defaultDomain");
		QTest::addColumn<QString>("peer");
		QTest::addColumn<bool>("made");
		QTest::addColumn<Backend>("backend");
		QTest::addColumn<Level>("level");
		QTest::newRow("interop") << false << ""
		                         << "sip:bob@other.net" << true << Backend::Basic << Level::None;
		QTest::newRow("secure, same domain") << true << "127.0.0.1"
		                                     << "sip:bob@127.0.0.1" << true << Backend::ServerBased << Level::EndToEnd;
		QTest::newRow("secure, other domain") << true << "127.0.0.1"
		                                      << "sip:bob@other.net" << false << Backend::Basic << Level::None;
		QTest::newRow("secure, account outside the default domain")
		    << true << "example.org"
		    << "sip:bob@127.0.0.1" << false << Backend::Basic << Level::None;
	}
	void roomParameters() {
		QFETCH(bool, secure);
		QFETCH(QString, defaultDomain);
		QFETCH(QString, peer);
		QFETCH(bool, made);
		QFETCH(Backend, backend);
		QFETCH(Level, level);
		change(account(0), [&](auto &params) { params.setInstantMessagingEncryptionMandatory(secure); });
		core()->getConfig()->setString("app", "default_domain", defaultDomain.toStdString());
		// Nothing but the peer is given; the account must come from the default one, as checked
		// below.
		const auto params = ToolModel::getChatRoomParams(nullptr, ToolModel::interpretUrl(peer));
		// Refused in every row, even where parameters for a room with one peer are made.
		QVERIFY(!ToolModel::createGroupChatRoom("Team", {ToolModel::interpretUrl(peer)}));
		// Put back before the parameters are examined, as the early return and any failed check
		// below would skip it.
		change(account(0), [&](auto &params) { params.setInstantMessagingEncryptionMandatory(false); });
		core()->getConfig()->setString("app", "default_domain", "");
		QCOMPARE(bool(params), made);
		if (!made) return;
		QVERIFY(params->chatEnabled() && !params->isGroupEnabled());
		QVERIFY(!params->audioEnabled() && !params->videoEnabled());
		QCOMPARE(params->getSubject(), std::string("Dummy subject"));
		QCOMPARE(params->getAccount(), account(0));
		QCOMPARE(params->getChatParams()->getBackend(), backend);
		QVERIFY(!params->getChatParams()->ephemeralEnabled());
		QCOMPARE(params->getSecurityLevel(), level);
	}

	void chatRoomIsFoundAgain() {
		auto bob = ToolModel::interpretUrl(mBob.uri());
		// A look-up does not create: no room exists for bob until createChat.
		QVERIFY(!ToolModel::lookupChatForAddress(bob));
		const auto room = ToolModel::createChat(bob);
		QVERIFY(room);
		// Counted after the first creation, so the equal count below shows that the second
		// createChat added nothing.
		const size_t rooms = core()->getChatRooms().size();

		// Same peer with a display name and a transport parameter added; neither may lead to
		// another room. The address object passed in is itself altered by the look-up.
		auto spelledOtherwise = ToolModel::interpretUrl("\"Bobby\" <" + mBob.uri() + ";transport=udp>");
		QCOMPARE(ToolModel::lookupChatForAddress(spelledOtherwise), room);
		QVERIFY(spelledOtherwise->asStringUriOnly().find("transport") == std::string::npos); // cleaned in place
		QCOMPARE(ToolModel::createChat(bob), room);
		QCOMPARE(core()->getChatRooms().size(), rooms);

		// The conversation of a call with bob is that same room.
		QVERIFY(ToolModel::createCall(mBob.uri(), {}, {}, {}, vantrope::MediaEncryption::None, nullptr));
		// The call does not have to be answered for its room to be found.
		const auto call = core()->getCalls().front();
		QCOMPARE(ToolModel::lookupChatForCall(call), room);
		QCOMPARE(ToolModel::createChatForCall(call), room);
		hangUpAll();

		core()->setDefaultAccount(nullptr);
		// The room still exists, but without a default account the look-up finds nothing.
		QVERIFY(!ToolModel::lookupChatForAddress(bob));
		QVERIFY(!ToolModel::createGroupChatRoom("Team", {bob}));
	}
};

QTEST_GUILESS_MAIN(TestToolModelCalls)
#include "tst_toolmodel_calls.moc"
