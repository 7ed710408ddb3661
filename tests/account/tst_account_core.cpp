// The account object of the GUI thread over its model: what it reads when it
// is built, requests and the answers that come back, held edits with save and
// undo (isSaved included), and edits racing with the SIP thread.
#include "AccountFixture.h"
#include "AccountTests.h"

#include "core/account/AccountCore.h"
#include "vantrope/DialPlan.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/NatPolicy.h"

#include <QSignalSpy>
#include <QThread>
#include <iterator>

using namespace accountfixture;

namespace {
// The library account together with the GUI object made over it, so that a test can act on the
// object and check in the account itself what arrived there.
struct Built {
	std::shared_ptr<vantrope::Account> account;
	QSharedPointer<AccountCore> core;
};

// Makes the account and its GUI object in the SIP thread. The configuration is written after the
// account is added and before AccountCore::create(), because the object reads it while being
// built; written later, it would be missed. The settings go to the section of the account's index,
// so the caller must know how many accounts the core already has. The closing settle() lets
// whatever the construction queued arrive before the test sets up its spies.
Built build(const AccountSpec &spec, const std::function<void(vantrope::Config &)> &configure = {}) {
	const auto built = fromSipThread([spec, configure]() {
		Built made;
		made.account = addAccount(spec);
		if (configure) configure(*core()->getConfig());
		made.core = AccountCore::create(made.account);
		return made;
	});
	settle();
	return built;
}

// The reference lasts only as long as the GUI object keeps its model. The tests use it inside
// lambdas run by the SIP thread, where the model works.
AccountModel &modelOf(const Built &built) {
	return *built.core->accountModelRef();
}
} // namespace

// Qt Test runs the private slots in the order of their declaration, and cleanup() after each test
// function and each data row.
class TestAccountCore : public QObject {
	Q_OBJECT

private slots:
	// Runs after a failed test too. The tests count on an empty core: a leftover account would
	// shift the next one from section "proxy_0" to "proxy_1".
	void cleanup() { removeEveryAccount(); }

	void constructionReadsTheAccount();
	void requestsGoToTheModelAndComeBack();
	void dialPlanFollowsTheInternationalPrefix();
	void saveWritesHeldEditsAndUndoReadsThemBack();
	void refusedValueLeavesTheSaveUnsaved();
	void transportEditedAloneIsSaved();
	void editDuringASaveStaysUnsaved();
	void modelUpdatesNeverMarkAnEdit();
	void countsAndVoicemailFollowTheModel();
	void meetingServerUpdateRecomputesMeetingsInTheSipThread();
	void registrationDisplay_data();
	void registrationDisplay();
	void destructionDetachesTheListenerLater();
	void editsSavesAndUndosAcrossThreadsStayTruthful();
};

void TestAccountCore::constructionReadsTheAccount() {
	// The returned pair is dropped but the account stays in the core, which gives Alice's account
	// index 1 and the section "proxy_1".
	build({"sip:first@127.0.0.1"});
	auto built =
	    build({"sip:alice@127.0.0.1", false, true, "sip:127.0.0.1:5095;transport=tls"}, [](vantrope::Config &config) {
		    // The second account of the core reads the second section.
		    config.setString("proxy_1", "explicit_presence", "Busy");
		    config.setString("proxy_1", "presence_note", "On the phone");
		    config.setInt("proxy_1", "max_presence_note_size", 60);
	    });
	auto &core = *built.core;
	// The object was created in the SIP thread; it must have been moved here, so that its queued
	// slots run in the GUI thread.
	QCOMPARE(core.thread(), QThread::currentThread());
	QCOMPARE(core.getIdentityAddress(), QString("sip:alice@127.0.0.1"));
	QCOMPARE(core.getContactAddress(), QString());
	// No display name: the user part, written into the account once.
	QCOMPARE(core.getDisplayName(), QString("alice"));
	// Capturing locals by reference works here because fromSipThread() hands back the lambda's
	// result, so the lambda is over before the locals can go.
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getIdentityAddress()->getDisplayName(); }),
	         std::string("alice"));
	QCOMPARE(core.getExplicitPresence(), VantropeEnums::Presence::Busy);
	QCOMPARE(core.getPresenceNote(), QString("On the phone"));
	QCOMPARE(core.getMaxPresenceNoteSize(), 60);
	QCOMPARE(core.getTransports(), QStringList({"UDP", "TCP", "TLS", "DTLS"}));
	QCOMPARE(core.getTransport(), QString("TLS"));
	QCOMPARE(core.getRegistrarUri(), QString("sip:127.0.0.1:5095;transport=tls"));
	// The account has no international prefix, so the blank entry is the one selected.
	QCOMPARE(core.getDialPlan(), core.getDialPlans().first().toMap());
	// The blank entry first, then the library's plans in its order.
	const auto plans = vantrope::Factory::get()->getDialPlans();
	// The blank entry takes index 0 and shifts the rest by one: the library's plan n is entry n +
	// 1.
	QCOMPARE(core.getDialPlans().size(), qsizetype(plans.size() + 1));
	QCOMPARE(core.getDialPlans().first().toMap(), QVariantMap({{"flag", ""}, {"text", " "}}));
	// Two steps from the beginning is plan 2 counted from zero, hence entry 3 below.
	const auto third = *std::next(plans.begin(), 2);
	QCOMPARE(core.getDialPlans().at(3).toMap().value("text").toString(),
	         QString::fromStdString(third->getCountry() + " | +" + third->getCountryCallingCode()));
	QVERIFY(core.getNotificationsAllowed());
	QVERIFY(core.getPublishEnabled());
	QVERIFY(!core.getIsDefaultAccount());
	// Filling the fields from the account is no edit, although they all received values.
	QVERIFY(core.getIsSaved());
	QCOMPARE(core.getPresence(), VantropeEnums::Presence::Online);
}

void TestAccountCore::requestsGoToTheModelAndComeBack() {
	auto built = build({"sip:alice@127.0.0.1"});
	auto &core = *built.core;
	QSignalSpy presence(&core, &AccountCore::presenceChanged);
	// Written through Qt's property system, the way a QML binding writes it, so the property's
	// declared setter is covered as well.
	core.setProperty("presence", QVariant::fromValue(VantropeEnums::Presence::Away));
	// Nothing changes before the model answers.
	QCOMPARE(core.getPresence(), VantropeEnums::Presence::Online);
	settle();
	QCOMPARE(core.getPresence(), VantropeEnums::Presence::Away);
	QCOMPARE(core.getExplicitPresence(), VantropeEnums::Presence::Away);
	// A new note goes out at once with the presence, as the user's choice while one is set.
	core.setPresenceNote("Back soon");
	settle();
	// The qualified name is needed: the local variable "core" hides the fixture's function of the
	// same name.
	QCOMPARE(
	    fromSipThread([]() { return accountfixture::core()->getConfig()->getString("proxy_0", "presence_note", ""); }),
	    std::string("Back soon"));
	QCOMPARE(core.getExplicitPresence(), VantropeEnums::Presence::Away);
	core.resetToAutomaticPresence();
	settle();
	QCOMPARE(core.getPresence(), VantropeEnums::Presence::Online);
	QCOMPARE(core.getExplicitPresence(), VantropeEnums::Presence::Undefined);
	// One signal for each of the three steps: Away, the note that goes out with an unchanged
	// presence, and the reset to automatic.
	QCOMPARE(presence.count(), 3);

	QSignalSpy displayName(&core, &AccountCore::displayNameChanged);
	core.setProperty("displayName", "Alice Liddell");
	QCOMPARE(core.getDisplayName(), QString("alice"));
	settle();
	QCOMPARE(core.getDisplayName(), QString("Alice Liddell"));
	QCOMPARE(displayName.count(), 1);
	// Two requests leave before either is answered; one settle() has to bring both answers.
	core.setProperty("registerEnabled", true);
	core.setProperty("notificationsAllowed", false);
	settle();
	QVERIFY(core.getRegisterEnabled());
	QVERIFY(!core.getNotificationsAllowed());
	emit core.lSetDefaultAccount();
	settle();
	QVERIFY(core.getIsDefaultAccount());
	// All of the above were requests sent straight to the model, not held edits, so there is
	// nothing to save.
	QVERIFY(core.getIsSaved());
}

void TestAccountCore::dialPlanFollowsTheInternationalPrefix() {
	// Several countries share "1": the last of them in the library's order is shown.
	const auto plans = vantrope::Factory::get()->getDialPlans();
	// The position is raised before the comparison, so it counts from 1 and matches the index in
	// the object's list with its blank entry. A match at the library's index 4, for example, gives
	// 5.
	int lastOfOne = -1, position = 0;
	for (const auto &plan : plans) {
		++position;
		if (plan->getCountryCallingCode() == "1") lastOfOne = position;
	}
	// Without a match the value stays -1, which would be no index for at() below.
	QVERIFY(lastOfOne > 0);
	// build() does not fit here, since its hook only reaches the configuration: the prefix has to
	// be in the account's parameters before the object is created. They are changed on a clone and
	// given back with setParams().
	const auto built = fromSipThread([]() {
		Built made;
		made.account = addAccount({"sip:alice@127.0.0.1"});
		auto params = made.account->getParams()->clone();
		params->setInternationalPrefix("1");
		made.account->setParams(params);
		made.core = AccountCore::create(made.account);
		return made;
	});
	settle();
	QCOMPARE(built.core->getDialPlan(), built.core->getDialPlans().at(lastOfOne).toMap());

	// Entry 3 asks the model for plan 2; the answer is that same entry.
	QSignalSpy dialPlan(built.core.get(), &AccountCore::dialPlanChanged);
	built.core->setProperty("dialPlan", built.core->getDialPlans().at(3));
	settle();
	const auto third = *std::next(plans.begin(), 2);
	// QCOMPARE returns from the function it stands in. A mismatch here ends only the lambda; the
	// test is marked as failed but goes on.
	inSipThread([&]() {
		QCOMPARE(built.account->getParams()->getInternationalPrefix(), third->getCountryCallingCode());
		QCOMPARE(built.account->getParams()->getInternationalPrefixIsoCountryCode(), third->getIsoCountryCode());
	});
	QCOMPARE(built.core->getDialPlan(), built.core->getDialPlans().at(3).toMap());
	QCOMPARE(dialPlan.count(), 1);
	// A map that is no entry of the list asks for nothing.
	emit built.core->lSetDialPlan(QVariantMap{{"flag", "?"}, {"text", "Nowhere | +999"}});
	settle();
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getInternationalPrefix(); }),
	         third->getCountryCallingCode());
	// The blank entry clears the prefix.
	built.core->setProperty("dialPlan", built.core->getDialPlans().first());
	settle();
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getInternationalPrefix(); }), std::string());
	QCOMPARE(built.core->getDialPlan(), built.core->getDialPlans().first().toMap());
}

void TestAccountCore::saveWritesHeldEditsAndUndoReadsThemBack() {
	auto built = build({"sip:alice@127.0.0.1", false, true, "sip:127.0.0.1:5094"});
	auto &core = *built.core;
	QSignalSpy saved(&core, &AccountCore::isSavedChanged);
	core.setStunServer("stun.example.org");
	core.setExpire(600);
	core.setVoicemailAddress("sip:vm@example.org");
	QVERIFY(!core.getIsSaved());
	// Three edits, one signal: only the first turns the state from saved to unsaved.
	QCOMPARE(saved.count(), 1);
	// Held: the model has none of it yet.
	QCOMPARE(fromSipThread([&]() { return modelOf(built).getStunServer(); }), QString());
	core.undo();
	settle();
	QCOMPARE(core.getStunServer(), QString());
	QCOMPARE(core.getExpire(), 3600);
	// Undo brings the values back but does not set the state to saved again; a save does that
	// further down.
	QVERIFY(!core.getIsSaved());

	core.setStunServer("stun.example.org");
	core.setIceEnabled(true);
	core.setVoicemailAddress("sip:vm@example.org");
	core.save();
	// save() only sends the values off. The state changes when the SIP thread's answer has come
	// back, which needs the settle() below.
	QVERIFY(!core.getIsSaved());
	settle();
	QVERIFY(core.getIsSaved());
	inSipThread([&]() {
		const auto params = built.account->getParams();
		QCOMPARE(params->getNatPolicy()->getStunServer(), std::string("stun.example.org"));
		QVERIFY(params->getNatPolicy()->iceEnabled());
		QCOMPARE(params->getVoicemailAddress()->asStringUriOnly(), std::string("sip:vm@example.org"));
		// The rest is written as it was: the registrar keeps its address.
		QCOMPARE(params->getServerAddress()->asStringUriOnly(), std::string("sip:127.0.0.1:5094"));
	});
	// Nothing edited: saved stays saved and nothing moves.
	QSignalSpy stun(&core, &AccountCore::stunServerChanged);
	// The save above has already been signalled, so the count is compared with this snapshot and
	// not with zero.
	const int savedCount = saved.count();
	core.save();
	settle();
	QVERIFY(core.getIsSaved());
	QCOMPARE(saved.count(), savedCount);
	QCOMPARE(stun.count(), 0);
}

void TestAccountCore::refusedValueLeavesTheSaveUnsaved() {
	auto built = build({"sip:alice@127.0.0.1", false, true, "sip:127.0.0.1:5093"});
	auto &core = *built.core;
	QSignalSpy failed(&core, &AccountCore::setValueFailed);
	core.setRegistrarUri("https://not-sip.example.org");
	core.setExpire(900);
	core.save();
	settle();
	QCOMPARE(failed.count(), 1);
	QCOMPARE(failed.first().first().toString(),
	         QString("Unable to set server address, failed creating address from https://not-sip.example.org"));
	// The refusal is no success; the page keeps asking. The field shows what the account holds.
	QVERIFY(!core.getIsSaved());
	QCOMPARE(core.getRegistrarUri(), QString("sip:127.0.0.1:5093"));
	// One refused value does not hold back the others: the expiry of the same save was written.
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getExpires(); }), 900);
	// The refused text was replaced by the account's own address, so this save has nothing left to
	// refuse and completes.
	core.save();
	settle();
	QVERIFY(core.getIsSaved());
}

void TestAccountCore::transportEditedAloneIsSaved() {
	auto built = build({"sip:alice@127.0.0.1", false, true, "sip:127.0.0.1:5092;transport=udp"});
	auto &core = *built.core;
	core.setTransport("tcp");
	core.save();
	settle();
	QVERIFY(core.getIsSaved());
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getTransport(); }), vantrope::TransportType::Tcp);
	QCOMPARE(core.getTransport(), QString("TCP"));
	// The registrar address carries the transport as a parameter, so it must follow:
	// "transport=udp" at the start of the test, "transport=tcp" now.
	QVERIFY2(core.getRegistrarUri().contains("transport=tcp"), qPrintable(core.getRegistrarUri()));
	// Saved again with another edit: the transport stays.
	core.setExpire(1200);
	// Only the expiry is edited this time. The write must not bring back the UDP the account was
	// built with.
	core.save();
	settle();
	QCOMPARE(fromSipThread([&]() { return built.account->getParams()->getTransport(); }), vantrope::TransportType::Tcp);
	// A registrar text naming its own transport wins over an unchanged transport.
	core.setRegistrarUri("sip:127.0.0.1:5092;transport=tls");
	core.save();
	settle();
	QCOMPARE(core.getTransport(), QString("TLS"));
}

void TestAccountCore::editDuringASaveStaysUnsaved() {
	auto built = build({"sip:alice@127.0.0.1"});
	auto &core = *built.core;
	core.setStunServer("first.example.org");
	core.setExpire(700);
	// Takes 700 along. This thread handles no events before the next edit, so the save's answer
	// cannot arrive in between.
	core.save();
	// Edited before the save came back: not saved, whatever the save's answers show meanwhile.
	core.setExpire(800);
	settle();
	QVERIFY(!core.getIsSaved());
	QCOMPARE(fromSipThread([&]() { return modelOf(built).getExpire(); }), 700);
	// The first save's answer may have put 700 back into the field in place of 800, so the second
	// save gets a fresh edit.
	core.setExpire(900);
	core.save();
	settle();
	QVERIFY(core.getIsSaved());
	QCOMPARE(fromSipThread([&]() { return modelOf(built).getExpire(); }), core.getExpire());
}

void TestAccountCore::modelUpdatesNeverMarkAnEdit() {
	auto built = build({"sip:alice@127.0.0.1"});
	auto &core = *built.core;
	QSignalSpy stun(&core, &AccountCore::stunServerChanged);
	inSipThread([&]() { modelOf(built).setStunServer("from.model.example.org"); });
	settle();
	QCOMPARE(core.getStunServer(), QString("from.model.example.org"));
	QVERIFY(core.getIsSaved());
	core.setExpire(120);
	// The edit to 120 is already held when this update arrives, so the two values compete for the
	// same field.
	inSipThread([&]() { modelOf(built).setExpire(240); });
	settle();
	// The model's value replaces the edit; the object stays edited.
	QCOMPARE(core.getExpire(), 240);
	QVERIFY(!core.getIsSaved());
	// Only the model's change of the server was told; the expiry updates did not signal it again.
	QCOMPARE(stun.count(), 1);
}

void TestAccountCore::countsAndVoicemailFollowTheModel() {
	auto built = build({"sip:alice@127.0.0.1"});
	auto &core = *built.core;
	QStringList order;
	connect(&core, &AccountCore::unreadNotificationsChanged, this, [&](int n) { order << QString("all=%1").arg(n); });
	connect(&core, &AccountCore::unreadCallNotificationsChanged, this,
	        [&](int n) { order << QString("calls=%1").arg(n); });
	connect(&core, &AccountCore::unreadMessageNotificationsChanged, this,
	        [&](int n) { order << QString("messages=%1").arg(n); });
	connect(&core, &AccountCore::voicemailCountChanged, this, [&]() { order << "voicemail"; });
	connect(&core, &AccountCore::showMwiChanged, this, [&]() { order << "mwi"; });
	inSipThread([&]() { emit modelOf(built).unreadNotificationsChanged(3, 2); });
	settle();
	// The arguments are messages, then calls. The first pair gives 3 + 2 = 5; this one gives 2 +
	// 3, again 5, so the total is not told a second time while both parts are.
	inSipThread([&]() { emit modelOf(built).unreadNotificationsChanged(2, 3); });
	settle();
	QCOMPARE(order, QStringList({"all=5", "calls=2", "messages=3", "calls=3", "messages=2"}));
	order.clear();
	for (int round = 0; round < 2; ++round)
		inSipThread([&]() {
			modelOf(built).onMessageWaitingIndicationChanged(
			    built.account,
			    vantrope::MessageWaitingIndication::parse("Messages-Waiting: yes\nVoice-Message: 4/1\n"));
		});
	settle();
	// Told every time, the count before the indicator.
	QCOMPARE(order, QStringList({"voicemail", "mwi", "voicemail", "mwi"}));
	// "4/1" means four new and one old message: the count is the 4, not the sum of 5.
	QCOMPARE(core.getVoicemailCount(), 4);
	QVERIFY(core.getShowMwi());
}

void TestAccountCore::meetingServerUpdateRecomputesMeetingsInTheSipThread() {
	auto built = build({"sip:alice@127.0.0.1"});
	QThread *emittedIn = nullptr;
	int recomputed = 0;
	inSipThread([&]() {
		QObject::connect(SettingsModel::getInstance().get(), &SettingsModel::disableMeetingsFeatureChanged,
		                 SettingsModel::getInstance().get(), [&]() {
			                 emittedIn = QThread::currentThread();
			                 ++recomputed;
		                 });
	});
	QSignalSpy changed(built.core.get(), &AccountCore::audioVideoConferenceFactoryAddressChanged);
	built.core->updateAudioVideoConferenceFactoryAddress(QString());
	settle();
	// The address was empty before and still is, so no change is told, yet the meetings are
	// recomputed once all the same.
	QCOMPARE(changed.count(), 0);
	QCOMPARE(recomputed, 1);
	QCOMPARE(emittedIn, App::getSipThread());
	// The connected lambda writes to locals of this function, so it must be gone before they are.
	// Disconnecting in the SIP thread, where it runs, means it cannot be running at that moment.
	inSipThread([&]() {
		QObject::disconnect(SettingsModel::getInstance().get(), &SettingsModel::disableMeetingsFeatureChanged,
		                    SettingsModel::getInstance().get(), nullptr);
	});
}

// Each row gives a state's number and the two texts expected for it. Where there is nothing to say
// the text is a single space, not an empty string; the last row uses a number that has no text.
void TestAccountCore::registrationDisplay_data() {
	QTest::addColumn<int>("state");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("explained");
	const QString disabled = "Account disabled, you will not receive calls or messages.";
	QTest::newRow("none") << 0 << "Disabled" << disabled;
	QTest::newRow("progress") << 1 << "Connecting…"
	                          << " ";
	QTest::newRow("ok") << 2 << "Connected"
	                    << "You are online and reachable.";
	QTest::newRow("cleared") << 3 << "Disabled" << disabled;
	QTest::newRow("failed") << 4 << "Error"
	                        << "Connection error, check your settings.";
	QTest::newRow("refreshing") << 5 << "Refreshing…"
	                            << " ";
	QTest::newRow("unknown") << 7 << " "
	                         << " ";
}

void TestAccountCore::registrationDisplay() {
	QFETCH(int, state);
	QFETCH(QString, text);
	QFETCH(QString, explained);
	auto built = build({"sip:alice@127.0.0.1"});
	QSignalSpy changed(built.core.get(), &AccountCore::registrationStateChanged);
	// The handler is called directly in this thread, so its signals arrive before the call returns
	// and no settle() is needed.
	for (const char *message : {"first", "second"})
		built.core->onRegistrationStateChanged(built.account, vantrope::RegistrationState(state), message);
	// Told for every event, also the same state again.
	QCOMPARE(changed.count(), 2);
	QCOMPARE(changed.last().first().toString(), QString("second"));
	QCOMPARE(int(built.core->getRegistrationState()), state);
	QCOMPARE(built.core->getHumaneReadableRegistrationState(), text);
	QCOMPARE(built.core->getHumaneReadableRegistrationStateExplained(), explained);
}

void TestAccountCore::destructionDetachesTheListenerLater() {
	auto built = build({"sip:alice@127.0.0.1"});
	// Held weakly, so that the test itself does not keep the model alive and expired() can become
	// true.
	std::weak_ptr<AccountModel> model = built.core->accountModelRef();
	built.core.reset();
	// Deferred deletion, then the queued detach in the SIP thread.
	QTRY_VERIFY_WITH_TIMEOUT((settle(), fromSipThread([&]() { return model.expired(); })), 5000);
	// Events of the account now reach no model at all.
	inSipThread([&]() { accountfixture::core()->removeAccount(built.account); });
	settle();
}

void TestAccountCore::editsSavesAndUndosAcrossThreadsStayTruthful() {
	auto built = build({"sip:alice@127.0.0.1"});
	auto &core = *built.core;
	// The SIP thread changes the model while this thread edits, saves and undoes.
	std::atomic<bool> stop{false};
	QObject *sipContext = App::getSipThread()->getContextObject();
	// Queued to the SIP thread, so this call returns at once and the two loops run side by side.
	// The loop keeps that thread's event loop busy; its own processEvents() is what lets the saves
	// and undos from here be handled meanwhile.
	QMetaObject::invokeMethod(sipContext, ThreadSanitizer::handOver(sipContext, [&]() {
		                          for (int round = 0; !stop; ++round) {
			                          modelOf(built).setBundleModeEnabled(round % 2);
			                          QCoreApplication::processEvents();
			                          QThread::usleep(200);
		                          }
	                          }));
	// The two conditions mix the cases: round 0 undoes and then saves, round 1 only edits, round 2
	// only saves and round 3 only undoes.
	for (int round = 0; round < 60; ++round) {
		core.setExpire(100 + round);
		core.setCcmpServerUrl(QString("https://ccmp%1.example.org").arg(round));
		if (round % 3 == 0) core.undo();
		if (round % 2 == 0) core.save();
		QCoreApplication::processEvents();
	}
	core.save();
	// Set before settling, since the loop holds the SIP thread and uses this function's locals by
	// reference: it has to end before they go.
	stop = true;
	settle();
	settle();
	QVERIFY(core.getIsSaved());
	// The final number depends on timing: the last edit is 159, but an earlier answer may replace
	// it before the final save. Hence both sides are compared with each other and not with a fixed
	// value.
	QCOMPARE(core.getExpire(), fromSipThread([&]() { return modelOf(built).getExpire(); }));
	QCOMPARE(core.getCcmpServerUrl(), fromSipThread([&]() { return modelOf(built).getCcmpServerUrl(); }));
	// Never edited here, so this field shows whether the updates from the SIP thread's loop all
	// arrived, down to the last one.
	QCOMPARE(core.getBundleModeEnabled(), fromSipThread([&]() { return modelOf(built).getBundleModeEnabled(); }));
}

// Registers a maker, not an object, during static initialization; main() builds the test only once
// the application and the core are running.
ORVIA_ACCOUNT_TEST(TestAccountCore)
#include "tst_account_core.moc"
