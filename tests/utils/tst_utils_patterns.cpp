// Links and mentions found in chat text, including hostile input.
#include "UtilsTests.h"
#include "model/tool/UriTools.h"

#include <QTest>

namespace {
// Matches marked with a leading "+".
QStringList marked(const UriTools::Parts &parts) {
	QStringList result;
	for (const auto &[isMatch, part] : parts)
		result << (isMatch ? "+" : "") + part;
	return result;
}

// The parts give the text back, a plain part is never empty (but for an empty text), and two plain parts
// never follow each other.
bool wellFormed(const QString &text, const UriTools::Parts &parts) {
	QString joined;
	bool lastPlain = false;
	for (const auto &[isMatch, part] : parts) {
		// An empty plain part is accepted only when it is the sole part, which is the result for
		// an empty text. Two plain parts in a row mean that the splitter failed to join them.
		if (!isMatch && (lastPlain || (part.isEmpty() && parts.size() > 1))) return false;
		lastPlain = !isMatch;
		joined += part;
	}
	// The check for an empty list matters for an empty text, where the joined string would match
	// even with no parts at all.
	return joined == text && !parts.isEmpty();
}
} // namespace

// Each table gives a text and its expected parts in order, with matches marked as marked() does.
// The tests check wellFormed() first, so lost or doubled text is caught apart from a match that
// begins or ends in the wrong place.
class TestUriTools : public QObject {
	Q_OBJECT
private slots:
	void links_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QStringList>("parts");
		QTest::newRow("empty") << "" << QStringList{""};
		// The prefix alone stays plain text; one character after it is enough for a match, as the
		// next row shows.
		QTest::newRow("www alone") << "www." << QStringList{"www."};
		QTest::newRow("www and one letter") << "www.x" << QStringList{"+www.x"};
		QTest::newRow("empty host") << "http://" << QStringList{"+http://"};
		// No list of known schemes is applied: a word, a colon and more text make a match, even in
		// an ordinary reply subject.
		QTest::newRow("word and colon") << "Re:hello world" << QStringList{"+Re:hello", " world"};
		QTest::newRow("mail address") << "mailto:ann.lee@example.org" << QStringList{"+mailto:ann.lee@example.org"};
		QTest::newRow("sip address") << "call sip:bob@x.org;transport=tls now"
		                             << QStringList{"call ", "+sip:bob@x.org;transport=tls", " now"};
		QTest::newRow("apostrophe belongs") << "http://a.b' x" << QStringList{"+http://a.b'", " x"};
		QTest::newRow("markup ends it") << "http://a.b/<tag>" << QStringList{"+http://a.b/", "<tag>"};
		QTest::newRow("closing quotation mark belongs")
		    << "\u201Chttp://a.b\u201D" << QStringList{"\u201C", "+http://a.b\u201D"};
		QTest::newRow("no-break space belongs") << "http://a.b\u00A0x y" << QStringList{"+http://a.b\u00A0x", " y"};
		// Opening brackets before the link stay outside, but the closing ones after it are taken
		// in, including those that have no partner inside.
		QTest::newRow("nested brackets") << "((http://a.b/(c)))" << QStringList{"((", "+http://a.b/(c)))"};
		QTest::newRow("square brackets end it") << "[http://a.b]" << QStringList{"[", "+http://a.b", "]"};
		// A match says where a link lies and not whether it may be opened: this scheme is marked
		// just as http is.
		QTest::newRow("script tag") << "<script>javascript:alert(1)</script>"
		                            << QStringList{"<script>", "+javascript:alert(1)", "</script>"};
		QTest::newRow("backslash ends it") << "http://a.b\\..\\c" << QStringList{"+http://a.b", "\\..\\c"};
		QTest::newRow("ipv4 host") << "http://192.168.0.1:8080/x" << QStringList{"+http://192.168.0.1:8080/x"};
	}
	void links() {
		QFETCH(QString, text);
		QFETCH(QStringList, parts);
		const auto result = UriTools::splitUrls(text);
		QVERIFY(wellFormed(text, result));
		QCOMPARE(marked(result), parts);
	}

	void mentions_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QStringList>("parts");
		QTest::newRow("dotted name") << "@john.doe hi" << QStringList{"+@john.doe", " hi"};
		QTest::newRow("hyphen belongs") << "@john-doe!" << QStringList{"+@john-doe", "!"};
		QTest::newRow("markup ends it") << "@Bob<br>" << QStringList{"+@Bob", "<br>"};
		QTest::newRow("question mark ends it") << "@bob?" << QStringList{"+@bob", "?"};
		QTest::newRow("slash ends it") << "@a/b:c?d" << QStringList{"+@a", "/b:c?d"};
		// The splitter does not look at what comes before the sign, so the host of a mail address
		// comes out as a mention.
		QTest::newRow("mail address") << "ann@x-y.org" << QStringList{"ann", "+@x-y.org"};
		QTest::newRow("at sign alone") << "@" << QStringList{"@"};
		// The first sign has no name directly after it and stays plain; the second starts the
		// mention.
		QTest::newRow("two at signs") << "@@x" << QStringList{"@", "+@x"};
		QTest::newRow("non-ascii") << "@ÿ" << QStringList{"@ÿ"};
		QTest::newRow("comma") << "@bob, hi" << QStringList{"+@bob", ", hi"};
	}
	void mentions() {
		QFETCH(QString, text);
		QFETCH(QStringList, parts);
		const auto result = UriTools::splitAtMentions(text);
		QVERIFY(wellFormed(text, result));
		QCOMPARE(marked(result), parts);
	}

	// Long hostile texts come out whole and in order (their time is measured by the benchmark).
	void longInput_data() {
		QTest::addColumn<QString>("unit");
		// The links expected in one unit; -1 leaves the number unchecked, and then just the form
		// of the result is tested.
		QTest::addColumn<int>("matchesPerUnit");
		QTest::newRow("one long word") << "a" << 0;
		QTest::newRow("scheme-like word") << "a:" << -1;
		QTest::newRow("user parts without host") << "a@" << -1;
		QTest::newRow("www again and again") << "www." << -1;
		QTest::newRow("broken escapes") << "%z" << 0;
		QTest::newRow("nested brackets") << "((" << 0;
		QTest::newRow("markup") << "<b>" << 0;
		QTest::newRow("links and text") << "see http://a.b/c " << 1;
		// The count is for links, and a mention is not one. The mention splitter is checked for
		// form at the end of longInput().
		QTest::newRow("mentions") << "@bob " << 0;
	}
	void longInput() {
		QFETCH(QString, unit);
		QFETCH(int, matchesPerUnit);
		const int repeats = 200000 / int(unit.size());
		const QString text = unit.repeated(repeats);
		const auto links = UriTools::splitUrls(text);
		QVERIFY(wellFormed(text, links));
		if (matchesPerUnit >= 0) {
			qsizetype matches = 0;
			for (const auto &part : links)
				matches += part.first;
			QCOMPARE(matches, qsizetype(matchesPerUnit) * repeats);
		}
		QVERIFY(wellFormed(text, UriTools::splitAtMentions(text)));
	}
};
UTILS_TEST(TestUriTools)

#include "tst_utils_patterns.moc"
