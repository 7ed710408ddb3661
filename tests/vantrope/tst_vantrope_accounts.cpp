/*
 * Tests how the core keeps accounts and credentials: copying of parameters, defaults read from a
 * provisioning profile, saving and reloading, renumbering after a removal, queued list events, and
 * completion of typed addresses. Qt Test runs init before each test slot, which gives the slot its
 * own temporary directory and configuration path. Cores made by newCore within one slot share that
 * path, so a second core sees what the first one left there. The helper add builds an account and
 * hands it to the core, and Journal records the callbacks as short strings whose order can be
 * compared in one step.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/NatPolicy.h"
#include "vantrope/internal/AccountStore.h"

using namespace vantrope;

namespace {
// The events of the account list, in the order they came.
class Journal : public CoreListener {
public:
	// Holds lines such as "added alice" or "default none"; a test compares the whole vector, so a
	// missing, repeated or reordered event fails it.
	std::vector<std::string> entries;
	void onAccountAdded(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &account) override {
		entries.push_back("added " + account->getParams()->getIdentityAddress()->getUsername());
	}
	void onAccountRemoved(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &account) override {
		entries.push_back("removed " + account->getParams()->getIdentityAddress()->getUsername());
	}
	void onDefaultAccountChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &account) override {
		// The account is null when the default has been cleared, as happens when the default
		// account is removed, so it is tested before its parameters are read.
		entries.push_back("default " +
		                  (account ? account->getParams()->getIdentityAddress()->getUsername() : std::string("none")));
	}
};

// Returns the very object given to the core, so tests can compare pointers with the core's list.
// The result is null when addAccount refuses, and callers use it without a check.
std::shared_ptr<Account> add(const std::shared_ptr<Core> &core, const std::string &identity) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress(identity));
	auto account = core->createAccount(params);
	return core->addAccount(account) == 0 ? account : nullptr;
}

// Gives the user part only, so accounts with the same user name in different domains look alike
// here.
std::string user(const std::shared_ptr<Account> &account) {
	return account->getParams()->getIdentityAddress()->getUsername();
}
} // namespace

class TestAccounts : public QObject {
	Q_OBJECT

private slots:
	void init();
	void paramsAreIndependentCopies();
	void defaultsComeFromTheProfile();
	void accountsAndCredentialsSurviveARestart();
	void everyParameterSurvivesTheConfiguration();
	void removalKeepsOtherKeysWithTheirAccount();
	void listEventsAndDefaultAccount();
	void credentialsReplaceTheirEquivalent();
	void interpretUrlCompletesUserNames();

private:
	// Every call within one test opens the same path, which is how a restart is imitated. The
	// earlier core should be gone before the next one is made.
	std::shared_ptr<Core> newCore() { return Factory::get()->createCore(mPath.toStdString(), ""); }

	// Owns the directory on disk; replacing or destroying the pointer deletes the directory with
	// the files in it.
	std::unique_ptr<QTemporaryDir> mDir;
	// Only a path: init does not create the file, so the first core of a test starts without one.
	QString mPath;
};

// Qt Test finds this slot by its name and calls it before each test function, so renaming it would
// leave mPath empty.
void TestAccounts::init() {
	mDir = std::make_unique<QTemporaryDir>();
	mPath = mDir->filePath("vantroperc");
}

// Follows three sets of parameters: "before" as read from the account, "changed" as its edited
// clone, and "after" as read once the clone was applied. Edits must travel only through setParams.
void TestAccounts::paramsAreIndependentCopies() {
	auto core = newCore();
	auto account = add(core, "sip:alice@example.org");
	const auto before = account->getParams();
	// Compares pointers, not text: two calls of the getter must return the same address object.
	QCOMPARE(before->getIdentityAddress(), before->getIdentityAddress());

	auto changed = before->clone();
	// A clone keeps the idkey, while createAccountParams makes a new one for each set of
	// parameters.
	QCOMPARE(changed->getIdkey(), before->getIdkey());
	auto policy = core->createNatPolicy();
	policy->setStunServer("stun.example.org");
	changed->setNatPolicy(policy);
	// ICE is turned on through the getter after the policy was set, so the later check on "after"
	// shows that the getter gives access to the policy the parameters really hold.
	changed->getNatPolicy()->enableIce(true);
	auto identity = changed->getIdentityAddress()->clone();
	identity->setDisplayName("Alice");
	QCOMPARE(changed->setIdentityAddress(identity), 0);
	// The setter must have taken a copy: this later edit may not reach "changed", and the name
	// read back below is still "Alice".
	identity->setDisplayName("changed after");
	QCOMPARE(account->setParams(changed), 0);
	// Same rule one level up: the account copied the parameters in setParams, so it still reports
	// 3600 and not 1.
	changed->setExpires(1);

	const auto after = account->getParams();
	QCOMPARE(after->getIdentityAddress()->getDisplayName(), std::string("Alice"));
	QCOMPARE(after->getExpires(), 3600);
	QVERIFY(after->getNatPolicy()->iceEnabled());
	// The snapshot taken before the change stays as it was, so code holding older parameters never
	// sees them move.
	QVERIFY(!before->getNatPolicy());
	QCOMPARE(before->getIdentityAddress()->getDisplayName(), std::string());
	QVERIFY(changed->setIdentityAddress(nullptr) != 0);
	QVERIFY(account->setParams(nullptr) != 0);
}

// Loads an XML profile into the configuration and checks that new parameters start from its
// proxy_default_values section. The NAT policy sits in a section of its own, reached through the
// name stored in nat_policy_ref.
void TestAccounts::defaultsComeFromTheProfile() {
	auto core = newCore();
	const QString profile = mDir->filePath("profile.rc");
	QFile file(profile);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <section name="proxy_default_values">
    <entry name="reg_expires" overwrite="true">600</entry>
    <entry name="reg_identity" overwrite="true">sip:?@sip.example.org</entry>
    <entry name="reg_proxy" overwrite="true">&lt;sip:sip.example.org:57306;transport=tls&gt;</entry>
    <entry name="reg_route" overwrite="true">&lt;sip:sip.example.org:57306;transport=tls&gt;</entry>
    <entry name="reg_sendregister" overwrite="true">1</entry>
    <entry name="nat_policy_ref" overwrite="true">default_nat_policy_values</entry>
    <entry name="realm" overwrite="true">sip.example.org</entry>
    <entry name="contact_parameters" overwrite="true">message-expires=2419200</entry>
    <entry name="avpf" overwrite="true">1</entry>
    <entry name="vexa_algo" overwrite="true">c25519</entry>
  </section>
  <section name="default_nat_policy_values">
    <entry name="stun_server" overwrite="true"></entry>
    <entry name="protocols" overwrite="true">stun,ice</entry>
  </section>
</config>)");
	// Closing flushes the buffered text, so the loader below reads the complete document.
	file.close();
	// The loader reports errors as text, so an empty string means success.
	QCOMPARE(core->getConfig()->loadFromXmlFile(profile.toStdString()), std::string());
	const auto params = core->createAccountParams();
	// The question mark in the identity is an ordinary user name to the parser; it holds the place
	// until a real user is filled in, while the domain is already right.
	QCOMPARE(params->getIdentityAddress()->getUsername(), std::string("?"));
	QCOMPARE(params->getDomain(), std::string("sip.example.org"));
	// The XML entities become angle brackets, which the parser then takes off: the text form of an
	// address without a display name has none.
	QCOMPARE(params->getServerAddress()->asString(), std::string("sip:sip.example.org:57306;transport=tls"));
	QCOMPARE(params->getTransport(), TransportType::Tls);
	QCOMPARE(params->getRoutesAddresses().size(), size_t(1));
	QCOMPARE(params->getExpires(), 600);
	QCOMPARE(params->getRealm(), std::string("sip.example.org"));
	QCOMPARE(params->getContactParameters(), std::string("message-expires=2419200"));
	QCOMPARE(params->getAvpfMode(), AVPFMode::Enabled);
	QVERIFY(params->getNatPolicy() && params->getNatPolicy()->iceEnabled());
	QVERIFY(!params->getIdkey().empty());
	// Defaults are shared but the idkey is not: two sets made from the same profile must differ in
	// it.
	QVERIFY(core->createAccountParams()->getIdkey() != params->getIdkey());
	// Without a profile, parameters still carry an identity to fill in.
	QVERIFY(Factory::get()->createCore("", "")->createAccountParams()->getIdentityAddress());
}

// The inner block ends the first core's life before the second is made, so everything checked
// afterwards has to come from the configuration file.
void TestAccounts::accountsAndCredentialsSurviveARestart() {
	{
		auto core = newCore();
		auto alice = add(core, "\"Alice\" <sip:alice@example.org>");
		auto bob = add(core, "sip:bob@example.net");
		// Parameters in use are changed by cloning, editing the clone and applying it with
		// setParams.
		auto params = bob->getParams()->clone();
		params->setServerAddress(Factory::get()->createAddress("sip:registrar.example.net;transport=tcp"));
		params->setRoutesAddresses({Factory::get()->createAddress("sip:proxy.example.net;lr")});
		params->enableRegister(false);
		params->addContactParameter("message-expires", "2419200");
		bob->setParams(params);
		core->setDefaultAccount(bob);
		// The third argument, the password, is left empty and the fourth is the HA1 hash, so the
		// credential has to be saved and found again with the hash alone.
		core->addAuthInfo(Factory::get()->createAuthInfo("bob", "bob-id", "", "0123456789abcdef0123456789abcdef",
		                                                 "example.net", "example.net"));
		core->start();
		core->stop();
	}
	auto core = newCore();
	const auto accounts = core->getAccountList();
	QCOMPARE(accounts.size(), size_t(2));
	QCOMPARE(accounts.front()->getParams()->getIdentityAddress()->asString(),
	         std::string("\"Alice\" <sip:alice@example.org>"));
	const auto bob = accounts.back();
	// The default must be the same object as the list entry, not a second account built from the
	// same section.
	QCOMPARE(core->getDefaultAccount(), bob);
	const auto params = bob->getParams();
	QCOMPARE(params->getServerAddress()->asString(), std::string("sip:registrar.example.net;transport=tcp"));
	QCOMPARE(params->getRoutesAddresses().front()->asString(), std::string("sip:proxy.example.net;lr"));
	QVERIFY(!params->registerEnabled());
	QCOMPARE(params->getContactParameters(), std::string("message-expires=2419200"));
	// Takes no arguments: the lookup works from the account's own parameters, so it also shows
	// that the reloaded identity and credential still match.
	const auto credential = bob->findAuthInfo();
	QVERIFY(credential);
	QCOMPARE(credential->getUserid(), std::string("bob-id"));
	QCOMPARE(credential->getHa1(), std::string("0123456789abcdef0123456789abcdef"));
}

// Every parameter away from its default, so that a key written from one field and
// read into another shows.
void TestAccounts::everyParameterSurvivesTheConfiguration() {
	const auto address = [](const char *text) { return Factory::get()->createAddress(text); };
	AccountParams written;
	written.setIdentityAddress(address("\"Bob\" <sip:bob@example.org>"));
	written.setServerAddress(address("sip:registrar.example.org;transport=tcp"));
	written.setRoutesAddresses({address("sip:a.example.org;lr"), address("sip:b.example.org;lr")});
	written.enableOutboundProxy(false);
	written.setExpires(120);
	written.enableRegister(false);
	written.setRealm("realm.example.org");
	written.setContactParameters("message-expires=60");
	written.enablePublish(true);
	written.setPublishExpires(300);
	written.setAvpfMode(AVPFMode::Disabled);
	written.enableRtpBundle(true);
	written.enableCpimInBasicChatRoom(true);
	written.setInstantMessagingEncryptionMandatory(true);
	written.setConferenceFactoryAddress(address("sip:conference@example.org"));
	written.setAudioVideoConferenceFactoryAddress(address("sip:video@example.org"));
	written.setVoicemailAddress(address("sip:voicemail@example.org"));
	written.setMwiServerAddress(address("sip:mwi@example.org"));
	written.setVexaServerUrl("https://keys.example.org");
	written.setVexaAlgo("c448");
	written.setCcmpServerUrl("https://ccmp.example.org");
	written.setPictureUri("file:///bob.png");
	written.setInternationalPrefix("33");
	written.setInternationalPrefixIsoCountryCode("FR");
	written.setIdkey("key-1");
	// Only ICE is enabled, so the check further down can tell the two protocols apart: ICE must
	// come back on and STUN off.
	auto policy = std::make_shared<NatPolicy>();
	policy->setStunServer("stun.example.org");
	policy->enableIce(true);
	written.setNatPolicy(policy);

	Config config("", "");
	// Writing names both sections, but reading gets only "proxy_0"; the policy is found again only
	// if nat_policy_ref was written correctly.
	internal::AccountStore::writeParams(config, "proxy_0", "nat_policy_0", written);
	const auto read = internal::AccountStore::readParams(config, "proxy_0");
	// Reading builds new address objects, so the comparison is by text. A null address becomes an
	// empty string, which makes a lost address fail the comparison instead of crashing the test.
	const auto text = [](const std::shared_ptr<const Address> &a) { return a ? a->asString() : std::string(); };
	QCOMPARE(text(read->getIdentityAddress()), text(written.getIdentityAddress()));
	QCOMPARE(text(read->getServerAddress()), text(written.getServerAddress()));
	QCOMPARE(read->getRoutesAddresses().size(), size_t(2));
	// Checking the last route as well as the count shows that the order is kept.
	QCOMPARE(read->getRoutesAddresses().back()->asString(), std::string("sip:b.example.org;lr"));
	QCOMPARE(read->outboundProxyEnabled(), false);
	QCOMPARE(read->getExpires(), 120);
	QCOMPARE(read->registerEnabled(), false);
	QCOMPARE(read->getRealm(), written.getRealm());
	QCOMPARE(read->getContactParameters(), written.getContactParameters());
	QCOMPARE(read->publishEnabled(), true);
	QCOMPARE(read->getPublishExpires(), 300);
	QCOMPARE(read->getAvpfMode(), AVPFMode::Disabled);
	QCOMPARE(read->rtpBundleEnabled(), true);
	QCOMPARE(read->cpimInBasicChatRoomEnabled(), true);
	QCOMPARE(read->getInstantMessagingEncryptionMandatory(), true);
	QCOMPARE(text(read->getConferenceFactoryAddress()), text(written.getConferenceFactoryAddress()));
	QCOMPARE(text(read->getAudioVideoConferenceFactoryAddress()),
	         text(written.getAudioVideoConferenceFactoryAddress()));
	QCOMPARE(text(read->getVoicemailAddress()), text(written.getVoicemailAddress()));
	QCOMPARE(text(read->getMwiServerAddress()), text(written.getMwiServerAddress()));
	QCOMPARE(read->getVexaServerUrl(), written.getVexaServerUrl());
	QCOMPARE(read->getVexaAlgo(), written.getVexaAlgo());
	QCOMPARE(read->getCcmpServerUrl(), written.getCcmpServerUrl());
	QCOMPARE(read->getPictureUri(), written.getPictureUri());
	QCOMPARE(read->getInternationalPrefix(), written.getInternationalPrefix());
	QCOMPARE(read->getInternationalPrefixIsoCountryCode(), written.getInternationalPrefixIsoCountryCode());
	QCOMPARE(read->getIdkey(), written.getIdkey());
	QVERIFY(read->getNatPolicy());
	QCOMPARE(read->getNatPolicy()->getStunServer(), std::string("stun.example.org"));
	QVERIFY(read->getNatPolicy()->iceEnabled() && !read->getNatPolicy()->stunEnabled());
	// The keys files and provisioning profiles use.
	QCOMPARE(config.getString("proxy_0", "reg_proxy", ""), std::string("sip:registrar.example.org;transport=tcp"));
	// Several routes share one key, joined by a comma without a space.
	QCOMPARE(config.getString("proxy_0", "reg_route", ""), std::string("sip:a.example.org;lr,sip:b.example.org;lr"));
	// Disabled is stored as 0, and the fallback of -1 keeps a missing key from passing as that
	// value.
	QCOMPARE(config.getInt("proxy_0", "avpf", -1), 0);
	QCOMPARE(config.getString("proxy_0", "nat_policy_ref", ""), std::string("nat_policy_0"));
}

// Section numbers follow the position in the list. With alice in proxy_0 and bob in proxy_1,
// removing alice moves bob to proxy_0, and keys the account code does not know must move with him.
void TestAccounts::removalKeepsOtherKeysWithTheirAccount() {
	auto core = newCore();
	auto alice = add(core, "sip:alice@example.org");
	auto bob = add(core, "sip:bob@example.org");
	// Other parts of the program keep their per-account keys in the account's section.
	core->getConfig()->setString("proxy_1", "presence_note", "at lunch");
	core->removeAccount(alice);
	QCOMPARE(core->getConfig()->getString("proxy_0", "reg_identity", ""), std::string("sip:bob@example.org"));
	QCOMPARE(core->getConfig()->getString("proxy_0", "presence_note", ""), std::string("at lunch"));
	// The section left over at the end has to go, or its old keys would remain under a number no
	// account has.
	QVERIFY(!core->getConfig()->hasSection("proxy_1"));
}

void TestAccounts::listEventsAndDefaultAccount() {
	auto core = newCore();
	auto journal = std::make_shared<Journal>();
	core->addListener(journal);
	auto alice = add(core, "sip:alice@example.org");
	auto bob = add(core, "sip:bob@example.org");
	// Adding accounts does not choose a default; that takes an explicit call.
	QVERIFY(!core->getDefaultAccount());
	core->setDefaultAccount(alice);
	// Setting the same default again must add no event, so "default alice" appears once in the
	// journal.
	core->setDefaultAccount(alice);
	QCOMPARE(core->getDefaultAccount(), alice);
	// Refused: added twice, another core's, no account at all.
	QCOMPARE(core->addAccount(alice), -1);
	// Refused accounts leave no trace either: neither the list nor the journal below shows them.
	QCOMPARE(core->addAccount(Factory::get()->createCore("", "")->createAccount(core->createAccountParams())), -1);
	QCOMPARE(core->addAccount(nullptr), -1);
	core->removeAccount(alice);
	QVERIFY(!core->getDefaultAccount());
	QCOMPARE(core->getAccountList(), std::list<std::shared_ptr<Account>>{bob});
	// Changes to the list take effect at once, but listeners hear of them only from iterate, so
	// nothing has been recorded yet.
	QVERIFY(journal->entries.empty());
	core->iterate();
	// Removing the default account gives two events, first "default none" and then "removed
	// alice", so a listener has let go of the default before the account leaves.
	QCOMPARE(journal->entries,
	         (std::vector<std::string>{"added alice", "added bob", "default alice", "default none", "removed alice"}));
	// An account never registered stays in state None when removed.
	QCOMPARE(alice->getState(), RegistrationState::None);
	QCOMPARE(user(core->getAccountList().front()), std::string("bob"));
}

// Covers how the credential list decides that two entries are the same: a changed password
// replaces the entry, a different user adds one.
void TestAccounts::credentialsReplaceTheirEquivalent() {
	auto core = newCore();
	auto first = Factory::get()->createAuthInfo("alice", "", "one", "", "", "example.org");
	core->addAuthInfo(first);
	const auto stored = core->getAuthInfoList().front();
	// The core keeps a copy, so later edits of the caller's object do not change the stored
	// credential.
	QVERIFY(stored != first);
	// The same credentials with a new password replace the entry; another user is added.
	auto second = stored->clone();
	second->setPassword("two");
	core->addAuthInfo(second);
	core->addAuthInfo(Factory::get()->createAuthInfo("bob", "", "x", "", "", "example.org"));
	const auto list = core->getAuthInfoList();
	QCOMPARE(list.size(), size_t(2));
	// Replacement puts a new object at the same position; the old one stays intact for whoever
	// still holds it.
	QVERIFY(list.front() != stored);
	QCOMPARE(list.front()->getUsername(), std::string("alice"));
	QCOMPARE(core->findAuthInfo("", "alice", "example.org"), list.front());
	// User name alone is not enough: a different domain finds nothing.
	QVERIFY(!core->findAuthInfo("", "alice", "other.org"));
	core->removeAuthInfo(list.front());
	QCOMPARE(core->getAuthInfoList().size(), size_t(1));
	// The stored entry has password "one" and the clone "two", yet they count as equal, since the
	// password takes no part in this comparison.
	QVERIFY(stored->isEqualButAlgorithms(second));
	// The local list was copied before the removal, so its last element is still bob's entry.
	QVERIFY(!stored->isEqualButAlgorithms(list.back()));
}

void TestAccounts::interpretUrlCompletesUserNames() {
	auto core = newCore();
	// With no default account there is no domain to borrow, so the result has a user name only.
	QCOMPARE(core->interpretUrl("alice")->asString(), std::string("sip:alice"));
	// The identity carries a display name, a port and a transport on purpose: the completed
	// addresses below take over only its scheme and domain.
	auto account = add(core, "\"Me\" <sips:me@example.org:5061;transport=tls>");
	core->setDefaultAccount(account);
	const struct {
		const char *text;
		const char *expected;
	} cases[] = {
	    {"bob", "sips:bob@example.org"},
	    {" +33 1 23 ", "sips:+33%201%2023@example.org"},
	    {"bob@example.net", "sip:bob@example.net"},
	    {"SIP:bob@example.net;transport=tcp", "sip:bob@example.net;transport=tcp"},
	    {"\"Bob\" <sip:bob@example.net>", "\"Bob\" <sip:bob@example.net>"},
	};
	for (const auto &item : cases) {
		const auto address = core->interpretUrl(item.text, false);
		// The input text is the failure message, so a failing row of the table can be recognised.
		QVERIFY2(address, item.text);
		QCOMPARE(QString::fromStdString(address->asString()), QString(item.expected));
	}
	// These must give null although a default account is set: blank text, a scheme with nothing
	// after it, a missing domain and a scheme that is not SIP.
	for (const char *bad : {"", "   ", "sip:", "bob@", "http://example.org"})
		QVERIFY2(!core->interpretUrl(bad), bad);
}

// Creates a main function with a QCoreApplication, so the tests run without a display. The moc
// file is included because a class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_vantrope_accounts.moc"
