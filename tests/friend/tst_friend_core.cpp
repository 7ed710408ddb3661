// Contact records across the two threads: built from a contact, created,
// edited, saved, undone and removed, and following their contact's changes.
#include "../account/AccountTests.h"
#include "../vantrope/CallFixtures.h"
#include "FriendFixture.h"

#include "core/ValueMaps.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "model/friend/FriendModel.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/Vcard.h"

#include <QSignalSpy>

using namespace friendfixture;

namespace {
// Made in the SIP thread, since the contact may only be read there; the record that comes back
// belongs to the calling thread, so a test can use it and spy on its signals directly.
QSharedPointer<FriendCore> recordOf(const std::shared_ptr<vantrope::Friend> &contact, int sourceFlags = 0) {
	return fromSipThread([contact, sourceFlags]() { return FriendCore::create(contact, true, sourceFlags); });
}

// The contact notifications of the core model, counted in the SIP thread.
class Notifications {
public:
	// Only contacts with an address holding `only`, when given: a slow run may still deliver an
	// earlier test's notifications.
	explicit Notifications(const QString &only = {}) {
		// The context object is created here so that it belongs to the SIP thread: handlers
		// connected through it run there, next to the core model that emits. Made in the test's
		// thread, it would have them queued over and writing mLines from the wrong side.
		inSipThread([this, only]() {
			auto *coreModel = CoreModel::getInstance().get();
			mContext = new QObject();
			// One maker for three handlers that differ only in the word they append. Each handler
			// holds `this`, so none may outlive the object; the destructor sees to that.
			const auto note = [this, only](const char *what) {
				return [this, only, what](const std::shared_ptr<vantrope::Friend> &contact) {
					if (!only.isEmpty()) {
						bool ours = false;
						for (const auto &address :
						     contact ? contact->getAddresses() : std::list<std::shared_ptr<const vantrope::Address>>())
							ours = ours || QString::fromStdString(address->asStringUriOnly()).contains(only);
						if (!ours) return;
					}
					mLines << what;
				};
			};
			QObject::connect(coreModel, &CoreModel::friendCreated, mContext, note("created"));
			QObject::connect(coreModel, &CoreModel::friendUpdated, mContext, note("updated"));
			QObject::connect(coreModel, &CoreModel::friendRemoved, mContext, note("removed"));
		});
	}
	~Notifications() {
		// Deleting the context in the thread that runs the handlers cuts all three connections
		// between two notifications, never in the middle of one.
		inSipThread([this]() { delete mContext; });
	}
	QStringList lines() {
		// The list is copied in the SIP thread, so a test compares a snapshot while later
		// notifications may still be arriving.
		return fromSipThread([this]() { return mLines; });
	}

private:
	QObject *mContext = nullptr;
	// Written and read in the SIP thread alone, which is why it has no lock.
	QStringList mLines;
};

// Flattens each entry to "label|address", for example "work|+3311", so that one comparison checks
// labels, values, order and length together. Phone numbers go through it as well: their entries
// use the same two keys.
QStringList addressTexts(const QVariantList &entries) {
	QStringList texts;
	for (const auto &entry : entries)
		texts << entry.toMap().value("label").toString() + "|" + entry.toMap().value("address").toString();
	return texts;
}

// Names in list order, read in the SIP thread. Tests compare the whole list, so a contact created
// by mistake shows up as an extra name.
QStringList appFriendNames() {
	return fromSipThread([]() {
		QStringList names;
		for (const auto &contact : ToolModel::getAppFriendList()->getFriends())
			names << QString::fromStdString(contact->getName());
		return names;
	});
}
} // namespace

// The tests edit records in the GUI thread and touch contacts only through fromSipThread or
// inSipThread. What crosses between the two arrives later, so such results are awaited with a spy
// or a QTRY macro, while purely local edits are checked at once.
class TestFriendCore : public QObject {
	Q_OBJECT

private slots:
	// Qt Test runs this after each test function, failed ones included. Tests that compare all of
	// "app_friends" rely on starting with an empty list.
	void cleanup() { clearContacts(); }

	void recordFromAContact() {
		const auto contact = fromSipThread([]() {
			auto contact = makeContact("Ann Lee", {"sip:ann@example.org", "sip:ann2@example.org"});
			auto card = contact->getVcard();
			card->setGivenName("Ann");
			card->setFamilyName("Lee");
			card->setOrganization("Works");
			card->setJobTitle("Tester");
			contact->addPhoneNumberWithLabel(vantrope::Factory::get()->createFriendPhoneNumber("+3311", "work"));
			// Added without a label, and equal to the user part of the first address. It shows up
			// below under the "device_id" label in the phone numbers, and drops out of the
			// combined list.
			contact->addPhoneNumber("ann");
			contact->setStarred(true);
			return contact;
		});
		const auto record = recordOf(contact);
		QCOMPARE(record->thread(), QThread::currentThread());
		QCOMPARE(record->getFullName(), QString("Ann Lee"));
		QCOMPARE(record->getGivenName() + "/" + record->getFamilyName() + "/" + record->getOrganization() + "/" +
		             record->getJob(),
		         QString("Ann/Lee/Works/Tester"));
		const QString sip = FriendCore::tr("sip_address");
		QCOMPARE(addressTexts(record->getAddresses()),
		         QStringList({sip + "|sip:ann@example.org", sip + "|sip:ann2@example.org"}));
		QCOMPARE(record->getDefaultAddress(), QString("sip:ann@example.org"));
		QCOMPARE(addressTexts(record->getPhoneNumbers()),
		         QStringList({"work|+3311", FriendCore::tr("device_id") + "|ann"}));
		// A number that is the user part of a SIP address is listed once, as the address.
		QCOMPARE(addressTexts(record->getAllAddresses()),
		         QStringList({"work|+3311", sip + "|sip:ann@example.org", sip + "|sip:ann2@example.org"}));
		// A record built from a contact starts with nothing left to save.
		QVERIFY(record->getStarred() && record->getIsSaved() && record->getIsStored());
		QVERIFY(record->getIsAppFriend() && !record->getReadOnly());
		QVERIFY(record->getVCard().contains("FN:Ann Lee"));
	}

	void originFlags_data() {
		QTest::addColumn<QString>("list");
		QTest::addColumn<int>("sourceFlags");
		QTest::addColumn<QString>("expected"); // ldap, carddav, app friend, read-only
		QTest::newRow("local contact") << "app_friends" << 1 << "0010";
		// The list alone is enough to mark the contact as LDAP and read-only: no source flag is
		// set here. The two rows after it test the reverse, a contact in no list whose flags alone
		// decide.
		QTest::newRow("copied from a directory") << "ldap_friends" << 0 << "1001";
		QTest::newRow("found on ldap") << "" << 4 << "1001";
		QTest::newRow("found on carddav") << "" << 128 << "0101";
	}

	void originFlags() {
		QFETCH(QString, list);
		QFETCH(int, sourceFlags);
		QFETCH(QString, expected);
		const auto contact = fromSipThread([list]() {
			// Without a list name the contact must stay out of every list. Passing only a null
			// target would not do, because makeContact falls back to "app_friends" and the third
			// digit would become 1; hence the last argument is false as well.
			auto target = list.isEmpty() ? nullptr : ToolModel::getFriendList(list.toStdString());
			return makeContact("Origin", {"sip:origin@example.org"}, target, target != nullptr);
		});
		const auto record = recordOf(contact, sourceFlags);
		// Each bool prints as 0 or 1, so an LDAP contact that is read-only and nothing else gives
		// "1001". A failure then shows all four answers at once.
		QCOMPARE(QString("%1%2%3%4")
		             .arg(record->getIsLdap())
		             .arg(record->getIsCardDAV())
		             .arg(record->getIsAppFriend())
		             .arg(record->getReadOnly()),
		         expected);
	}

	void blankRecordAndItsFlags() {
		FriendGui gui;
		auto *record = gui.getCore();
		QVERIFY(record && !record->getIsSaved() && !record->getIsStored() && !record->getReadOnly() &&
		        !gui.getIsStored());
		QVERIFY(record->getAddresses().isEmpty() && record->getFullName().isEmpty());
		// The stored name has its outer spaces cut and inner runs reduced to one, while the signal
		// carries the text as given. Setting "Ann Marie" afterwards equals the stored value and
		// announces nothing; takeFirst has emptied the spy, so the expected count is 0.
		QSignalSpy given(record, &FriendCore::givenNameChanged);
		record->setGivenName("  Ann   Marie ");
		QCOMPARE(record->getGivenName(), QString("Ann Marie"));
		QCOMPARE(given.takeFirst().at(0).toString(), QString("  Ann   Marie "));
		record->setGivenName("Ann Marie");
		QCOMPARE(given.size(), 0);
		// Both signals write to one list because their order matters, which two separate spies
		// could not show. The first setIsSaved(true) also marks the record as stored and announces
		// that first; setIsSaved(false) takes back only the saved flag.
		QStringList order;
		connect(record, &FriendCore::isStoredChanged, this, [&order]() { order << "stored"; });
		connect(record, &FriendCore::isSavedChanged, this,
		        [&order](bool saved) { order << "saved=" + QString::number(saved); });
		QSignalSpy handleStored(&gui, &FriendGui::isStoredChanged);
		record->setIsSaved(true);
		record->setIsSaved(false);
		QCOMPARE(order, QStringList({"stored", "saved=1", "saved=0"}));
		QVERIFY(record->getIsStored());
		QCOMPARE(handleStored.size(), 1);
		// Starring a contact that does not exist yet reaches nothing.
		QSignalSpy request(record, &FriendCore::lSetStarred);
		// Setting the property only sends the request. The record does not change its own value,
		// and with no contact behind it no answer comes to change it.
		record->setProperty("starred", true);
		QCOMPARE(request.size(), 1);
		QVERIFY(!record->getStarred());
	}

	// A blank record saved: a new contact in "app_friends", then edits reach that contact.
	void newContactSavedThenEdited() {
		Notifications notifications("sip:hal@");
		FriendGui gui;
		auto *record = gui.getCore();
		record->setGivenName("Hal");
		record->setFamilyName("Ives");
		QSignalSpy addresses(record, &FriendCore::addressChanged);
		record->appendAddress("sip:hal@example.org");
		// An appended address is not in the record when the call returns; it arrives with this
		// signal. Saving before that could store the contact without it.
		QVERIFY(addresses.wait(5000));
		record->appendPhoneNumber("work", "+3312");
		QStringList order;
		connect(record, &FriendCore::isStoredChanged, this, [&order]() { order << "stored"; });
		connect(record, &FriendCore::isSavedChanged, this,
		        [&order](bool saved) { order << "saved=" + QString::number(saved); });
		connect(record, &FriendCore::saved, this, [&order]() { order << "done"; });
		QSignalSpy handleStored(&gui, &FriendGui::isStoredChanged);
		record->save();
		// "done" comes last: whoever reacts to saved() finds both flags already set.
		QTRY_COMPARE_WITH_TIMEOUT(order.join(','), QString("stored,saved=1,done"), 5000);
		QCOMPARE(handleStored.size(), 1);
		QCOMPARE(appFriendNames(), QStringList({"Hal Ives"}));
		// A first save gives two notifications, the creation and then the update.
		QTRY_COMPARE_WITH_TIMEOUT(notifications.lines(), QStringList({"created", "updated"}), 5000);
		// The contact's own refresh after the save finds nothing left to edit.
		settle();
		QCOMPARE(order.join(','), QString("stored,saved=1,done"));
		QCOMPARE(record->getFullName(), QString("Hal Ives"));

		// Wired now: an edit goes to the same contact.
		QSignalSpy updated(record, &FriendCore::friendUpdated);
		record->setOrganization("Works");
		// The edit clears the saved flag immediately, before anything reaches the contact.
		QVERIFY(!record->getIsSaved());
		record->save();
		QVERIFY(updated.wait(5000));
		QTRY_VERIFY_WITH_TIMEOUT(record->getIsSaved(), 5000);
		const auto stored = fromSipThread([]() {
			// Taking front() relies on the list holding exactly this one contact, as the name
			// check above has shown. The label and address come from the first save, the
			// organization from the second, so this also proves that the second save kept the
			// earlier values.
			auto contact = ToolModel::getAppFriendList()->getFriends().front();
			return QStringList{QString::fromStdString(contact->getOrganization()),
			                   QString::fromStdString(contact->getPhoneNumbersWithLabel().front()->getLabel()),
			                   QString::fromStdString(contact->getAddress()->asStringUriOnly())};
		});
		QCOMPARE(stored, QStringList({"Works", "work", "sip:hal@example.org"}));
		QVERIFY(record->getVCard().contains("ORG:Works"));
		// One more "updated" and no second "created": the edit did not make another contact.
		QTRY_COMPARE_WITH_TIMEOUT(notifications.lines(), QStringList({"created", "updated", "updated"}), 5000);
	}

	// The second address belongs to a contact of "app_friends": that contact takes the record's values.
	void blankRecordSavedIntoAnExistingContact() {
		const auto existing = addContact("Old name", {"sip:kim@example.org"});
		Notifications notifications("sip:kim@");
		FriendGui gui;
		auto *record = gui.getCore();
		record->setGivenName("Kim");
		QSignalSpy addresses(record, &FriendCore::addressChanged);
		// The address nobody owns comes first, so the match cannot depend on the first or default
		// address alone. Both must have arrived before the save, hence the wait for two signals.
		record->appendAddress("sip:nobody@example.org");
		record->appendAddress("sip:kim@example.org");
		QTRY_COMPARE_WITH_TIMEOUT(addresses.size(), 2, 5000);
		QSignalSpy saved(record, &FriendCore::saved);
		record->save();
		QVERIFY(saved.wait(5000));
		QVERIFY(record->getIsSaved() && record->getIsStored());
		QCOMPARE(appFriendNames(), QStringList({"Kim"}));
		QTRY_COMPARE_WITH_TIMEOUT(notifications.lines(), QStringList({"updated"}), 5000);
		// Followed from now on: a later edit is saved into that contact too.
		record->setFamilyName("Park");
		record->save();
		QVERIFY(saved.wait(5000));
		QCOMPARE(appFriendNames(), QStringList({"Kim Park"}));
		QCOMPARE(fromSipThread([existing]() { return existing->getAddresses().size(); }), size_t(2));
	}

	void undoBringsTheContactBack() {
		const auto contact = fromSipThread([]() {
			auto contact = makeContact("Lou", {"sip:lou@example.org"});
			// makeContact sets only the full name; the given name has to be in the vCard for undo
			// to have a value to bring back.
			contact->getVcard()->setGivenName("Lou");
			return contact;
		});
		const auto record = recordOf(contact);
		record->setGivenName("Louise");
		record->removeAddress(0);
		QVERIFY(!record->getIsSaved() && record->getDefaultAddress().isEmpty());
		// Created after the edits, so the spies count only what undo announces. Phone numbers are
		// announced too, although the test never changed them.
		QSignalSpy given(record.get(), &FriendCore::givenNameChanged);
		QSignalSpy addresses(record.get(), &FriendCore::addressChanged);
		QSignalSpy numbers(record.get(), &FriendCore::phoneNumberChanged);
		record->undo();
		QTRY_VERIFY_WITH_TIMEOUT(record->getIsSaved(), 5000);
		QCOMPARE(record->getGivenName(), QString("Lou"));
		QCOMPARE(record->getDefaultAddress(), QString("sip:lou@example.org"));
		QCOMPARE(addressTexts(record->getAddresses()),
		         QStringList({FriendCore::tr("sip_address") + "|sip:lou@example.org"}));
		QVERIFY(given.size() == 1 && addresses.size() == 1 && numbers.size() == 1);
		// Nothing of the edit reached the contact.
		QCOMPARE(fromSipThread([contact]() { return contact->getAddresses().size(); }), size_t(1));
	}

	void removeReachesEveryRecordOfTheContact() {
		const auto contact = addContact("Max", {"sip:max@example.org"});
		// Two independent records of one contact: the request goes through the first, and the
		// second can learn of it only through the contact.
		const auto first = recordOf(contact);
		const auto second = recordOf(contact);
		QSignalSpy firstRemoved(first.get(), &FriendCore::removed);
		QSignalSpy secondRemoved(second.get(), &FriendCore::removed);
		first->remove();
		QTRY_VERIFY_WITH_TIMEOUT(firstRemoved.size() == 1 && secondRemoved.size() == 1, 5000);
		// The signal carries the record that emits it, not the one on which remove() was called.
		QCOMPARE(secondRemoved.first().at(0).value<FriendCore *>(), second.get());
		QVERIFY(appFriendNames().isEmpty());
		// Removal leaves the flags as they were; a record of a removed contact still says saved
		// and stored.
		QVERIFY(first->getIsSaved() && first->getIsStored());
		// Undo and remove of a blank record do nothing.
		FriendGui blank;
		blank.getCore()->undo();
		blank.getCore()->remove();
		QVERIFY(!blank.getCore()->getIsSaved());
	}

	// Starring goes to the contact first; the record follows, saving pending edits with it.
	void starringComesBackFromTheModel() {
		const auto contact = addContact("Nia", {"sip:nia@example.org"});
		const auto record = recordOf(contact);
		// Left unsaved on purpose: the star's return must store it, which the job title read from
		// the contact confirms at the end.
		record->setJob("Pilot");
		QSignalSpy starred(record.get(), &FriendCore::starredChanged);
		QSignalSpy saved(record.get(), &FriendCore::saved);
		record->setProperty("starred", true);
		QVERIFY(!record->getStarred());
		QVERIFY(starred.wait(5000));
		QVERIFY(record->getStarred());
		QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 5000);
		QCOMPARE(fromSipThread([contact]() { return contact->getStarred() && contact->getJobTitle() == "Pilot"; }),
		         true);
	}

	// The program calls a peer with ZRTP: its device shows unverified, then trusted once the token is confirmed.
	void callsListTheDeviceAndItsTrust() {
		// Declared before the peer so that it is destroyed after it, as the peer is started on
		// this folder.
		QTemporaryDir folder;
		callfixtures::Peer bob;
		QVERIFY(bob.start(folder.path(), "bob"));
		const auto record = recordOf(addContact("Bob", {bob.uri()}));
		QVERIFY(record->getDevices().isEmpty());
		// A call end reaches the records of its peer's contacts only.
		const auto other = recordOf(addContact("Cy", {"sip:cy@example.org"}));
		QSignalSpy otherDevices(other.get(), &FriendCore::devicesChanged);
		// One complete call, from invitation to release, with the token confirmed on request. The
		// checks inside return from this lambda only, not from the test, so each caller must look
		// at currentTestFailed() before going on.
		const auto zrtpCall = [&bob](const QString &target, bool confirm) {
			// The peer keeps its earlier calls in the list, so the new one is recognised by
			// growth: with one call already there, the second has arrived when the size is 2.
			const size_t before = bob.events->created.size();
			auto call = fromSipThread([target]() {
				auto params = core()->createCallParams(nullptr);
				params->setMediaEncryption(vantrope::MediaEncryption::ZRTP);
				return core()->inviteAddressWithParams(address(target), params);
			});
			QVERIFY(call);
			QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), before + 1, 5000);
			auto incoming = bob.events->created.back();
			QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), vantrope::Call::State::IncomingReceived, 5000);
			QCOMPARE(incoming->accept(), 0);
			// Both ends must have their token before the call may go on. Hanging up sooner would
			// leave no ZRTP result for the record to show, and the confirmation below needs the
			// peer's token.
			QTRY_VERIFY_WITH_TIMEOUT(!incoming->getLocalAuthenticationToken().empty(), 10000);
			QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([call]() { return !call->getLocalAuthenticationToken().empty(); }),
			                         10000);
			if (confirm) {
				// The program's side is given the token that the peer holds as its own, as if its
				// user had picked what the other person read aloud.
				const std::string token = incoming->getLocalAuthenticationToken();
				inSipThread([call, token]() { call->checkAuthenticationTokenSelected(token); });
				QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([call]() { return call->getAuthenticationTokenVerified(); }),
				                         5000);
			}
			inSipThread([call]() { call->terminate(); });
			// Waiting for Released keeps the next call from overlapping with this one.
			QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), vantrope::Call::State::Released, 5000);
		};
		// Gives -1 unless there is exactly one device. The waits below therefore keep polling
		// while the list is empty, and a second entry for the same peer would make them fail.
		const auto level = [&record]() {
			const auto devices = record->getDevices();
			return devices.size() == 1 ? devices.front().toMap().value("securityLevel").toInt() : -1;
		};

		zrtpCall(bob.uri(), false);
		if (QTest::currentTestFailed()) return;
		QTRY_COMPARE_WITH_TIMEOUT(level(), int(VantropeEnums::SecurityLevel::EndToEndEncrypted), 5000);
		const QVariantMap device = record->getDevices().front().toMap();
		QCOMPARE(device.value("address").toString(), bob.uri());
		QCOMPARE(device.value("name").toString(), QString::fromStdString(bob.core()->getUserAgent()));
		QCOMPARE(record->getVerifiedDeviceCount(), 0);
		// The avatar's trust: the device at the default address.
		QCOMPARE(record->getAddressSecurityLevel(), VantropeEnums::SecurityLevel::EndToEndEncrypted);

		// Calls the address taken from the device entry, so this also checks that a listed device
		// can be dialled. The entry must be upgraded in place, as level() accepts only one.
		zrtpCall(device.value("address").toString(), true);
		if (QTest::currentTestFailed()) return;
		QTRY_COMPARE_WITH_TIMEOUT(level(), int(VantropeEnums::SecurityLevel::EndToEndEncryptedAndVerified), 5000);
		QCOMPARE(record->getVerifiedDeviceCount(), 1);
		QCOMPARE(record->getAddressSecurityLevel(), VantropeEnums::SecurityLevel::EndToEndEncryptedAndVerified);
		QCOMPARE(otherDevices.size(), 0);
		QCOMPARE(other->getAddressSecurityLevel(), VantropeEnums::SecurityLevel::None);
		// A record made later reads it with the contact.
		QCOMPARE(recordOf(fromSipThread([&record]() {
			         return record->getFriendModel()->getFriend();
		         }))->getAddressSecurityLevel(),
		         VantropeEnums::SecurityLevel::EndToEndEncryptedAndVerified);
	}

	// The editor adds an address to a stored contact: its record reaches the SIP thread too.
	void addressAddedToAStoredContact() {
		const auto record = recordOf(addContact("Ivo", {"sip:ivo@example.org"}));
		QSignalSpy addresses(record.get(), &FriendCore::addressChanged);
		record->appendAddress("sip:ivo2@example.org");
		QVERIFY(addresses.wait(5000));
		const QString sip = FriendCore::tr("sip_address");
		QCOMPARE(addressTexts(record->getAddresses()),
		         QStringList({sip + "|sip:ivo@example.org", sip + "|sip:ivo2@example.org"}));
		// The new address is an unsaved edit of the record, even though the contact already
		// exists.
		QVERIFY(!record->getIsSaved());
	}

	void addressAndNumberEdits() {
		FriendGui gui;
		auto *record = gui.getCore();
		QSignalSpy addresses(record, &FriendCore::addressChanged);
		QSignalSpy all(record, &FriendCore::allAddressesChanged);
		QSignalSpy defaults(record, &FriendCore::defaultAddressChanged);
		record->appendAddress("");
		record->appendAddress("https://example.org/not-sip");
		record->appendAddress("\"Pat\" <sip:pat@example.org>");
		record->appendAddress("sip:pat2@example.org");
		QTRY_COMPARE_WITH_TIMEOUT(addresses.size(), 2, 5000);
		QCOMPARE(all.size(), 2);
		QCOMPARE(defaults.size(), 0);
		QCOMPARE(record->getDefaultAddress(), QString("sip:pat@example.org"));
		const QString sip = FriendCore::tr("sip_address");
		QCOMPARE(addressTexts(record->getAddresses()),
		         QStringList({sip + "|sip:pat@example.org", sip + "|sip:pat2@example.org"}));

		// Entry 0 gets a new label with its old address and stays as it was. Entry 1 gets an empty
		// label and a new address: the label is kept and the text is taken as typed, without a
		// "sip:" prefix. Index 5 lies beyond the two entries and is ignored.
		record->setAddressAt(0, "home", "sip:pat@example.org");
		record->setAddressAt(1, "", "pat3@example.org");
		record->setAddressAt(5, "x", "sip:x@example.org");
		QCOMPARE(addressTexts(record->getAddresses()),
		         QStringList({sip + "|sip:pat@example.org", sip + "|pat3@example.org"}));
		// Removing the default's entry leaves no default; the next address fills it.
		record->removeAddress(0);
		QVERIFY(record->getDefaultAddress().isEmpty());
		addresses.clear();
		record->appendAddress("sip:quinn@example.org");
		QVERIFY(addresses.wait(5000));
		QCOMPARE(record->getDefaultAddress(), QString("sip:quinn@example.org"));

		// The same rules as for addresses: "work" with an unchanged number leaves "cell", and an
		// empty label with a new number gives "cell|+3314". Removing index 3 from a list of one
		// does nothing.
		record->appendPhoneNumber("cell", "+3313");
		record->setPhoneNumberAt(0, "work", "+3313");
		record->setPhoneNumberAt(0, "", "+3314");
		QCOMPARE(addressTexts(record->getPhoneNumbers()), QStringList({"cell|+3314"}));
		record->removePhoneNumber(3);
		record->removePhoneNumber(0);
		QVERIFY(record->getPhoneNumbers().isEmpty());

		using Level = VantropeEnums::SecurityLevel;
		const auto device = [](const QString &address, Level level) {
			return QVariant(ValueMaps::createFriendDeviceVariant("d", address, level));
		};
		// Two entries share the address a@x with different levels. The first and the last are
		// verified, which makes the count 2, and the lookup answers with the first a@x entry, not
		// the later Unsafe one. An address not in the list gives None.
		record->setDevices({device("sip:a@x", Level::EndToEndEncryptedAndVerified),
		                    device("sip:b@x", Level::EndToEndEncrypted), device("sip:a@x", Level::Unsafe),
		                    device("sip:c@x", Level::EndToEndEncryptedAndVerified)});
		record->updateVerifiedDeviceCount();
		QCOMPARE(record->getVerifiedDeviceCount(), 2);
		QCOMPARE(record->getSecurityLevelForAddress("sip:a@x"), Level::EndToEndEncryptedAndVerified);
		QCOMPARE(record->getSecurityLevelForAddress("sip:zz@x"), Level::None);
	}

	void copyIsASnapshotWithoutWiring() {
		const auto record = recordOf(addContact("Rae", {"sip:rae@example.org"}));
		record->setGivenName("Raelyn");
		// The copy takes the record's current values, including the given name not yet saved, but
		// no model. It remembers that the contact is stored, yet its vCard text is empty.
		FriendCore copy(*record);
		QCOMPARE(copy.getGivenName(), QString("Raelyn"));
		QCOMPARE(copy.getAddresses(), record->getAddresses());
		QVERIFY(!copy.getModel() && !copy.getIsSaved() && copy.getIsStored() && copy.getVCard().isEmpty());
		QSignalSpy all(&copy, &FriendCore::allAddressesChanged);
		copy.appendPhoneNumber("x", "1");
		// On a record with its wiring, a change to the entries is passed on as
		// allAddressesChanged; the copy lacks that connection, so its own edit stays silent.
		QCOMPARE(all.size(), 0);
	}
};

ORVIA_ACCOUNT_TEST(TestFriendCore)
#include "tst_friend_core.moc"
