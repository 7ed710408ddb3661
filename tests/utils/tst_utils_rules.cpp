// The rules the views call: typed destinations, the transport of a new account and size captions,
// each against its table of examples; then the same through the views' forwards.
#include "UtilsTests.h"
#include "tool/FileSize.h"
#include "tool/SetupTransport.h"
#include "tool/SipDestination.h"
#include "tool/Utils.h"

#include <QTest>
#include <cmath>

// The first three tests call the rule classes directly with typed values, one table to each rule.
// looseArguments() then calls Utils, which takes QVariant, with values that are not plain text.
class TestUtilsRules : public QObject {
	Q_OBJECT
private slots:
	void destinations_data() {
		QTest::addColumn<QString>("raw");
		QTest::addColumn<QString>("expected");
		// Builds an address of exactly n characters: 4 for "sip:", 12 for "@example.org" and the
		// rest letters. For 256 that makes 240 letters.
		const auto sized = [](int n) { return "sip:" + QString(n - 4 - 12, 'a') + "@example.org"; };
		QTest::newRow("empty") << ""
		                       << "";
		QTest::newRow("spaces only") << "   "
		                             << "";
		// Trimming covers the Unicode blanks that script code treats as white space, not just the
		// ASCII space.
		QTest::newRow("script blanks only") << QString::fromUtf16(u"\u00a0\u3000\ufeff") << "";
		QTest::newRow("tab inside") << "12\t34"
		                            << "";
		// Control characters refuse the whole input, even at the end, where trimming might be
		// expected to remove them.
		QTest::newRow("carriage return") << "alice@example.org\r"
		                                 << "";
		QTest::newRow("trailing line feed") << "1234\n"
		                                    << "";
		QTest::newRow("delete character") << QString::fromUtf16(u"12\u007f34") << "";
		QTest::newRow("blanks around trimmed")
		    << QString::fromUtf16(u"  alice@example.org \u00a0\u2028") << "sip:alice@example.org";
		QTest::newRow("256 characters") << sized(256) << sized(256);
		QTest::newRow("257 characters") << sized(257) << "";
		// The limit of 256 applies before the scheme is added: 256 characters go in, and 260 with
		// "sip:" in front come back.
		QTest::newRow("256 without scheme, 260 back") << sized(260).mid(4) << sized(260);
		QTest::newRow("user and host get the scheme") << "alice@example.org"
		                                              << "sip:alice@example.org";
		QTest::newRow("scheme in capitals kept") << "SIPS:alice@example.org"
		                                         << "SIPS:alice@example.org";
		QTest::newRow("mixed-case scheme kept") << "Sip:alice@example.org"
		                                        << "Sip:alice@example.org";
		// With a scheme the input is held to the address form, so an at sign is required.
		QTest::newRow("scheme without at sign") << "sip:alice"
		                                        << "";
		QTest::newRow("transport parameter") << "sip:alice@example.org;transport=tcp"
		                                     << "sip:alice@example.org;transport=tcp";
		QTest::newRow("header part") << "bob@example.org?subject=hi"
		                             << "sip:bob@example.org?subject=hi";
		QTest::newRow("second at sign") << "alice@bob@example.org"
		                                << "";
		// The at sign is counted in the address part alone; after the semicolon another one is
		// allowed.
		QTest::newRow("second at sign in the parameters") << "alice@example.org;x=a@b"
		                                                  << "sip:alice@example.org;x=a@b";
		QTest::newRow("angle brackets") << "<sip:alice@example.org>"
		                                << "";
		QTest::newRow("space inside") << "sip:alice smith@example.org"
		                              << "";
		QTest::newRow("no-break space inside") << QString::fromUtf16(u"sip:alice\u00a0@example.org") << "";
		QTest::newRow("empty user part") << "@example.org"
		                                 << "";
		QTest::newRow("empty host part") << "sip:alice@"
		                                 << "";
		QTest::newRow("empty host before parameters") << "sip:alice@;transport=tcp"
		                                              << "";
		// Digits are converted to ASCII inside an address too, not just in plain numbers.
		QTest::newRow("Persian digits in SIP form")
		    << QString::fromUtf16(u"\u06f1\u06f2@example.org") << "sip:12@example.org";
		// Spaces, brackets, dots and hyphens are taken out, and a plus at the start is kept.
		QTest::newRow("number with separators") << "+33 (1) 23.45-67"
		                                        << "+331234567";
		QTest::newRow("star and hash codes") << "*21#"
		                                     << "*21#";
		QTest::newRow("lone plus") << "+"
		                           << "";
		QTest::newRow("plus later") << "12+34"
		                            << "";
		QTest::newRow("letter") << "12a4"
		                        << "";
		QTest::newRow("separators only") << "(-)"
		                                 << "";
		QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0661\u0662\u0663") << "123";
		QTest::newRow("Persian digits") << QString::fromUtf16(u"\u06f4\u06f5\u06f6") << "456";
		// Only Persian and Arabic-Indic digits are converted. Others are left as they are and then
		// refused as letters would be.
		QTest::newRow("other script digits stay") << QString::fromUtf16(u"\u0967\u0968") << "";
		QTest::newRow("64 characters") << "+" + QString(63, '1') << "+" + QString(63, '1');
		// Numbers may have 64 characters, counted without separators: 66 are typed here, and the
		// 65 digits left are one too many.
		QTest::newRow("65 after separators") << QString(60, '1') + "-" + QString(5, '1') << "";
		// A prefix of +98, 0098, 098 or 98 followed by exactly ten digits, the first of them not
		// zero, is rewritten as 0 and those ten: +98 912 345 6789 gives 09123456789.
		QTest::newRow("national +98") << "+98 912 345 6789"
		                              << "09123456789";
		QTest::newRow("national 0098") << "00989123456789"
		                               << "09123456789";
		QTest::newRow("national 098") << "0989123456789"
		                              << "09123456789";
		QTest::newRow("national 98") << "989123456789"
		                             << "09123456789";
		// This is 0989123456789 in Persian digits, so the conversion to ASCII has to come before
		// the prefix is looked at.
		QTest::newRow("national in Persian digits")
		    << QString::fromUtf16(u"\u06f0\u06f9\u06f8\u06f9\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9")
		    << "09123456789";
		// This row and those after it each miss one condition of the national form, and the number
		// comes back unchanged instead of being refused.
		QTest::newRow("nine digits after the prefix") << "+98912345678"
		                                              << "+98912345678";
		QTest::newRow("eleven digits after the prefix") << "+9891234567890"
		                                                << "+9891234567890";
		QTest::newRow("zero after the prefix") << "+980123456789"
		                                       << "+980123456789";
		// Begins with 098, but one digit after it is too few, so a short extension is left alone.
		QTest::newRow("short extension") << "0981"
		                                 << "0981";
		// Ten characters follow the prefix, but the last is a star and not a digit.
		QTest::newRow("star in a national number") << "+98912345678*"
		                                           << "+98912345678*";
	}
	void destinations() {
		QFETCH(QString, raw);
		QFETCH(QString, expected);
		QCOMPARE(SipDestination::normalize(raw), expected);
	}

	// The rows fix the order of precedence: a sips scheme, then an explicit choice, then a
	// transport parameter, then port 5061, and UDP when none of these decides.
	void transports_data() {
		QTest::addColumn<QString>("server");
		QTest::addColumn<QString>("selection");
		QTest::addColumn<QString>("expected");
		QTest::newRow("sips beats the choice") << "sips:example.org"
		                                       << "UDP"
		                                       << "TLS";
		QTest::newRow("sips in capitals, blanks around") << " SIPS:example.org "
		                                                 << "TCP"
		                                                 << "TLS";
		QTest::newRow("choice in lower case with blanks") << "example.org"
		                                                  << " tcp "
		                                                  << "TCP";
		QTest::newRow("choice beats the port") << "example.org:5061"
		                                       << "udp"
		                                       << "UDP";
		QTest::newRow("transport parameter") << "example.org;transport=tcp"
		                                     << "Automatic"
		                                     << "TCP";
		QTest::newRow("parameter name in capitals") << "example.org;TRANSPORT=tls"
		                                            << "Automatic"
		                                            << "TLS";
		QTest::newRow("parameter before the port") << "example.org:5061;transport=udp"
		                                           << "Automatic"
		                                           << "UDP";
		// The first transport parameter is the one that counts. It names nothing known here, and
		// the second is not tried in its place.
		QTest::newRow("only the first parameter") << "example.org;transport=sctp;transport=tls"
		                                          << "Automatic"
		                                          << "UDP";
		// An unknown parameter does not decide anything, so the port is still looked at.
		QTest::newRow("an unknown parameter, then port 5061") << "example.org:5061;transport=sctp"
		                                                      << "Automatic"
		                                                      << "TLS";
		QTest::newRow("port 5061") << "example.org:5061"
		                           << "Automatic"
		                           << "TLS";
		// The scheme's colon does not count against the port, unlike the one in "two colons"
		// below.
		QTest::newRow("port 5061 after scheme and user") << "sip:alice@example.org:5061"
		                                                 << "Automatic"
		                                                 << "TLS";
		QTest::newRow("port 5060") << "example.org:5060"
		                           << "Automatic"
		                           << "UDP";
		// With more than one colon outside brackets no port is read, so 5061 has no effect.
		QTest::newRow("two colons") << "user:pw@example.org:5061"
		                            << "Automatic"
		                            << "UDP";
		// The colons inside the brackets belong to the address; the port is what follows the
		// closing one.
		QTest::newRow("IPv6 with port 5061") << "[2001:db8::1]:5061"
		                                     << "Automatic"
		                                     << "TLS";
		QTest::newRow("IPv6 without port") << "[2001:db8::1]"
		                                   << "Automatic"
		                                   << "UDP";
		// Without the closing bracket the last group cannot be told from a port, so it is not
		// taken for one.
		QTest::newRow("unclosed IPv6") << "[2001:db8::1:5061"
		                               << "Automatic"
		                               << "UDP";
		// Reading stops at the question mark: neither a port nor a parameter after it counts.
		QTest::newRow("port after the query") << "example.org?x=1:5061"
		                                      << "Automatic"
		                                      << "UDP";
		QTest::newRow("parameter after the query") << "example.org?x;transport=tcp"
		                                           << "Automatic"
		                                           << "UDP";
		QTest::newRow("nothing given") << ""
		                               << ""
		                               << "UDP";
	}
	void transports() {
		QFETCH(QString, server);
		QFETCH(QString, selection);
		QFETCH(QString, expected);
		QCOMPARE(SetupTransport::resolve(server, selection), expected);
	}

	void sizes_data() {
		QTest::addColumn<double>("bytes");
		QTest::addColumn<QString>("expected");
		QTest::newRow("0") << 0.0 << "0B";
		QTest::newRow("1023") << 1023.0 << "1023B";
		QTest::newRow("1024") << 1024.0 << "1KB";
		QTest::newRow("1536") << 1536.0 << "1.5KB";
		QTest::newRow("two decimals at most") << 1024 * 1.2345 << "1.23KB";
		// 1.125 has an exact binary form, so this is a true tie at the third decimal and shows
		// that halves go up.
		QTest::newRow("half upward") << 1024 * 1.125 << "1.13KB";
		// Zeros are removed from the decimals and not from the whole number: 10.00 becomes 10, not
		// 1.
		QTest::newRow("ten without its zero") << 10240.0 << "10KB";
		// 1048575 / 1024 is 1023.999. The unit is chosen before rounding, so the caption becomes
		// 1024KB and does not move on to 1MB.
		QTest::newRow("1048575 rounds to 1024KB") << 1048575.0 << "1024KB";
		QTest::newRow("1048576") << 1048576.0 << "1MB";
		QTest::newRow("1024 to the fifth") << std::pow(1024.0, 5) << "1024TB";
		// TB is the largest unit, so the number grows from here on: 1024 to the sixth is 1024 *
		// 1024 TB.
		QTest::newRow("past the last unit") << std::pow(1024.0, 6) << "1048576TB";
		QTest::newRow("negative unchanged") << -5.0 << "-5B";
		// Rounds to zero, and the minus sign has to go with it, so that "-0B" is not shown.
		QTest::newRow("negative below a thousandth") << -0.001 << "0B";
	}
	void sizes() {
		QFETCH(double, bytes);
		QFETCH(QString, expected);
		QCOMPARE(FileSize::format(bytes), expected);
	}

	// What QML hands the forwards: numbers, null and undefined besides text.
	void looseArguments() {
		// A number is not accepted as a destination, though the same digits as text are, as the
		// third check shows.
		QCOMPARE(Utils::normalizeSipDestination(QVariant(1234)), QString());
		QCOMPARE(Utils::normalizeSipDestination(QVariant()), QString());
		QCOMPARE(Utils::normalizeSipDestination(QVariant(QStringLiteral("1234"))), QStringLiteral("1234"));
		// An empty QVariant stands for undefined and one holding nullptr for null. Both are
		// treated as missing text, which leads to UDP.
		QCOMPARE(Utils::resolveSetupTransport(QVariant(), QVariant::fromValue(nullptr)), QStringLiteral("UDP"));
		QCOMPARE(Utils::resolveSetupTransport(QVariant(QStringLiteral("example.org:5061")), QVariant()),
		         QStringLiteral("TLS"));
		QCOMPARE(Utils::formatSize(QVariant()), QStringLiteral("0B"));
		QCOMPARE(Utils::formatSize(QVariant::fromValue(nullptr)), QStringLiteral("0B"));
		// Whole numbers are accepted as well as the doubles used in the table.
		QCOMPARE(Utils::formatSize(QVariant(qint64(1536))), QStringLiteral("1.5KB"));
	}
};

UTILS_TEST(TestUtilsRules)
#include "tst_utils_rules.moc"
