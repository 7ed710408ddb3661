// The account model in the SIP thread: address settings and their refusals,
// transport and NAT policy, dial plan, identity refresh, avatar clean-up,
// removal, presence rules, notification switches, counters and voicemail.
#include "AccountFixture.h"
#include "AccountTests.h"

#include "base/paths/AppPaths.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/MessageWaitingIndication.h"
#include "vantrope/NatPolicy.h"

#include <QDir>
#include <QFile>

using namespace accountfixture;

namespace {
// A model of a fresh account, followed by `events`.
struct Subject {
	// Kept beside the model because some tests need the account after the model has gone or the
	// core has removed it.
	std::shared_ptr<vantrope::Account> account;
	std::shared_ptr<AccountModel> model;
	ModelEvents events;

	// The work is done in the SIP thread, where the model was made, so its last reference is
	// dropped there too. A test that has already reset the model, as the voicemail one does,
	// leaves nothing to undo.
	~Subject() {
		inSipThread([this]() {
			if (!model) return;
			// The model holds itself through its listener: let go of that, and of what reports to `events`.
			model->setSelf(nullptr);
			QObject::disconnect(model.get(), nullptr, model.get(), nullptr);
			model.reset();
		});
	}
};

// Makes the account, its model and the recorder in the SIP thread, then discards what the set-up
// itself announced, so a test's first take() holds only the results of its own calls.
std::unique_ptr<Subject> makeSubject(const AccountSpec &spec = {"sip:alice@127.0.0.1"}) {
	auto subject = std::make_unique<Subject>();
	inSipThread([&]() {
		subject->account = addAccount(spec);
		subject->model = makeQObject_ptr<AccountModel>(subject->account);
		// This shared_ptr shares ownership with the model while pointing at its listener side. The
		// model thus keeps itself alive until setSelf(nullptr), which is why ~Subject has to call
		// it.
		subject->model->setSelf(std::shared_ptr<vantrope::AccountListener>(subject->model, subject->model.get()));
		subject->events.follow(subject->model.get());
	});
	settle();
	subject->events.take();
	return subject;
}

// The fallback "-" tells a missing entry from an empty one: a removed key reads "-", a key written
// with no text reads "".
std::string configString(const std::string &section, const std::string &key, const std::string &fallback = "-") {
	return fromSipThread([&]() { return core()->getConfig()->getString(section, key, fallback); });
}

using Operation = std::function<void(AccountModel &, const QString &)>;
using Reading = std::function<QString(const AccountModel &)>;
} // namespace

// A test acts on a Subject in the SIP thread, then compares the recorded signals, written as
// "name=value", with an exact and ordered list. take() empties the record, so each comparison
// covers only the calls since the previous one. What was stored is checked separately, through the
// getters, the account's params or the configuration.
class TestAccountModel : public QObject {
	Q_OBJECT

private slots:
	// A test's Subject is a local variable, so its model has already been let go when the accounts
	// are removed here.
	void cleanup() { removeEveryAccount(); }

	void addressSettings_data();
	void addressSettings();
	void sameMwiServerAddressChangesNothing();
	void transportNeedsARegistrar();
	void natPolicyIsMadeWhenMissing();
	void dialPlanIndexOutsideTheListIsIgnored();
	void registerEnabledRefreshesOnlyWhenEnabling();
	void identityComesBackThroughTheDefaultAccount();
	void pictureChangeDeletesOnlyAnAvatar_data();
	void pictureChangeDeletesOnlyAnAvatar();
	void removalOfADisabledAccountCompletesOnce();
	void explicitPresenceHoldsOffAutomaticChanges();
	void presenceDecidesNotificationsRingingAndSubscriptions_data();
	void presenceDecidesNotificationsRingingAndSubscriptions();
	void presenceNeedsPublishing();
	void notificationSwitchLivesInTheUiSection();
	void countersNeedRegistrationButResetDoesNot();
	void voicemailRecordOutlivesTheModel();
};

// "setting" picks the setter and getter from the table in addressSettings(). "events" is the full
// list of signals in order, and "readBack" is what the getter must return afterwards. An empty
// text is a valid value that clears the setting; a text that makes no address gives setValueFailed
// alone.
void TestAccountModel::addressSettings_data() {
	QTest::addColumn<QString>("setting");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QStringList>("events");
	QTest::addColumn<QString>("readBack");

	const QString conf = "sip:conference@example.org";
	QTest::newRow("conference server") << "conference" << conf << QStringList{"conferenceFactoryAddressChanged=" + conf}
	                                   << conf;
	QTest::newRow("conference server cleared") << "conference"
	                                           << "" << QStringList{"conferenceFactoryAddressChanged="} << "";
	// The value read back is the one addressSettings() puts in place beforehand: a refusal leaves
	// the former address alone.
	QTest::newRow("meeting server refused")
	    << "meeting"
	    << "https://example.org/meet"
	    << QStringList{"setValueFailed=Unable to set the meeting server address, failed creating address from "
	                   "https://example.org/meet"}
	    << "sip:meet@example.org";
	QTest::newRow("voicemail") << "voicemail"
	                           << "sip:vm@example.org" << QStringList{"voicemailAddressChanged=sip:vm@example.org"}
	                           << "sip:vm@example.org";
	QTest::newRow("voicemail refused") << "voicemail"
	                                   << "file:///etc/passwd"
	                                   << QStringList{"setValueFailed=Unable to set voicemail address, failed creating "
	                                                  "address from file:///etc/passwd"}
	                                   << "";
	QTest::newRow("mwi server") << "mwi"
	                            << "sip:mwi@example.org;transport=tcp"
	                            << QStringList{"mwiServerAddressChanged=sip:mwi@example.org;transport=tcp"}
	                            << "sip:mwi@example.org;transport=tcp";
	// Setting the registrar also announces its transport, after the address itself: 1 goes with
	// transport=tcp here, and 0 with the cleared registrar in the next row.
	QTest::newRow("registrar with its transport")
	    << "registrar"
	    << "sip:127.0.0.1:5099;transport=tcp"
	    << QStringList{"registrarUriChanged=sip:127.0.0.1:5099;transport=tcp", "transportChanged=1"}
	    << "sip:127.0.0.1:5099;transport=tcp";
	QTest::newRow("registrar cleared") << "registrar"
	                                   << "" << QStringList{"registrarUriChanged=", "transportChanged=0"} << "";
	QTest::newRow("registrar refused")
	    << "registrar"
	    << "http://127.0.0.1"
	    << QStringList{"setValueFailed=Unable to set server address, failed creating address from http://127.0.0.1"}
	    << "";
	QTest::newRow("outbound proxy") << "proxy"
	                                << "sip:127.0.0.1:5098;lr"
	                                << QStringList{"outboundProxyUriChanged=sip:127.0.0.1:5098;lr"}
	                                << "sip:127.0.0.1:5098;lr";
	QTest::newRow("outbound proxy cleared") << "proxy"
	                                        << "" << QStringList{"outboundProxyUriChanged="} << "";
	// A host name without the sip: scheme is not accepted. The whole message is compared, so
	// changing its wording means changing this row.
	QTest::newRow("outbound proxy refused")
	    << "proxy"
	    << "proxy.example.org"
	    << QStringList{"setValueFailed=Unable to set outbound proxy uri from address proxy.example.org. Please make "
	                   "sure it matches the following format : sip:host>:<port>;transport=<transport> (:<port> is "
	                   "optional)"}
	    << "";
}

void TestAccountModel::addressSettings() {
	QFETCH(QString, setting);
	QFETCH(QString, text);
	QFETCH(QStringList, events);
	QFETCH(QString, readBack);
	// The getter for the registrar is getServerAddress, as the two ends are named differently. A
	// row naming a setting absent from this table would get empty functions, and calling one
	// throws.
	const QHash<QString, std::pair<Operation, Reading>> settings{
	    {"conference", {&AccountModel::setConferenceFactoryAddress, &AccountModel::getConferenceFactoryAddress}},
	    {"meeting",
	     {&AccountModel::setAudioVideoConferenceFactoryAddress, &AccountModel::getAudioVideoConferenceFactoryAddress}},
	    {"voicemail", {&AccountModel::setVoicemailAddress, &AccountModel::getVoicemailAddress}},
	    {"mwi", {&AccountModel::setMwiServerAddress, &AccountModel::getMwiServerAddress}},
	    {"registrar", {&AccountModel::setRegistrarUri, &AccountModel::getServerAddress}},
	    {"proxy", {&AccountModel::setOutboundProxyUri, &AccountModel::getOutboundProxyUri}}};
	const auto &[set, read] = settings.value(setting);
	auto subject = makeSubject();
	// A value in place first, so that a refusal shows it is kept.
	inSipThread([&]() {
		// The conference address gives the cleared row something to clear, and the meeting address
		// is what its refused row reads back.
		subject->model->setAudioVideoConferenceFactoryAddress("sip:meet@example.org");
		subject->model->setConferenceFactoryAddress("sip:old@example.org");
	});
	// Drops the signals of the two preparing calls, leaving those of the setter under test.
	subject->events.take();
	inSipThread([&]() { set(*subject->model, text); });
	QCOMPARE(subject->events.take(), events);
	QCOMPARE(fromSipThread([&]() { return read(*subject->model); }), readBack);
}

void TestAccountModel::sameMwiServerAddressChangesNothing() {
	auto subject = makeSubject();
	inSipThread([&]() { subject->model->setMwiServerAddress("sip:mwi@example.org"); });
	QCOMPARE(subject->events.take(), QStringList{"mwiServerAddressChanged=sip:mwi@example.org"});
	// Holding the former params keeps their address from being reused, so the pointer comparison
	// at the end means something.
	const auto before = fromSipThread([&]() { return subject->account->getParams(); });
	// Four calls give two signals. The repeated MWI address and its second clearing are silent,
	// while clearing the voicemail address is announced although none was set.
	inSipThread([&]() {
		subject->model->setMwiServerAddress("sip:mwi@example.org");
		subject->model->setVoicemailAddress("");
		subject->model->setMwiServerAddress("");
		subject->model->setMwiServerAddress("");
	});
	QCOMPARE(subject->events.take(), QStringList({"voicemailAddressChanged=", "mwiServerAddressChanged="}));
	QVERIFY(before != fromSipThread([&]() { return subject->account->getParams(); }));
}

void TestAccountModel::transportNeedsARegistrar() {
	auto subject = makeSubject();
	// With no registrar there is no address to carry the transport, so the call changes and
	// announces nothing.
	inSipThread([&]() { subject->model->setTransport(vantrope::TransportType::Tls, true); });
	QVERIFY(subject->events.take().isEmpty());
	inSipThread([&]() {
		subject->model->setRegistrarUri("sip:127.0.0.1:5097");
		// Taken between the two calls, so the signals of setRegistrarUri are not mixed with those
		// of setTransport.
		subject->events.take();
		subject->model->setTransport(vantrope::TransportType::Tls, true);
	});
	// Here the order is the reverse of setting a registrar: the transport is announced first, then
	// the address rewritten with transport=tls.
	QCOMPARE(subject->events.take(),
	         QStringList({"transportChanged=2", "registrarUriChanged=sip:127.0.0.1:5097;transport=tls"}));
	QCOMPARE(fromSipThread([&]() { return subject->model->getTransport(); }), vantrope::TransportType::Tls);
}

void TestAccountModel::natPolicyIsMadeWhenMissing() {
	auto subject = makeSubject();
	// The starting point matters: the account has no policy at all, so the first setter has to
	// make one.
	QVERIFY(!fromSipThread([&]() { return subject->account->getParams()->getNatPolicy(); }));
	inSipThread([&]() { subject->model->setIceEnabled(true); });
	auto policy = fromSipThread([&]() { return subject->account->getParams()->getNatPolicy(); });
	// The new policy has only what was asked for: ICE on, STUN still off.
	QVERIFY(policy && policy->iceEnabled() && !policy->stunEnabled());
	// A server name switches STUN on and an empty one switches it off. Neither touches ICE, which
	// shows that the existing policy is carried over rather than replaced by a blank one.
	inSipThread([&]() { subject->model->setStunServer("stun.example.org"); });
	policy = fromSipThread([&]() { return subject->account->getParams()->getNatPolicy(); });
	QVERIFY(policy->stunEnabled() && policy->iceEnabled());
	QCOMPARE(policy->getStunServer(), std::string("stun.example.org"));
	inSipThread([&]() { subject->model->setStunServer(""); });
	policy = fromSipThread([&]() { return subject->account->getParams()->getNatPolicy(); });
	QVERIFY(!policy->stunEnabled() && policy->iceEnabled());
	QCOMPARE(subject->events.take(),
	         QStringList({"iceEnabledChanged=1", "stunServerChanged=stun.example.org", "stunServerChanged="}));
}

void TestAccountModel::dialPlanIndexOutsideTheListIsIgnored() {
	auto subject = makeSubject();
	inSipThread([&]() {
		// Params are changed on a clone and then given back to the account. The prefix set here is
		// what the ignored indexes must leave in place.
		auto params = subject->account->getParams()->clone();
		params->setInternationalPrefix("33");
		params->setInternationalPrefixIsoCountryCode("FR");
		subject->account->setParams(params);
	});
	// With N plans the valid indexes run from 0 to N-1, so the size is the first one outside.
	const int outside = fromSipThread([]() { return int(vantrope::Factory::get()->getDialPlans().size()); });
	inSipThread([&]() {
		subject->model->setDialPlan(outside);
		subject->model->setDialPlan(-2);
	});
	QVERIFY(subject->events.take().isEmpty());
	QCOMPARE(fromSipThread([&]() { return subject->account->getParams()->getInternationalPrefix(); }),
	         std::string("33"));
	// -1 is the one negative index with a meaning, no plan: it is announced and clears both the
	// prefix and the country code.
	inSipThread([&]() { subject->model->setDialPlan(-1); });
	QCOMPARE(subject->events.take(), QStringList{"dialPlanChanged=-1"});
	inSipThread([&]() {
		// Within a lambda a failing QCOMPARE leaves the lambda only. The test function goes on,
		// but the failure is still recorded.
		QCOMPARE(subject->account->getParams()->getInternationalPrefix(), std::string());
		QCOMPARE(subject->account->getParams()->getInternationalPrefixIsoCountryCode(), std::string());
	});
}

void TestAccountModel::registerEnabledRefreshesOnlyWhenEnabling() {
	// A registrar that never answers: the attempt itself is what shows.
	auto subject =
	    makeSubject({"sip:alice@127.0.0.1", false, true, QString("sip:127.0.0.1:%1").arg(testpeers::freePort())});
	inSipThread([&]() { subject->model->setRegisterEnabled(false); });
	// Disabling gives its own signal and nothing else, so the registration state awaited below
	// comes from enabling.
	QCOMPARE(subject->events.take(), QStringList{"registerEnabledChanged=0"});
	inSipThread([&]() { subject->model->setRegisterEnabled(true); });
	QVERIFY(subject->events.waitFor("registrationStateChanged=1"));
	QVERIFY(fromSipThread([&]() { return subject->account->getParams()->registerEnabled(); }));
}

void TestAccountModel::identityComesBackThroughTheDefaultAccount() {
	auto alice = makeSubject();
	auto bob = makeSubject({"sip:bob@127.0.0.1"});
	inSipThread([&]() { core()->setDefaultAccount(alice->account); });
	// Becoming the default is itself announced. It is awaited and cleared from both records so
	// that the lists below begin with the two setters.
	QVERIFY(alice->events.waitFor("defaultAccountChanged=1"));
	alice->events.take();
	bob->events.take();
	// Each setter brings one refresh of three signals to each model. In alice's first refresh the
	// name is still empty, as only the picture has been set; the second has both. Bob gets the
	// same two rounds with his own empty values and 0 for not being the default.
	inSipThread([&]() {
		alice->model->setPictureUri("image://avatar/alice.png");
		alice->model->setDisplayName("Alice Liddell");
	});
	// Nothing is announced by the setters themselves: every model refreshes with the default account
	// (its own refresh is connected before anyone else hears the change).
	QCOMPARE(alice->events.take(), QStringList({"pictureUriChanged=image://avatar/alice.png", "displayNameChanged=",
	                                            "defaultAccountChanged=1", "pictureUriChanged=image://avatar/alice.png",
	                                            "displayNameChanged=Alice Liddell", "defaultAccountChanged=1"}));
	QCOMPARE(bob->events.take(), QStringList({"pictureUriChanged=", "displayNameChanged=", "defaultAccountChanged=0",
	                                          "pictureUriChanged=", "displayNameChanged=", "defaultAccountChanged=0"}));
}

void TestAccountModel::pictureChangeDeletesOnlyAnAvatar_data() {
	QTest::addColumn<QString>("previous");
	QTest::addColumn<QString>("file");
	QTest::addColumn<QString>("now");
	QTest::addColumn<bool>("shownByAContact");
	QTest::addColumn<bool>("deleted");
	const QString avatars = AppPaths::getAvatarsDirPath();
	const QString fresh = "image://avatar/new.png";
	QTest::newRow("avatar") << "image://avatar/old.png" << avatars + "/old.png" << fresh << false << true;
	// Deleting here would remove the very file the account goes on showing.
	QTest::newRow("the same picture again") << "image://avatar/same.png" << avatars + "/same.png"
	                                        << "image://avatar/same.png" << false << false;
	QTest::newRow("a contact shows it") << "image://avatar/both.png" << avatars + "/both.png" << fresh << true << false;
	// The name climbs out of the avatars folder with "..", so the file beside that folder must
	// survive.
	QTest::newRow("leading out of the folder")
	    << "image://avatar/../kept.png" << QDir(avatars).absoluteFilePath("../kept.png") << fresh << false << false;
	QTest::newRow("another form") << "file://" + avatars + "/other.png" << avatars + "/other.png" << fresh << false
	                              << false;
}

void TestAccountModel::pictureChangeDeletesOnlyAnAvatar() {
	QFETCH(QString, previous);
	QFETCH(QString, file);
	QFETCH(QString, now);
	QFETCH(bool, shownByAContact);
	QFETCH(bool, deleted);
	QFile picture(file);
	// An empty file is enough, since only its existence is checked.
	QVERIFY(picture.open(QIODevice::WriteOnly));
	picture.close();
	auto subject = makeSubject();
	inSipThread([&]() {
		subject->model->setPictureUri(previous);
		std::shared_ptr<vantrope::Friend> contact;
		// The contact must be in the list before the picture changes, because that is when its
		// photo counts. It is taken out again afterwards so that it does not protect a file in a
		// later row.
		if (shownByAContact) {
			contact = core()->createFriend();
			contact->setName("Ivy");
			contact->setPhoto(previous.toStdString());
			ToolModel::getAppFriendList()->addFriend(contact);
		}
		subject->model->setPictureUri(now);
		if (contact) ToolModel::getAppFriendList()->removeFriend(contact);
	});
	QCOMPARE(!QFile::exists(file), deleted);
	// The new picture is stored in every row, whether or not the old file was deleted.
	QCOMPARE(fromSipThread([&]() { return subject->account->getParams()->getPictureUri(); }), now.toStdString());
	// Clears what the rows that keep the file leave behind. Where it is already gone, remove()
	// just returns false.
	QFile::remove(file);
}

void TestAccountModel::removalOfADisabledAccountCompletesOnce() {
	auto subject = makeSubject();
	inSipThread([&]() {
		// The credentials carry the account's user name and domain, so removing the account is
		// expected to take them along.
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
		auto data = std::make_shared<AccountUserData>();
		data->voicemailCount = 4;
		// The user data hangs on the account, not on the model. It is filled here so that its
		// absence at the end proves the removal cleared it.
		AccountModel::setUserData(subject->account, data);
		subject->model->removeAccount(true);
	});
	QVERIFY(subject->events.waitFor("removed"));
	// Gives a second "removed" time to arrive before the record is checked for one.
	settle();
	QVERIFY(!subject->events.take().contains("removed"));
	inSipThread([&]() {
		QVERIFY(core()->getAccountList().empty());
		QVERIFY(core()->getAuthInfoList().empty());
		QVERIFY(!AccountModel::getUserData(subject->account));
	});
}

void TestAccountModel::explicitPresenceHoldsOffAutomaticChanges() {
	auto subject = makeSubject();
	// The second argument makes the presence an explicit choice: it is stored in the account's
	// section and announced with a 1 after its name.
	inSipThread([&]() { subject->model->setPresence(VantropeEnums::Presence::Busy, true, false, "In a meeting"); });
	QCOMPARE(subject->events.take(), QStringList({"notificationsAllowedChanged=1", "presenceChanged=Busy,1"}));
	QCOMPARE(configString("proxy_0", "explicit_presence"), std::string("Busy"));
	QCOMPARE(configString("proxy_0", "presence_note"), std::string("In a meeting"));
	QCOMPARE(fromSipThread([&]() { return subject->model->getPresence(); }), VantropeEnums::Presence::Busy);

	// An automatic change, with the second argument false, is dropped while an explicit presence
	// is stored, so Busy stays and nothing is announced.
	inSipThread([&]() { subject->model->setPresence(VantropeEnums::Presence::Online, false, false, ""); });
	QVERIFY(subject->events.take().isEmpty());
	QCOMPARE(fromSipThread([&]() { return subject->model->getPresence(); }), VantropeEnums::Presence::Busy);

	// With the third argument true the change goes through in spite of the explicit choice, and
	// the stored choice is removed: its key reads "-" again.
	inSipThread([&]() { subject->model->setPresence(VantropeEnums::Presence::Online, false, true, ""); });
	QCOMPARE(subject->events.take(), QStringList({"notificationsAllowedChanged=1", "presenceChanged=Online,0"}));
	QCOMPARE(configString("proxy_0", "explicit_presence"), std::string("-"));
	// The note is written even when empty.
	QCOMPARE(configString("proxy_0", "presence_note"), std::string());
}

// An empty "allowAway" leaves the setting unwritten, so that row tests the default. The setting
// matters for Away only: with "0" written, Away loses its notifications while Busy keeps them.
// DoNotDisturb alone stops the ringing, and Offline alone stops the subscriptions.
void TestAccountModel::presenceDecidesNotificationsRingingAndSubscriptions_data() {
	QTest::addColumn<int>("presence");
	QTest::addColumn<QString>("allowAway");
	QTest::addColumn<bool>("notifications");
	QTest::addColumn<bool>("ringing");
	QTest::addColumn<bool>("subscriptions");
	using P = VantropeEnums::Presence;
	QTest::newRow("online") << int(P::Online) << "" << true << true << true;
	QTest::newRow("do not disturb") << int(P::DoNotDisturb) << "" << false << false << true;
	QTest::newRow("offline") << int(P::Offline) << "" << false << true << false;
	QTest::newRow("away, allowed by default") << int(P::Away) << "" << true << true << true;
	QTest::newRow("away, not allowed") << int(P::Away) << "0" << false << true << true;
	QTest::newRow("busy") << int(P::Busy) << "0" << true << true << true;
}

void TestAccountModel::presenceDecidesNotificationsRingingAndSubscriptions() {
	QFETCH(int, presence);
	QFETCH(QString, allowAway);
	QFETCH(bool, notifications);
	QFETCH(bool, ringing);
	QFETCH(bool, subscriptions);
	auto subject = makeSubject();
	inSipThread([&]() {
		auto config = core()->getConfig();
		if (!allowAway.isEmpty())
			config->setString("proxy_0", "allow_notifications_in_presence_away", allowAway.toStdString());
		// Without a friend list the loops over the lists would run zero times and check nothing.
		if (core()->getFriendsLists().empty()) core()->addFriendList(core()->createFriendList());
		// From the opposite state, so that each rule shows.
		subject->model->setPresence(VantropeEnums::Presence::Online, true, false, "");
		// Done after the Online presence, which sets ringing and subscriptions itself and would
		// undo these opposite values.
		SettingsModel::getInstance()->enableRinging(!ringing);
		for (const auto &list : core()->getFriendsLists())
			list->enableSubscriptions(!subscriptions);
		subject->events.take();
		subject->model->setPresence(VantropeEnums::Presence(presence), true, false, "");
	});
	// Notifications are announced before the presence, and even when their value stays the same,
	// as in the online row.
	QCOMPARE(
	    subject->events.take(),
	    QStringList({"notificationsAllowedChanged=" + QString::number(notifications),
	                 "presenceChanged=" + VantropeEnums::presenceToString(VantropeEnums::Presence(presence)) + ",1"}));
	inSipThread([&]() {
		QCOMPARE(subject->model->getNotificationsAllowed(), notifications);
		// The entry is stored the other way round: 0 when ringing is on, 1 when it is off. The
		// fallback -1 matches neither, so a missing entry fails.
		QCOMPARE(core()->getConfig()->getInt("sound", "disable_ringing", -1), ringing ? 0 : 1);
		for (const auto &list : core()->getFriendsLists())
			QCOMPARE(list->subscriptionsEnabled(), subscriptions);
		// The next data row's account uses the same proxy_0 section, so a "0" left there would
		// turn the "allowed by default" case into the other one.
		core()->getConfig()->cleanEntry("proxy_0", "allow_notifications_in_presence_away");
	});
}

// Two calls are refused for different reasons: the first because the account does not publish, the
// second, once publishing is on, because Undefined is no presence to set. Neither announces or
// stores anything.
void TestAccountModel::presenceNeedsPublishing() {
	auto subject = makeSubject({"sip:alice@127.0.0.1", false, false});
	inSipThread([&]() {
		subject->model->setPresence(VantropeEnums::Presence::Away, true, false, "");
		// Undefined is no presence either.
		auto params = subject->account->getParams()->clone();
		params->enablePublish(true);
		subject->account->setParams(params);
		subject->model->setPresence(VantropeEnums::Presence::Undefined, true, false, "");
	});
	QVERIFY(subject->events.take().isEmpty());
	QCOMPARE(configString("proxy_0", "explicit_presence"), std::string("-"));
}

void TestAccountModel::notificationSwitchLivesInTheUiSection() {
	auto subject = makeSubject();
	QVERIFY(fromSipThread([&]() { return subject->model->getNotificationsAllowed(); }));
	inSipThread([&]() {
		// The section name is "ui_" followed by the identity, so the switch belongs to the address
		// and not to the account's place in the list.
		QCOMPARE(subject->model->getConfigAccountUiSection(), std::string("ui_sip:alice@127.0.0.1"));
		subject->model->setNotificationsAllowed(false);
		// Voicemail forwarding is read from the account's proxy section instead, so the two
		// settings live in different places.
		core()->getConfig()->setBool("proxy_0", "forward_to_voicemail_in_dnd_presence", true);
	});
	QCOMPARE(subject->events.take(), QStringList{"notificationsAllowedChanged=0"});
	QCOMPARE(configString("ui_sip:alice@127.0.0.1", "notifications_allowed"), std::string("0"));
	// A model made later reads what this one wrote.
	inSipThread([&]() {
		// This second model gets no setSelf, so it ends with the lambda, in the SIP thread.
		auto other = makeQObject_ptr<AccountModel>(subject->account);
		QVERIFY(!other->getNotificationsAllowed());
		QVERIFY(other->forwardToVoicemailInDnd());
	});
}

void TestAccountModel::countersNeedRegistrationButResetDoesNot() {
	auto subject = makeSubject();
	// The account is not registered, so neither the direct refresh nor the one asked for through
	// CoreModel announces a count. Resetting the missed calls does so all the same, with both
	// counts at 0.
	inSipThread([&]() {
		subject->model->refreshUnreadNotifications();
		emit CoreModel::getInstance()->unreadNotificationsChanged();
	});
	QVERIFY(subject->events.take().isEmpty());
	inSipThread([&]() { subject->model->resetMissedCallsCount(); });
	QCOMPARE(subject->events.take(), QStringList{"unreadNotificationsChanged=0,0"});
}

// The count and the indicator are kept with the account, so a model made later for the same
// account finds them.
void TestAccountModel::voicemailRecordOutlivesTheModel() {
	auto subject = makeSubject();
	// Hands a parsed body straight to the listener method, so no server has to send an indication.
	const auto indicate = [&](const char *body) {
		inSipThread([&]() {
			subject->model->onMessageWaitingIndicationChanged(subject->account,
			                                                  vantrope::MessageWaitingIndication::parse(body));
		});
	};
	// With no summary line there is no count to announce, only the indicator.
	indicate("Messages-Waiting: yes\r\n");
	QCOMPARE(subject->events.take(), QStringList{"showMwiChanged=1"});
	// The count is the first number of each summary: 3 from "3/5", then 2 from "2/0". The later
	// one replaces the earlier, which is why the new model below reads 2.
	indicate("Messages-Waiting: yes\r\nVoice-Message: 3/5 (1/0)\r\nFax-Message: 2/0\r\n");
	// One count per summary, the last one kept, before the indicator.
	QCOMPARE(subject->events.take(),
	         QStringList({"voicemailCountChanged=3", "voicemailCountChanged=2", "showMwiChanged=1"}));
	inSipThread([&]() {
		// The same steps as in ~Subject, taken early. The first model must really be gone, or the
		// later one would prove nothing about what outlives it.
		subject->model->setSelf(nullptr);
		QObject::disconnect(subject->model.get(), nullptr, subject->model.get(), nullptr);
		subject->model.reset();
		auto later = makeQObject_ptr<AccountModel>(subject->account);
		QCOMPARE(later->getVoicemailCount(), 2);
		QVERIFY(later->getShowMwi());
	});
}

ORVIA_ACCOUNT_TEST(TestAccountModel)
#include "tst_account_model.moc"
