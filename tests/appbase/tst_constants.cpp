/*
 * Pins the values that Constants hands out: the reaction emoji, the web addresses, the default
 * locale and the pattern that finds SIP addresses with a transport. The pattern is driven by a
 * data table with one row per text; the other slots compare getters with fixed values. One
 * Constants object serves the whole run.
 */
#include "base/constants/Constants.h"

#include <QLocale>
#include <QTest>

class TestConstants : public QObject {
	Q_OBJECT
	Constants mConstants;

private slots:
	void reactions() {
		const QStringList reactions = mConstants.getReactionsList();
		QCOMPARE(reactions.size(), 6);
		// Compared as code points: U+1F620 takes two UTF-16 units, so at() would not show it as
		// one character.
		QCOMPARE(reactions.first().toUcs4(), QList<uint>({0x2764, 0xFE0F}));
		QCOMPARE(reactions.last().toUcs4(), QList<uint>({0x1F620}));
	}

	void pages() {
		QCOMPARE(mConstants.getContactUrl(), mConstants.getPasswordRecoveryUrl());
		QCOMPARE(mConstants.getTranslationUrl(), mConstants.getPasswordRecoveryUrl());
		const std::pair<QString, const char *> pages[] = {{mConstants.getPasswordRecoveryUrl(), "/contact/"},
		                                                  {mConstants.getCguUrl(), "/en/terms-of-use/"},
		                                                  {mConstants.getPrivatePolicyUrl(), "/en/privacy-policy/"}};
		for (const auto &[url, path] : pages) {
			// Strict parsing rejects malformed addresses that the default tolerant mode would
			// repair.
			const QUrl parsed(url, QUrl::StrictMode);
			QVERIFY2(parsed.isValid() && parsed.scheme() == "https" && !parsed.host().isEmpty(), qPrintable(url));
			QCOMPARE(parsed.path(), QLatin1String(path));
		}
	}

	void defaultLocaleIsEnglish() {
		QCOMPARE(mConstants.getDefaultLocale(), QStringLiteral("en_EN"));
		QCOMPARE(QLocale(mConstants.getDefaultLocale()).language(), QLocale::English);
	}

	void uriPattern_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("matches");
		QTest::newRow("host and transport") << "sip:abc;transport=tls" << true;
		QTest::newRow("dotted host, port") << "sips:server1.example.org:5061;transport=tcp" << true;
		QTest::newRow("colon without port") << "sip:a.b.c:;transport=udp" << true;
		// hasMatch() accepts a hit anywhere in the text, so the surrounding brackets do not
		// matter.
		QTest::newRow("inside other text") << "<sip:abc;transport=dtls>" << true;
		// Two characters are too few for a host, while the three of "abc" above pass.
		QTest::newRow("host too short") << "sip:ab;transport=tls" << false;
		QTest::newRow("no transport") << "sip:example.org" << false;
		QTest::newRow("user part") << "sip:alice@example.org;transport=tls" << false;
		QTest::newRow("unknown transport") << "sip:abc;transport=sctp" << false;
		QTest::newRow("other scheme") << "tel:abc;transport=tls" << false;
	}
	void uriPattern() {
		QFETCH(QString, text);
		QFETCH(bool, matches);
		const QRegularExpression pattern = mConstants.getUriRegExp();
		QVERIFY(pattern.isValid());
		QCOMPARE(pattern.match(text).hasMatch(), matches);
	}
};

QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
