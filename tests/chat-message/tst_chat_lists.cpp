/*
 * Feeds the chat list models and the emoji catalogue small hand-made data and compares the rows,
 * order, labels and signals that come back. Values such as reactions go straight into a proxy, or
 * into a message core built without a library message. Real messages are made on the SIP thread,
 * wrapped in a core and a handle, and given to a proxy whose filter picks the rows. Attachments
 * start as files in the shared temporary directory and are checked in the background, so those
 * tests wait for rows, while refusals arrive as popups in a shared window.
 */
#include "../account/AccountTests.h"
#include "../common/TestPaths.h"
#include "ChatMessageFixture.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageContentList.h"
#include "core/chat/ChatMessageContentProxy.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EmojiModel.h"
#include "core/chat/EmojiProxy.h"
#include "core/chat/ImdnStatusProxy.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

using namespace chatmessagefixture;
using State = VantropeEnums::ChatMessageState;

namespace {
// Reads role 0, the display role, where the proxy gives the whole Reaction as a value. Only the
// emoji is kept, so a comparison covers which rows are there and in what order.
QStringList bodies(const QAbstractItemModel &model) {
	QStringList found;
	for (int row = 0; row < model.rowCount(); ++row)
		found << model.data(model.index(row, 0), 0).value<Reaction>().mBody;
	return found;
}

// Gives back an empty string when the file can't be opened. `size` can only lengthen the file: the
// default start is 11 bytes, so a size of 10 still leaves 11 on disk.
QString makeFile(const QString &path, qint64 size, const QByteArray &start = "plain text\n") {
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return {};
	file.write(start);
	// Sparse: big files cost no disk.
	if (size > start.size()) file.resize(size);
	return path;
}
} // namespace

// The lists over values (reactions, delivery states), the emoji catalogue, and the
// contents of a message and the composer's attachments.
class TestChatLists : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		// The model tester wants display data that converts to QString, while these lists give
		// Reaction, ImdnStatus and handle values there. Without the converters it would fail the
		// lists for their value type alone. Registered here because this runs once, before the
		// tests.
		QMetaType::registerConverter<Reaction, QString>([](const Reaction &r) { return r.mBody + " " + r.mAddress; });
		QMetaType::registerConverter<ImdnStatus, QString>([](const ImdnStatus &s) { return s.mAddress; });
		readHandlesAsText<ChatMessageContentGui>(
		    [](const ChatMessageContentGui &gui) { return gui.getCore() ? gui.getCore()->getName() : QString(); });
	}
	// Runs after each test, also after one that a failed check ended early, so a window set by one
	// test never receives the popups of the next.
	void cleanup() { App::getInstance()->setMainWindow(nullptr); }

	void emojiSearch_data() {
		QTest::addColumn<QString>("text");
		// A tone of -1 asks for no skin tone. Otherwise tones count from 0: 2 gives the suffix
		// 1f3fd here, and 4 gives 1f3ff in the catalogue test.
		QTest::addColumn<int>("tone");
		QTest::addColumn<QStringList>("paths");
		// Keywords sort by code unit: "Hand" < "hand" < "handsome"; the wave emoji is listed once.
		QTest::newRow("prefix over two keywords") << "hand" << -1 << QStringList{"p/1f44b.s", "p/1f40c.s"};
		QTest::newRow("case-sensitive") << "Hand" << -1 << QStringList{"p/1f44d.s"};
		// Only the wave has variants in the fixture, so it alone gets the suffix and the other
		// match keeps its plain path.
		QTest::newRow("skin tone where there are variants")
		    << "hand" << 2 << QStringList{"p/1f44b-1f3fd.s", "p/1f40c.s"};
		QTest::newRow("nothing") << "zebra" << -1 << QStringList{};
		QTest::newRow("empty text: every emoji with a keyword")
		    << "" << -1 << QStringList{"p/1f44d.s", "p/1f44b.s", "p/1f40c.s"};
	}
	void emojiSearch() {
		QFETCH(QString, text);
		QFETCH(int, tone);
		QFETCH(QStringList, paths);
		EmojiModel model(testpaths::sourcePath("tests/chat-message/emoji-fixture.json"));
		// The two properties frame each path found: "p/" + "1f44b" + ".s" gives "p/1f44b.s". They
		// are set by name, so renaming one in the model still compiles and shows up only as a
		// failed comparison.
		model.setProperty("iconsPath", "p/");
		model.setProperty("iconsType", ".s");
		QCOMPARE(model.search(text, tone), paths);
	}

	void emojiCatalogue() {
		EmojiModel fixture(testpaths::sourcePath("tests/chat-message/emoji-fixture.json"));
		QCOMPARE(fixture.count("People & Body"), 2);
		QCOMPARE(fixture.count("Component"), 1);
		QCOMPARE(fixture.count("Missing"), 0);
		QCOMPARE(fixture.path("People & Body", 0), QString("1f44b"));
		QCOMPARE(fixture.path("People & Body", 0, 4), QString("1f44b-1f3ff"));
		// A tone asked of an emoji without variants is ignored rather than giving a path that
		// doesn't exist.
		QCOMPARE(fixture.path("Animals & Nature", 0, 3), QString("1f40c"));
		QCOMPARE(fixture.path("Missing", 0), QString());
		// Counted again after the path lookup: asking for an unknown category must not add it.
		QCOMPARE(fixture.count("Missing"), 0);
		// The shipped catalogue: ten categories, tones only among people.
		EmojiModel shipped;
		for (const char *category : {"Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink",
		                             "Activities", "Travel & Places", "Objects", "Symbols", "Flags", "Component"})
			QVERIFY2(shipped.count(category) > 0, category);
		QVERIFY(!shipped.search("smile").isEmpty());
		// path() gives the bare code here, so the folder and the extension are added by hand to
		// find the picture among the resources.
		QVERIFY(QFile::exists(":/data/emoji/emojiSvgs/" + shipped.path("Smileys & Emotion", 0) + ".svg"));
	}

	void reactionsFilteredByEmoji() {
		EmojiProxy proxy;
		QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy changed(&proxy, &EmojiProxy::reactionsChanged);
		const QList<Reaction> reactions{{"👍", "sip:a@x"}, {"❤️", "sip:b@x"}, {"👍👍", "sip:c@x"}};
		proxy.setReactions(reactions);
		proxy.setReactions(reactions);
		// Setting an equal list signals again, unlike the filter below, which signals only when it
		// changes.
		QCOMPARE(changed.count(), 2);
		QCOMPARE(bodies(proxy), (QStringList{"👍", "❤️", "👍👍"}));
		QSignalSpy filterChanged(&proxy, &EmojiProxy::filterChanged);
		proxy.setFilter("👍");
		proxy.setFilter("👍");
		QCOMPARE(filterChanged.count(), 1);
		// The filter matches any body that contains it, so the double thumb stays beside the
		// single one.
		QCOMPARE(bodies(proxy), (QStringList{"👍", "👍👍"}));
		// The text filter is separate from the numeric filter type, which stays at 0.
		QCOMPARE(proxy.getFilterType(), 0);
	}

	void deliveryStatesFilteredByState() {
		ImdnStatusProxy proxy;
		QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
		proxy.setImdnStatusList({{"sip:a@x", State::StateDisplayed, when},
		                         {"sip:b@x", State::StateDeliveredToUser, when},
		                         {"sip:c@x", State::StateDeliveredToUser, when},
		                         {"sip:a@x", State::StateDelivered, when}});
		QCOMPARE(proxy.rowCount(), 0); // idle: no entry
		proxy.setFilter(State::StateDeliveredToUser);
		QCOMPARE(proxy.rowCount(), 2);
		QCOMPARE(proxy.data(proxy.index(1, 0), 0).value<ImdnStatus>().mAddress, QString("sip:c@x"));
		proxy.setMaxDisplayItems(1);
		// The display limit doesn't cut this list: both matching rows stay with a maximum of 1.
		QCOMPARE(proxy.rowCount(), 2);
		proxy.setImdnStatusList({});
		QCOMPARE(proxy.rowCount(), 0);
	}

	void messageSummaries_data() {
		QTest::addColumn<QList<Reaction>>("reactions");
		QTest::addColumn<QStringList>("summary");
		QTest::newRow("none") << QList<Reaction>{} << QStringList{"all_reactions_label 0"};
		// An emoji takes its place from its last use: B was last used second and A third, so B
		// comes first although A was seen first. The leading entry counts all three reactions.
		QTest::newRow("ordered by the last of each") << QList<Reaction>{{"A", "x"}, {"B", "y"}, {"A", "z"}}
		                                             << QStringList{"all_reactions_label 3", "B 1", "A 2"};
	}
	void messageSummaries() {
		QFETCH(QList<Reaction>, reactions);
		QFETCH(QStringList, summary);
		// A core without a library message is enough here, since the summary is worked out from
		// the reactions set on it.
		auto core = messageCore(nullptr);
		core->setReactions(reactions);
		QStringList strings = core->getReactionsSingletonAsStrings();
		// The label's wording is swapped for a fixed word, so the expected strings don't depend on
		// it. The total comes first even when there are no reactions, so index 0 exists in both
		// rows.
		strings[0].replace(core->getTotalReactionsLabel(), "all_reactions_label");
		QCOMPARE(strings, summary);
	}

	void reactionsRemovedBySender() {
		auto core = messageCore(nullptr);
		core->setReactions({{"A", "x"}, {"B", "y"}, {"A", "z"}});
		QSignalSpy changed(core.get(), &ChatMessageCore::messageReactionChanged);
		core->removeReactionsFrom("nobody");
		QCOMPARE(changed.count(), 0);
		core->removeReactionsFrom("z");
		// At least one signal is asked for, not exactly one, so the removal may announce itself
		// more than once.
		QVERIFY(changed.count() >= 1);
		QCOMPARE(core->getReactions(), (QList<Reaction>{{"A", "x"}, {"B", "y"}}));
		// With z gone, A was last used before B, so the order turns round. mid(1) skips the total.
		QCOMPARE(core->getReactionsSingletonAsStrings().mid(1), (QStringList{"A 1", "B 1"}));
	}

	void deliverySummary() {
		auto core = messageCore(nullptr);
		auto counts = [&core]() {
			QList<int> found;
			for (const auto &item : core->getImdnStatusAsSingletons())
				found << item.toMap().value("count").toInt();
			return found;
		};
		QCOMPARE(counts(), (QList<int>{0, 0, 0, 0}));
		core->setImdnStatusList({{"sip:a@x", State::StateDisplayed, {}},
		                         {"sip:b@x", State::StateDisplayed, {}},
		                         {"sip:c@x", State::StateDelivered, {}},
		                         {"", State::StateIdle, {}}});
		// There is one place for each of four states, also when its count is 0: displayed comes
		// first and delivered third. The idle entry without an address is counted nowhere.
		QCOMPARE(counts(), (QList<int>{2, 0, 1, 0}));
		QCOMPARE(core->getImdnStatusListAsString().size(), 4);
	}

	void attachmentsAreChecked() {
		PopupWindow &window = mWindow;
		window.popups.clear();
		App::getInstance()->setMainWindow(&window);
		ChatMessageContentProxy proxy;
		proxy.setFilterType(int(ChatMessageContentProxy::FilterContentType::File));
		// Watches the list under the proxy, since that is where the files are added and removed.
		QAbstractItemModelTester tester(proxy.getList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
		QStringList files;
		for (int i = 0; i < 14; ++i)
			files << makeFile(mDir.path() + QString("/file%1.txt").arg(i), 10);
		proxy.addFiles(files);
		// The files are checked in the background, so the rows come later. Of the 14 files 12 fit,
		// and the popup names the 2 left out.
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getList()->rowCount(), 12, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 12, 5000);
		QCOMPARE(window.popups.size(), 1);
		QVERIFY(window.popups.first().description.contains("2"));
		QVERIFY(!window.popups.first().success);
		QPointer<ChatMessageContentGui> first = proxy.getChatMessageContentAtIndex(0);
		QCOMPARE(first->getCore()->getName(), QString("file0.txt"));
		QCOMPARE(proxy.getAll().size(), 12);

		proxy.clear();
		window.popups.clear();
		// Missing paths take no place; the size limit is inclusive.
		const QString exact = makeFile(mDir.path() + "/exact.txt", ChatMessageContentList::kMaxFileSize);
		const QString over = makeFile(mDir.path() + "/over.txt", ChatMessageContentList::kMaxFileSize + 1);
		proxy.addFiles({mDir.path() + "/missing1", exact, over, mDir.path() + "/missing2"});
		QTRY_COMPARE_WITH_TIMEOUT(window.popups.size(), 2, 5000);
		QVERIFY(window.popups.at(0).description.contains("2"));         // two not found
		QVERIFY(window.popups.at(1).description.contains("524288000")); // one too big
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, 5000);
		QPointer<ChatMessageContentGui> kept = proxy.getChatMessageContentAtIndex(0);
		QCOMPARE(kept->getCore()->getName(), QString("exact.txt"));
		QCOMPARE(kept->getCore()->getFileSize(), quint64(ChatMessageContentList::kMaxFileSize));

		proxy.removeContent(kept.get());
		// Removal takes effect at once, so no waiting is needed.
		QCOMPARE(proxy.getList()->rowCount(), 0);
		proxy.removeContent(nullptr);
		proxy.addFiles({});
		// Neither a null content nor an empty drop raises a popup: the two from before are all
		// there are.
		QCOMPARE(window.popups.size(), 2);

		// A second drop while the first is still being checked counts the first one's files.
		window.popups.clear();
		proxy.addFiles(files.mid(0, 8));
		// The two drops share file6 and file7, which count twice: 8 + 8 = 16 asked for, 12 places,
		// 4 refused. The popup is checked without waiting, so the refusal has to be decided during
		// the call, before any file is added.
		proxy.addFiles(files.mid(6, 8));
		QCOMPARE(window.popups.size(), 1);
		QVERIFY(window.popups.first().description.contains("4"));
		QTRY_COMPARE_WITH_TIMEOUT(proxy.getList()->rowCount(), 12, 5000);
	}

	void messageContentsByKind() {
		const QString image = mDir.path() + "/photo.png";
		QImage(4, 4, QImage::Format_RGB32).save(image);
		auto message = fromSipThread([image]() {
			// Never sent: the room needs no peer.
			auto message = callfixtures::basicChatRoom(core(), "sip:nobody@127.0.0.1:9")->createMessageFromUtf8("look");
			auto content = core()->createContent();
			content->setType("image");
			content->setSubtype("png");
			content->setName("photo.png");
			content->setFilePath(image.toStdString());
			message->addFileContent(content);
			return message;
		});
		QVERIFY(message);
		// Declared before the proxy that is given its address, so it outlives the proxy.
		ChatMessageGui gui(messageCore(message));
		ChatMessageContentProxy files;
		QAbstractItemModelTester tester(&files, QAbstractItemModelTester::FailureReportingMode::QtTest);
		files.setFilterType(int(ChatMessageContentProxy::FilterContentType::File));
		files.setChatMessageGui(&gui);
		// The message also holds the text "look", which the file filter hides. The text filter
		// below shows that one and hides the picture.
		QCOMPARE(files.rowCount(), 1);
		QPointer<ChatMessageContentGui> first = files.getChatMessageContentAtIndex(0);
		QCOMPARE(first->getCore()->getName(), QString("photo.png"));
		QCOMPARE(first->getCore()->getThumbnail(), QUrl("image://thumbnail/" + image, QUrl::TolerantMode));
		QVERIFY(first->getCore()->wasDownloaded());
		QVERIFY(!files.getChatMessageContentAtIndex(1));
		QVERIFY(!files.getChatMessageContentAtIndex(-1));
		files.setFilterType(int(ChatMessageContentProxy::FilterContentType::Text));
		QCOMPARE(files.rowCount(), 1);
		// A type that fits neither content gives an empty list, not an unfiltered one.
		files.setFilterType(6);
		QCOMPARE(files.rowCount(), 0);
		// A message unset leaves no rows that speak for it.
		files.setFilterType(int(ChatMessageContentProxy::FilterContentType::All));
		files.setChatMessageGui(nullptr);
		QCOMPARE(files.rowCount(), 0);
		QVERIFY(!files.getChatMessageGui());
	}

	// A filter of a kind the message lacks shows nothing; switched to a kind it holds, it shows it.
	void kindsAMessageLacks() {
		auto message = fromSipThread([]() {
			return callfixtures::basicChatRoom(core(), "sip:nobody@127.0.0.1:9")->createMessageFromUtf8("only words");
		});
		QVERIFY(message);
		ChatMessageGui gui(messageCore(message));
		using Kind = ChatMessageContentProxy::FilterContentType;
		for (const Kind kind : {Kind::File, Kind::Voice, Kind::Conference}) {
			ChatMessageContentProxy proxy;
			QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
			QSignalSpy typeChanged(&proxy, &LimitProxy::filterTypeChanged);
			// The filter is set before the message, so the proxy has to apply it to contents that
			// arrive later.
			proxy.setFilterType(int(kind));
			proxy.setChatMessageGui(&gui);
			QCOMPARE(proxy.rowCount(), 0);
			QCOMPARE(proxy.getFilterType(), int(kind));
			// The proxy keeps its message even when no row passes the filter, which lets the
			// switch to text below show it without setting it again.
			QVERIFY(proxy.getChatMessageGui());
			QVERIFY(!proxy.getChatMessageContentAtIndex(0));
			proxy.setFilterType(int(Kind::Text));
			QCOMPARE(proxy.rowCount(), 1);
			QCOMPARE(proxy.getFilterType(), int(Kind::Text));
			// One signal for each of the two type changes; setting the message adds none.
			QCOMPARE(typeChanged.count(), 2);
			QPointer<ChatMessageContentGui> text = proxy.getChatMessageContentAtIndex(0);
			QCOMPARE(text->getCore()->getUtf8Text(), QString("only words"));
		}
	}

private:
	// A member, not a local, so it still exists when cleanup() takes it away from the application.
	PopupWindow mWindow;
	QTemporaryDir mDir;
};

ORVIA_ACCOUNT_TEST(TestChatLists)
#include "tst_chat_lists.moc"
