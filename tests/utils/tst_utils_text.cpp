// Names, typed-text tests, labels as rich text, product strings, token claims and country names.
#include "UtilsTests.h"
#include "base/constants/ProductInfo.h"
#include "core/ValueMaps.h"
#include "model/oidc/JwtPayload.h"
#include "tool/CountryNames.h"
#include "tool/Utils.h"

#include <QGuiApplication>
#include <QTest>

// Pins down the exact results of the text helpers, mostly with literal inputs and expected
// outputs. Where a test has a companion slot ending in _data, Qt Test calls that slot first, then
// runs the test once per row, and QFETCH reads the columns by name. The other slots check their
// cases inline. Two tests touch state shared by the whole process: products() sets the application
// version, and cursors() pushes onto the override cursor stack and expects to leave it empty.
class TestUtilsText : public QObject {
	Q_OBJECT
private slots:
	void userNames_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("username");
		QTest::newRow("full address") << "sip:alice@host"
		                              << "alice";
		QTest::newRow("no domain") << "sip:alice"
		                           << "alice";
		// Just the "sip:" prefix is dropped, so "sips:" survives in the result while the domain is
		// still cut.
		QTest::newRow("sips stays") << "sips:bob@host"
		                            << "sips:bob";
		// The cut is made at the last at sign: "alice@a@b" loses "@b" and keeps the first one.
		QTest::newRow("last at sign") << "alice@a@b"
		                              << "alice@a";
		QTest::newRow("plain") << "carol"
		                       << "carol";
	}
	void userNames() {
		QFETCH(QString, address);
		QFETCH(QString, username);
		QCOMPARE(Utils::getUsername(address), username);
	}

	void fullNames() {
		QCOMPARE(Utils::getGivenNameFromFullName("Ann Lee Doe"), QString("Ann"));
		QCOMPARE(Utils::getFamilyNameFromFullName("Ann Lee Doe"), QString("Lee Doe"));
		// The split is at the first blank alone, so the second of two blanks stays at the head of
		// the family name.
		QCOMPARE(Utils::getFamilyNameFromFullName("Ann  Doe"), QString(" Doe"));
		QCOMPARE(Utils::getFamilyNameFromFullName("Ann"), QString());
		QCOMPARE(Utils::getGivenNameFromFullName(""), QString());
	}

	void initials_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<int>("count");
		QTest::addColumn<QString>("initials");
		QTest::newRow("dot") << "jean.dupont" << 2 << "JD";
		QTest::newRow("run of blanks") << "anne  lise" << 2 << "AL";
		// A separator with nothing after it adds no letter, so one initial comes back although two
		// were asked for.
		QTest::newRow("empty word after the dot") << "anna." << 2 << "A";
		// The count is capped: three are asked for, three words are there, and two letters are
		// expected.
		QTest::newRow("never more than two") << "alice bob carol" << 3 << "AB";
		QTest::newRow("one word") << "bob" << 2 << "B";
		QTest::newRow("one letter asked") << "alice bob" << 1 << "A";
		// A leading emoji stands alone as the result; "smile" adds no S even though two were asked
		// for.
		QTest::newRow("emoji first") << "\U0001F600 smile" << 2 << "\U0001F600";
		// Each of these letters takes two UTF-16 units, so picking the first QChar of a word would
		// yield half a character.
		QTest::newRow("beyond the basic plane") << "\U00010400x \U00010401y" << 2 << "\U00010400\U00010401";
		QTest::newRow("accented") << "élodie ñu" << 2 << "ÉÑ";
		QTest::newRow("empty") << "" << 2 << "";
	}
	void initials() {
		QFETCH(QString, name);
		QFETCH(int, count);
		QFETCH(QString, initials);
		QCOMPARE(Utils::getInitials(name, count), initials);
	}

	void shortTests() {
		QVERIFY(!Utils::isOnlyEmojis(""));
		QVERIFY(Utils::isOnlyEmojis("\U0001F600 \u2764\uFE0F\n"));
		// Blanks alone count as emojis only, unlike the empty string above.
		QVERIFY(Utils::isOnlyEmojis("   "));
		QVERIFY(!Utils::isOnlyEmojis("\U0001F600a"));
		for (const char *name : {"alice", "<sip:alice>", "sips:alice.b-c"})
			QVERIFY2(Utils::isUsername(name), name);
		for (const char *name : {"alice@host", "", "a b"})
			QVERIFY2(!Utils::isUsername(name), name);
		QVERIFY(Utils::isInteger("0042"));
		for (const char *text : {"-1", "1.5", " 1", ""})
			QVERIFY2(!Utils::isInteger(text), text);
		QVERIFY(Utils::isEmptyMessage(" \n\t"));
		QVERIFY(!Utils::isEmptyMessage(" a "));
		QVERIFY(Utils::stringMatchFormat("abc", QRegularExpression("b")));
		QVERIFY(!Utils::stringMatchFormat("abc", QRegularExpression("^b")));
		// An invalid pattern has to count as no match.
		QVERIFY(!Utils::stringMatchFormat("abc", QRegularExpression("(")));
		QVERIFY(Utils::isValidURL("https://example.org/a b"));
		QVERIFY(!Utils::isValidURL("http://[::1"));
	}

	void addressShownForASearch() {
		const QVariantList addresses{ValueMaps::createFriendAddressVariant("work", "sip:bob@work.org"),
		                             ValueMaps::createFriendAddressVariant("home", "sip:bob@home.net")};
		QCOMPARE(Utils::getAddressToDisplay(addresses, "home", "sip:bob@work.org"), QString("sip:bob@home.net"));
		// Labels are compared with their case: "HOME" finds no entry, so the default address comes
		// back.
		QCOMPARE(Utils::getAddressToDisplay(addresses, "HOME", "sip:bob@work.org"), QString("sip:bob@work.org"));
		QCOMPARE(Utils::getAddressToDisplay({}, "", "default"), QString("default"));
		QCOMPARE(Utils::append({}, {1, 2}), (QVariantList{1, 2}));
	}

	// Names and addresses come from peers and directories: none may turn into markup.
	void labelsAsRichText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("part");
		QTest::addColumn<QString>("rich");
		// U+2063 is an invisible separator, expected in front of each escaped angle bracket. It
		// can't be seen in a failure message, so a mismatch may look like two equal strings.
		const QString sep(QChar(0x2063));
		// Matching ignores case, and the marked text takes the spelling of the search, not that of
		// the label.
		QTest::newRow("case of the search") << "Hello hello"
		                                    << "HELLO"
		                                    << "<b>HELLO</b> <b>HELLO</b>";
		QTest::newRow("inside a word") << "Sample text"
		                               << "sam"
		                               << "<b>sam</b>ple text";
		QTest::newRow("whole text twice") << "abcabc"
		                                  << "abc"
		                                  << "<b>abc</b><b>abc</b>";
		QTest::newRow("nothing to mark") << "abc"
		                                 << "x"
		                                 << "abc";
		// An empty search would match at every position, so the text must come back without any
		// tags.
		QTest::newRow("empty part") << "abc"
		                            << ""
		                            << "abc";
		QTest::newRow("markup in a name") << "<img src=x>Bob"
		                                  << "bob" << sep + "&lt;img src=x" + sep + "&gt;<b>bob</b>";
		// The first "<b>" in the result is the real bold tag; the searched "<b>" appears inside it
		// in escaped form.
		QTest::newRow("markup in the search") << "a<b>"
		                                      << "<b>"
		                                      << "a<b>" + sep + "&lt;b" + sep + "&gt;</b>";
	}
	void labelsAsRichText() {
		QFETCH(QString, text);
		QFETCH(QString, part);
		QFETCH(QString, rich);
		QCOMPARE(Utils::boldTextPart(text, part), rich);
	}

	void namesWithEmojiStayText() {
		const QString sep(QChar(0x2063));
		QCOMPARE(Utils::encodeEmojiToQmlRichFormat("\U0001F600 <a href='x'>"),
		         "\U0001F600 " + sep + "&lt;a href=&#039;x&#039;" + sep + "&gt;");
	}

	void verificationLetters() {
		const QStringList letters = Utils::generateSecurityLettersArray(4, 2, "K7");
		QCOMPARE(letters.size(), 4);
		QCOMPARE(letters.at(2), QString("K7"));
		// A set drops duplicates, so a size of 4 proves that the filler pairs differ from each
		// other and from "K7".
		QCOMPARE(QSet<QString>(letters.cbegin(), letters.cend()).size(), 4);
		static const QRegularExpression pair("^[A-Z0-9]{2}$");
		for (const auto &entry : letters)
			QVERIFY2(pair.match(entry).hasMatch(), qPrintable(entry));
		QVERIFY(Utils::generateSecurityLettersArray(0, 0, "K7").isEmpty());
		// More entries than pairs exist: bounded, not endless.
		QCOMPARE(Utils::generateSecurityLettersArray(5000, 0, "K7").size(), 36 * 36 - 1);
		// Index 0 is the sole valid answer for a size of 1. The draw is repeated because a single
		// one could be right by chance.
		for (int i = 0; i < 20; ++i)
			QCOMPARE(Utils::getRandomIndex(1), 0);
	}

	void products() {
		// Must come before the product string is read, which carries this version. It's global and
		// isn't put back afterwards.
		QCoreApplication::setApplicationVersion("6.1.0");
		QCOMPARE(ProductInfo::getApplicationProduct(), QString("Orvia-Desktop/6.1.0"));
		const QString os = ProductInfo::getOsProduct();
		QVERIFY(!os.contains(' '));
		QVERIFY(os.startsWith(QSysInfo::productType().replace(' ', '-') + '/'));
	}

	void tokenClaims_data() {
		QTest::addColumn<QString>("token");
		QTest::addColumn<QJsonObject>("claims");
		// Builds a token segment as JWT has it: URL-safe base64 without trailing equals signs, so
		// decoding has to cope with the absent padding.
		auto encode = [](const QByteArray &json) {
			return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
		};
		QTest::newRow("no dot") << "abc" << QJsonObject();
		QTest::newRow("two padding characters") << "h." + encode(R"({"sub":"a"})") + ".s" << QJsonObject{{"sub", "a"}};
		// The bytes of "?>~" encode to "Pz5-", where plain base64 would have "+" for the last
		// character. The token also has no signature part and is still decoded.
		QTest::newRow("url alphabet") << "h." + encode(R"({"n":"?>~"})") << QJsonObject{{"n", "?>~"}};
		// Valid JSON that isn't an object gives empty claims.
		QTest::newRow("array payload") << "h." + encode("[1,2]") + ".s" << QJsonObject();
		QTest::newRow("not base64 json") << "h.%%%.s" << QJsonObject();
	}
	void tokenClaims() {
		QFETCH(QString, token);
		QFETCH(QJsonObject, claims);
		QCOMPARE(JwtPayload::decode(token), claims);
	}

	void valueMaps() {
		const QVariantMap device =
		    ValueMaps::createFriendDeviceVariant("phone", "sip:a@b", VantropeEnums::SecurityLevel::EndToEndEncrypted);
		QCOMPARE(device.value("securityLevel").value<VantropeEnums::SecurityLevel>(),
		         VantropeEnums::SecurityLevel::EndToEndEncrypted);
		QCOMPARE(ValueMaps::createFriendAddressVariant("", ""), (QVariantMap{{"label", ""}, {"address", ""}}));
		// The last two bytes are the UTF-8 form of one letter: four bytes become three characters,
		// and the way back must restore all four.
		const std::string bytes = "Zo\xc3\xab";
		QCOMPARE(Utils::cppStringToQString(bytes), QString("Zoë"));
		QCOMPARE(Utils::qStringToCppString(Utils::cppStringToQString(bytes)), bytes);
		// The null character in the middle must survive; a conversion that stopped at it would
		// give a size of 1.
		QCOMPARE(Utils::qStringToCppString(QString("a") + QChar(0) + "b").size(), size_t(3));
	}

	// Override cursors stack; the same shape twice is pushed once.
	void cursors() {
		// The checks below count stack entries, so they need an empty stack to start from.
		QVERIFY(!QGuiApplication::overrideCursor());
		Utils::setGlobalCursor(Qt::PointingHandCursor);
		Utils::setGlobalCursor(Qt::PointingHandCursor);
		Utils::setGlobalCursor(Qt::IBeamCursor);
		QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
		Utils::restoreGlobalCursor();
		QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
		// Three calls were made but two restores empty the stack, which shows that the repeated
		// hand shape was pushed once.
		Utils::restoreGlobalCursor();
		QVERIFY(!QGuiApplication::overrideCursor());
	}

	void countryNames_data() {
		QTest::addColumn<QString>("language");
		QTest::addColumn<int>("territory");
		QTest::addColumn<QString>("name");
		QTest::newRow("German in French") << "fr" << int(QLocale::Germany) << "Allemagne";
		QTest::newRow("German in German") << "de" << int(QLocale::Germany) << "Deutschland";
		QTest::newRow("French in German") << "de" << int(QLocale::France) << "Frankreich";
		QTest::newRow("New Zealand in French") << "fr" << int(QLocale::NewZealand) << "Nouvelle-Zélande";
		QTest::newRow("Albania in English") << "en" << int(QLocale::Albania) << "Albania";
		QTest::newRow("two words in English") << "en" << int(QLocale::AmericanSamoa) << "American Samoa";
		// A territory without a translation falls back to its English name, even in French.
		QTest::newRow("outside the table") << "fr" << int(QLocale::Antarctica) << "Antarctica";
	}
	void countryNames() {
		QFETCH(QString, language);
		QFETCH(int, territory);
		QFETCH(QString, name);
		// A named local keeps the catalogue alive until the name has been looked up, and the check
		// that it loaded separates a missing catalogue from a wrong translation.
		utilstests::Language catalogue(language);
		QVERIFY(catalogue.loaded());
		QCOMPARE(CountryNames::getCountryName(QLocale::Territory(territory)), name);
	}
};
UTILS_TEST(TestUtilsText)

#include "tst_utils_text.moc"
