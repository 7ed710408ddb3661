// Message summaries and rich text of the model layer.
#include "../common/TestPaths.h"
#include "ToolTestCore.h"
#include "model/friend/FriendsManager.h"
#include "model/tool/ToolModel.h"
#include "model/tool/UriTools.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QTest>

using ContentList = std::list<std::shared_ptr<vantrope::Content>>;
// The contents column of summaries_data and its QFETCH carry this list through Qt's meta-type
// system, which this declaration registers it with.
Q_DECLARE_METATYPE(ContentList)

namespace {
// Invisible separator U+2063. The expected outputs have it in front of each &lt; and &gt;, but not
// in front of &amp;, &quot; or &#039;.
const QString kSep = QString(QChar(0x2063));

// richText and mentions wrap their output column with this, so rows hold only the inner body; even
// an empty input is expected to give an (empty) paragraph.
QString paragraph(const QString &body) {
	return "<p style='white-space: pre-wrap;'>" + body + "</p>";
}
QString anchorTo(const QString &href, const QString &text) {
	// Both values go in with one arg() call, so a percent sequence inside href is not taken for a
	// placeholder. Nothing is escaped here: rows pass &amp; already written out.
	return QString("<a style=\"color:#4aa8ff;\" href=\"%1\">%2</a>").arg(href, text);
}

std::shared_ptr<vantrope::Content> text(const char *body) {
	return vantrope::Content::createText(body);
}
// The content is image/png whatever the name, so "b.pdf" too is a picture by type; the expected
// summaries show the name alone.
std::shared_ptr<vantrope::Content> file(const char *name) {
	auto content = std::make_shared<vantrope::Content>();
	content->setType("image");
	content->setSubtype("png");
	content->setName(name);
	return content;
}
// The duration is in milliseconds: 7000 is expected to read 00:07.
std::shared_ptr<vantrope::Content> voice(int ms) {
	auto content = std::make_shared<vantrope::Content>();
	content->setType("audio");
	content->setSubtype("wav");
	content->setParameter("voice-recording", "yes");
	content->setFileDuration(ms);
	return content;
}
std::shared_ptr<vantrope::Content> calendar(const char *fixture) {
	QFile ics(testpaths::sourcePath(QStringLiteral("tests/vantrope/fixtures/") + fixture));
	auto content = std::make_shared<vantrope::Content>();
	content->setType("text");
	content->setSubtype("calendar");
	// A fixture that cannot be opened gives a content with empty text instead of stopping here, so
	// a wrong path shows up only in the comparison of its row.
	content->setUtf8Text(ics.open(QIODevice::ReadOnly) ? ics.readAll().toStdString() : std::string());
	return content;
}
// The parts are nested, so the list under test sees a single content and the summary has to look
// inside it.
std::shared_ptr<vantrope::Content> multipart(const ContentList &parts) {
	auto content = std::make_shared<vantrope::Content>();
	content->setType("multipart");
	content->setSubtype("mixed");
	for (const auto &part : parts)
		content->addPart(part);
	return content;
}
} // namespace

// Qt Test runs initTestCase first, then the test slots in order of declaration, then
// cleanupTestCase. A slot with a _data partner runs once per row. The tests share one core and one
// chat room, so a test that changes the core's contacts has to undo that itself.
class TestToolModelMessages : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Declared after mDir and so destroyed before it: the temporary directory given to the core
	// outlives this pointer.
	std::shared_ptr<CoreModel> mModel;
	// A member, not a local, because a QTranslator stops translating once it is destroyed.
	QTranslator mEnglish;
	std::shared_ptr<vantrope::ChatRoom> mRoom; // with bob@example.org

private slots:
	void initTestCase() {
		mModel = tooltest::startCore(mDir, "[sip]\nsip_udp_port=-1\nsip_tcp_port=-1\nsip_tls_port=-1\n"
		                                   "[storage]\nuri=$DIR/data.db\n");
		// A failed check in initTestCase makes Qt Test skip the test functions, which is why they
		// use mModel and mRoom without testing them.
		QVERIFY(mModel && mModel->getCore());
		// The expected summaries are English, such as "Meeting cancellation", so this catalogue
		// has to be in place before any row is compared.
		QVERIFY(tooltest::installCatalogue(mEnglish, "en"));
		auto params = mModel->getCore()->createConferenceParams(nullptr);
		params->enableChat(true);
		mRoom =
		    mModel->getCore()->createChatRoom(params, {vantrope::Factory::get()->createAddress("sip:bob@example.org")});
		QVERIFY(mRoom);
	}
	void cleanupTestCase() {
		// The room is let go before its core stops; otherwise the member would hold it until the
		// test object itself is destroyed.
		mRoom.reset();
		mModel->getCore()->stop();
	}

	void summaries_data() {
		QTest::addColumn<ContentList>("contents");
		QTest::addColumn<QString>("summary");
		// The picture comes first in the list, so the order of contents does not decide: non-empty
		// text does.
		QTest::newRow("text wins over a picture") << ContentList{file("p.png"), text("hello")} << "hello";
		QTest::newRow("file names") << ContentList{file("a.png"), file("b.pdf")} << "a.png, b.pdf";
		// An empty text does not count as text, and the recording is preferred to the file name
		// ahead of it.
		QTest::newRow("empty text, then a voice recording")
		    << ContentList{file("p.png"), text(""), voice(7000)} << "Voice recording (00:07)";
		// 3723000 ms is 3600 + 120 + 3 seconds. The hours field appears here, while 7 seconds
		// gives minutes and seconds only.
		QTest::newRow("long voice recording") << ContentList{voice(3723000)} << "Voice recording (01:02:03)";
		QTest::newRow("cancelled meeting") << ContentList{calendar("cancelled.ics")} << "Meeting cancellation";
		QTest::newRow("updated meeting") << ContentList{calendar("updated.ics")} << "Meeting modification";
		QTest::newRow("unreadable invitation is passed over")
		    << ContentList{calendar("no_event.ics"), file("x.pdf")} << "x.pdf";
		// Unlike an empty text at the top level, a multipart ends the search even when its own
		// summary is empty: "late" is not reached.
		QTest::newRow("multipart of empty texts") << ContentList{multipart({text(""), text("")}), text("late")} << "";
		QTest::newRow("multipart's own text") << ContentList{multipart({file("z.png"), text("inner")})} << "inner";
		QTest::newRow("nothing") << ContentList{} << "";
	}
	void summaries() {
		QFETCH(ContentList, contents);
		QFETCH(QString, summary);
		QCOMPARE(ToolModel::getMessageFromContent(contents), summary);
	}

	void messageSummary() {
		auto message = mRoom->createMessageFromUtf8("ping");
		QCOMPARE(ToolModel::getMessageFromMessage(message), QString("ping"));
		QCOMPARE(ToolModel::getMessageFromContent(file("one.png")), QString("one.png"));
		QCOMPARE(ToolModel::getMessageFromContent(voice(1000)), QString("Voice recording (00:01)"));
		// A null message is valid input and gives an empty summary.
		QVERIFY(ToolModel::getMessageFromMessage(nullptr).isEmpty());
	}

	void richText_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("bold");
		QTest::addColumn<bool>("noLink");
		QTest::addColumn<QString>("output");
		QTest::newRow("empty") << ""
		                       << "" << false << "";
		QTest::newRow("markup is escaped") << "a<b"
		                                   << "" << false << "a" + kSep + "&lt;b";
		QTest::newRow("a script stays text")
		    << "<script>x()</script>"
		    << "" << false << kSep + "&lt;script" + kSep + "&gt;x()" + kSep + "&lt;/script" + kSep + "&gt;";
		QTest::newRow("quotes and ampersand") << "it's \"x\" & y"
		                                      << "" << false << "it&#039;s &quot;x&quot; &amp; y";
		QTest::newRow("line feed") << "one\ntwo"
		                           << "" << false << "one<br>two";
		QTest::newRow("runs of spaces are kept") << "a   b"
		                                         << "" << false << "a   b";
		// UriTools::splitUrls leaves a trailing comma in the match (see urlSplits_data), so the
		// rich text has to move it behind the closing tag.
		QTest::newRow("link, its comma after it")
		    << "see https://a.b/c, ok"
		    << "" << false << "see " + anchorTo("https://a.b/c", "https://a.b/c") + ", ok";
		QTest::newRow("www link ends the text")
		    << "go www.x.org"
		    << "" << false << "go " + anchorTo("http://www.x.org", "www.x.org") + " ";
		QTest::newRow("text right after a link gets a space")
		    << "http://a.b/<i>"
		    << "" << false << anchorTo("http://a.b/", "http://a.b/") + " " + kSep + "&lt;i" + kSep + "&gt;";
		// The ampersand is escaped once in both href and text, and the space already in the input
		// is not doubled.
		QTest::newRow("ampersand of a query")
		    << "https://a.b/?x=1&y=2 "
		    << "" << false << anchorTo("https://a.b/?x=1&amp;y=2", "https://a.b/?x=1&amp;y=2") + " ";
		QTest::newRow("sentence keeps its comma") << "well, ok,"
		                                          << "" << false << "well, ok,";
		QTest::newRow("no links asked") << "https://a.b <x>"
		                                << "" << true << "https://a.b " + kSep + "&lt;x" + kSep + "&gt;";
		// The match ignores case, and the result shows the search's spelling in place of the
		// text's.
		QTest::newRow("highlight in the search's capitals") << "hello world"
		                                                    << "HELLO" << false << "<b>HELLO</b> world";
		// An "a" also occurs in the tag name and the href; marking it there would break the
		// anchor, so only the visible text is highlighted.
		QTest::newRow("highlight never enters a tag")
		    << "see https://a.b"
		    << "a" << false << "see " + anchorTo("https://a.b", "https://<b>a</b>.b") + " ";
		QTest::newRow("searching a tag name finds no tag") << "a\nb"
		                                                   << "br" << false << "a<br>b";
		QTest::newRow("searching an entity name finds no entity") << "x & y"
		                                                          << "amp" << false << "x &amp; y";
		// The search text gets the same escaping and separators as the message, or it could not
		// match the converted text.
		QTest::newRow("search text is escaped") << "x<i>y"
		                                        << "<i>" << false << "x<b>" + kSep + "&lt;i" + kSep + "&gt;</b>y";
		QTest::newRow("search for a line break") << "a\nb"
		                                         << "\n"
		                                         << false << "a<b><br></b>b";
	}
	void richText() {
		QFETCH(QString, input);
		QFETCH(QString, bold);
		QFETCH(bool, noLink);
		QFETCH(QString, output);
		QCOMPARE(ToolModel::encodeTextToRichFormat(input, bold, {{"noLink", noLink}}, nullptr), paragraph(output));
	}

	void mentions_data() {
		// The href holds the participant's full address, whatever the visible name is.
		const QString bob = "mention:sip:bob@example.org";
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("bold");
		QTest::addColumn<QString>("output");
		QTest::newRow("participant") << "hi @bob"
		                             << ""
		                             << "hi " + anchorTo(bob, "@bob");
		QTest::newRow("user names are case-sensitive") << "@Bob"
		                                               << ""
		                                               << "@Bob";
		QTest::newRow("someone else") << "@carol"
		                              << ""
		                              << "@carol";
		QTest::newRow("markup after a mention") << "@bob<b>"
		                                        << "" << anchorTo(bob, "@bob") + kSep + "&lt;b" + kSep + "&gt;";
		// "@x" matches no participant and stays plain, without keeping the later "@bob" from
		// becoming a link.
		QTest::newRow("two mentions across markup") << "@x<@bob"
		                                            << ""
		                                            << "@x" + kSep + "&lt;" + anchorTo(bob, "@bob");
		QTest::newRow("mention at the end of a line") << "@bob\nok"
		                                              << "" << anchorTo(bob, "@bob") + "<br>ok";
		QTest::newRow("no mention inside a link") << "https://x.org/@bob"
		                                          << "" << anchorTo("https://x.org/@bob", "https://x.org/@bob") + " ";
		// The address in the href contains "o" as well, and must stay unmarked.
		QTest::newRow("highlight inside a mention keeps its link") << "@bob"
		                                                           << "o" << anchorTo(bob, "@b<b>o</b>b");
	}
	void mentions() {
		QFETCH(QString, input);
		QFETCH(QString, bold);
		QFETCH(QString, output);
		QCOMPARE(ToolModel::encodeTextToRichFormat(input, bold, {}, mRoom), paragraph(output));
	}

	void mentionOfAContactShowsItsName() {
		auto contact = mModel->getCore()->createFriend();
		contact->addAddress(vantrope::Factory::get()->createAddress("\"Bob & 'B'\" <sip:bob@example.org>"));
		ToolModel::getAppFriendList()->addFriend(contact);
		// The result is kept first and compared last: a failing QCOMPARE returns at once, which
		// would leave the contact and the manager's maps behind for other tests.
		const QString rich = ToolModel::encodeTextToRichFormat("@bob", {}, {}, mRoom);
		ToolModel::getAppFriendList()->removeFriend(contact);
		FriendsManager::getInstance()->clearMaps();
		QCOMPARE(rich, paragraph(anchorTo("mention:sip:bob@example.org", "@Bob &amp; &#039;B&#039;")));
	}

	// In each row the parts, joined without their marks, give back the input: splitting loses no
	// character.
	void urlSplits_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QStringList>("parts"); // matches marked with a leading "+"
		QTest::newRow("no url") << "just text" << QStringList{"just text"};
		QTest::newRow("query, fragment and comma")
		    << "see https://a.b/c?d=1#e, ok" << QStringList{"see ", "+https://a.b/c?d=1#e,", " ok"};
		QTest::newRow("www with final stop") << "www.a.b/c." << QStringList{"+www.a.b/c."};
		QTest::newRow("www alone") << "www." << QStringList{"www."};
		QTest::newRow("upper case") << "HTTP://A.B" << QStringList{"+HTTP://A.B"};
		QTest::newRow("time is no url") << "12:30" << QStringList{"12:30"};
		// "zz" is not a pair of hex digits, so the match stops before the percent sign and the
		// rest is plain text.
		QTest::newRow("bad escape ends it") << "http://a.b/%zz" << QStringList{"+http://a.b/", "%zz"};
		QTest::newRow("second hash ends it") << "http://a.b/c#d#e" << QStringList{"+http://a.b/c#d", "#e"};
		QTest::newRow("non-ascii path") << "https://a.b/ü?q=é" << QStringList{"+https://a.b/ü?q=é"};
		QTest::newRow("quoted") << "\"http://a.b\"" << QStringList{"\"", "+http://a.b", "\""};
		QTest::newRow("two urls") << "a http://x.y b https://z.w"
		                          << QStringList{"a ", "+http://x.y", " b ", "+https://z.w"};
	}
	void urlSplits() {
		QFETCH(QString, input);
		QFETCH(QStringList, parts);
		QStringList result;
		for (const auto &[isMatch, part] : UriTools::splitUrls(input))
			result << (isMatch ? "+" : "") + part;
		QCOMPARE(result, parts);
	}

	void mentionSplits() {
		auto parts = [](const QString &input) {
			QStringList result;
			for (const auto &[isMatch, part] : UriTools::splitAtMentions(input))
				result << (isMatch ? "+" : "") + part;
			return result;
		};
		// Dots and hyphens belong to a mention; a space, a comma or "<" ends it. The extra
		// parentheses keep the comma in the braces from splitting the macro's arguments.
		QCOMPARE(parts("@john.doe hi"), (QStringList{"+@john.doe", " hi"}));
		QCOMPARE(parts("@john-doe"), (QStringList{"+@john-doe"}));
		QCOMPARE(parts("@Bob<br>"), (QStringList{"+@Bob", "<br>"}));
		QCOMPARE(parts("@"), QStringList{"@"});
		QCOMPARE(parts("@bob, hi"), (QStringList{"+@bob", ", hi"}));
		// Empty input gives one empty, unmatched part, not an empty list.
		QCOMPARE(parts(""), QStringList{""});
	}
};

// The guiless main creates a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestToolModelMessages)
#include "tst_toolmodel_messages.moc"
