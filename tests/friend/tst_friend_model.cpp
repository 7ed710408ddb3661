// The contact model in the SIP thread: names and the full-name rule, starring,
// the identity test behind removals, deletion, and the old avatar files.
#include "../account/AccountTests.h"
#include "FriendFixture.h"
#include "base/thread/makeQObject_ptr.h"

#include "base/paths/AppPaths.h"
#include "model/friend/FriendModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Vcard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace friendfixture;

namespace {
// SIP thread: a model of `contact` with every signal it emits written as "signal=value".
struct Watched {
	// Holding the model here keeps its connections alive, since they end when the model is
	// destroyed.
	std::shared_ptr<FriendModel> model;
	// Shared rather than held by value: the handlers append to the same list that callers read
	// after watch() has returned its struct.
	std::shared_ptr<QStringList> events = std::make_shared<QStringList>();
};

// Signals land in the list in the order they are emitted, so tests can compare order as well as
// content. Anything emitted while the model is being built comes before the connections and is not
// recorded.
Watched watch(const std::shared_ptr<vantrope::Friend> &contact) {
	Watched watched{makeQObject_ptr<FriendModel>(contact)};
	auto *model = watched.model.get();
	auto events = watched.events;
	// The model is also the context object, so its handlers go with it. They capture the list and
	// not the model, which avoids a model that keeps itself alive.
	QObject::connect(model, &FriendModel::fullNameChanged, model,
	                 [events](QString name) { *events << "full=" + name; });
	QObject::connect(model, &FriendModel::givenNameChanged, model,
	                 [events](QString name) { *events << "given=" + name; });
	// A bool goes through the integer overload, so true is written as "1" and false as "0".
	QObject::connect(model, &FriendModel::starredChanged, model,
	                 [events](bool starred) { *events << "starred=" + QString::number(starred); });
	QObject::connect(model, &FriendModel::pictureUriChanged, model,
	                 [events](QString uri) { *events << "picture=" + uri; });
	QObject::connect(model, &FriendModel::removed, model, [events]() { *events << "removed"; });
	QObject::connect(model, &FriendModel::updated, model, [events]() { *events << "updated"; });
	return watched;
}

// True only if all three bytes were accepted. An existing file is truncated, and the file is
// closed on return, so the bytes are on disk before a test goes on.
bool touch(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write("png") == 3;
}
} // namespace

// Each test gathers its observations as strings inside one fromSipThread() call and compares them
// afterwards in the test function, because a failing QCOMPARE returns only from the function it
// stands in.
class TestFriendModel : public QObject {
	Q_OBJECT

private slots:
	void cleanup() { clearContacts(); }

	// Four readings of the full name come first in the result, then the recorded signals. Setting
	// "Ann" again as given name still emits and stores the full name, so the trailing blank of
	// "[Ann ]" goes. Setting the full name to the "Ann" already stored emits nothing, and clearing
	// it falls back to two empty names around a blank, hence "full= ".
	void fullNameRule() {
		const auto result = fromSipThread([]() {
			auto contact = makeContact({}, {"sip:ann@example.org"});
			contact->getVcard()->setGivenName("Ann");
			auto watched = watch(contact);
			QStringList seen;
			// Nothing stored: given name, a blank and family name, blank included.
			seen << "[" + watched.model->getFullName() + "]";
			watched.model->setGivenName("Ann");
			seen << "[" + watched.model->getFullName() + "]";
			// Both names cleared: the stored full name stays.
			watched.model->setGivenName("");
			watched.model->setFamilyName("");
			seen << "[" + watched.model->getFullName() + "]";
			watched.model->setFullName("Ann");
			watched.model->setFullName("");
			seen << "[" + watched.model->getFullName() + "]";
			return seen + *watched.events;
		});
		// The rule is connected first: the new full name comes before the given name's own signal.
		QCOMPARE(result, QStringList({"[Ann ]", "[Ann]", "[Ann]", "[ ]", "full=Ann", "given=Ann", "given=", "full= "}));
	}

	// The second call changes nothing yet is announced too. The last "1" is read from the contact
	// itself, not from the model.
	void starringEmitsEveryTime() {
		const auto result = fromSipThread([]() {
			auto contact = makeContact("Bo", {"sip:bo@example.org"});
			auto watched = watch(contact);
			watched.model->setStarred(true);
			watched.model->setStarred(true);
			return *watched.events << QString::number(contact->getStarred());
		});
		QCOMPARE(result, QStringList({"starred=1", "starred=1", "1"}));
	}

	// Another contact object holding this one's default address counts as this contact.
	void removalFollowsTheIdentityTest() {
		// The twin's own default address differs; only its second one matches, which is enough.
		// The stranger shares none, so the model must still hold its contact after the first
		// signal.
		const auto result = fromSipThread([]() {
			auto contact = makeContact("Cy", {"sip:cy@example.org"});
			auto twin = makeContact("Cy again", {"sip:other@example.org", "sip:cy@example.org"}, nullptr, false);
			auto stranger = makeContact("Di", {"sip:di@example.org"}, nullptr, false);
			auto watched = watch(contact);
			auto coreModel = CoreModel::getInstance();
			emit coreModel->friendRemoved(stranger);
			QStringList seen{QString::number(watched.model->getFriend() == contact)};
			emit coreModel->friendRemoved(twin);
			// Read straight after the emit, so the model must have let go of its contact by the
			// time the signal returns. Its getters must still answer then: no addresses, not
			// starred, and a security level numbered 1.
			seen << QString::number(watched.model->getFriend() == nullptr)
			     << QString::number(watched.model->getAddresses().size())
			     << QString::number(watched.model->getStarred())
			     << QString::number(int(watched.model->getSecurityLevel()));
			return seen + *watched.events;
		});
		QCOMPARE(result, QStringList({"1", "1", "0", "0", "1", "removed"}));
	}

	// Told by the main address its contact has now, whichever of the contact's models changed it;
	// the domain in any case.
	void removalFollowsTheAddressItHasNow() {
		const auto result = fromSipThread([]() {
			auto contact = makeContact("Gus", {"sip:gus@example.org"});
			auto watched = watch(contact);
			// A second model over the same contact makes the change, so the watched one would miss
			// it if it compared with an address remembered from its creation.
			auto other = makeQObject_ptr<FriendModel>(contact);
			other->setAddress(address("sip:gus2@example.org"));
			auto coreModel = CoreModel::getInstance();
			emit coreModel->friendRemoved(makeContact("Old", {"sip:gus@example.org"}, nullptr, false));
			QStringList seen{QString::number(watched.model->getFriend() == contact)};
			emit coreModel->friendRemoved(makeContact("New", {"sip:gus2@EXAMPLE.org"}, nullptr, false));
			return seen << QString::number(watched.model->getFriend() == nullptr) << *watched.events;
		});
		QCOMPARE(result, QStringList({"1", "1", "removed"}));
	}

	void removeDeletesAndTellsEveryModel() {
		const auto result = fromSipThread([]() {
			auto contact = makeContact("Ed", {"sip:ed@example.org"});
			auto own = watch(contact);
			auto other = watch(contact);
			// Counts the announcements naming this contact; the expected 1 rules out both a
			// missing and a repeated one.
			auto told = std::make_shared<int>(0);
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::friendRemoved, own.model.get(),
			                 [told, contact](const auto &removed) { *told += removed == contact; });
			own.model->remove();
			// Everything is read right after remove(), with no wait. Joining each model's events
			// would show a doubled signal as "removed,removed".
			return QStringList{QString::number(*told),
			                   QString::number(ToolModel::friendIsInFriendList(ToolModel::getAppFriendList(), contact)),
			                   own.events->join(','), other.events->join(',')};
		});
		QCOMPARE(result, QStringList({"1", "0", "removed", "removed"}));
	}

	void saveNotificationRefreshesTheModel() {
		const auto result = fromSipThread([]() {
			auto contact = makeContact("Flo", {"sip:flo@example.org"});
			auto watched = watch(contact);
			// Written on the vCard behind the model's back, so nothing is emitted until
			// friendUpdated. The model then tells its names and even the unchanged empty picture,
			// with "updated" last.
			contact->getVcard()->setGivenName("Florence");
			emit CoreModel::getInstance()->friendUpdated(contact);
			return *watched.events;
		});
		QCOMPARE(result, QStringList({"full=Florence", "given=Florence", "picture=", "updated"}));
	}

	// The old picture's file goes only when the picture really changed, the file is one of the
	// avatars folder's, and no other contact nor any account shows it.
	void oldAvatarDeletedOnlyWhenNothingShowsIt_data() {
		QTest::addColumn<QString>("old");
		// The path on disk of the file that "old" refers to, whatever form that reference takes.
		QTest::addColumn<QString>("file");
		QTest::addColumn<QString>("now");
		QTest::addColumn<QString>("alsoShownBy"); // "contact", "account" or empty
		QTest::addColumn<bool>("deleted");
		// File names are appended directly, so this path has to end with a separator.
		const QString avatars = AppPaths::getAvatarsDirPath();
		// absoluteFilePath() leaves the ".." in place; the file system resolves it to a file
		// beside the avatars folder.
		const QString outside = QDir(avatars).absoluteFilePath("../outside.png");
		const QString fresh = "image://avatar/new.png";
		QTest::newRow("avatar of the folder")
		    << "image://avatar/mine.png" << avatars + "mine.png" << fresh << "" << true;
		QTest::newRow("removed") << "image://avatar/gone.png" << avatars + "gone.png"
		                         << ""
		                         << "" << true;
		// The change is still announced, but the contact goes on showing this file, so it has to
		// stay.
		QTest::newRow("the same picture again") << "image://avatar/same.png" << avatars + "same.png"
		                                        << "image://avatar/same.png"
		                                        << "" << false;
		QTest::newRow("another contact shows it")
		    << "image://avatar/both.png" << avatars + "both.png" << fresh << "contact" << false;
		QTest::newRow("an account shows it")
		    << "image://avatar/mine.png" << avatars + "mine.png" << fresh << "account" << false;
		QTest::newRow("absolute path") << avatars + "abs.png" << avatars + "abs.png" << fresh << "" << false;
		QTest::newRow("file url") << "file://" + avatars + "url.png" << avatars + "url.png" << fresh << "" << false;
		QTest::newRow("climbing out") << "image://avatar/../outside.png" << outside << fresh << "" << false;
	}

	void oldAvatarDeletedOnlyWhenNothingShowsIt() {
		QFETCH(QString, old);
		QFETCH(QString, file);
		QFETCH(QString, now);
		QFETCH(QString, alsoShownBy);
		QFETCH(bool, deleted);
		// The file must exist beforehand, or the check for its deletion would pass without
		// anything having been deleted.
		QVERIFY(touch(file));
		const auto events = fromSipThread([old, now, alsoShownBy]() {
			std::shared_ptr<vantrope::Account> account;
			if (alsoShownBy == "contact") makeContact("Hal", {"sip:hal@example.org"})->setPhoto(old.toStdString());
			if (alsoShownBy == "account") {
				account = accountfixture::addAccount({"sip:pictured@example.org"});
				// The picture is set on a copy of the parameters, which is then given back to the
				// account.
				auto params = account->getParams()->clone();
				params->setPictureUri(old.toStdString());
				account->setParams(params);
			}
			auto contact = makeContact("Gil", {"sip:gil@example.org"});
			// Set on the contact before the model is watched, so the only picture event recorded
			// is the one under test.
			contact->setPhoto(old.toStdString());
			auto watched = watch(contact);
			watched.model->setPictureUri(now);
			// Only after the change, since the account has to show the picture while the model
			// decides. cleanup() clears contacts only, so the account is taken away here, before
			// the next row.
			if (account) core()->removeAccount(account);
			return *watched.events << QString::fromStdString(contact->getPhoto());
		});
		QCOMPARE(events, QStringList({"picture=" + now, now}));
		QCOMPARE(!QFile::exists(file), deleted);
		// Clears away a file that was rightly kept; for a deleted one the call just returns false.
		QFile::remove(file);
	}
};

ORVIA_ACCOUNT_TEST(TestFriendModel)
#include "tst_friend_model.moc"
