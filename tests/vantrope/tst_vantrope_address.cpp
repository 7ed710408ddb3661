/*
 * Checks how SIP address text is parsed, printed, compared and edited through the Address objects
 * that the factory creates. Slots with a `_data` partner run once for each row the partner adds,
 * and fetch that row's columns by name. Text the parser refuses comes back as a null pointer, so
 * the parsing tests check the pointer before they read any part. The class has no fields, so no
 * slot relies on what another one left behind.
 */
#include <QTest>

#include "vantrope/Address.h"
#include "vantrope/Factory.h"

using namespace vantrope;

namespace {
// The text reaches the factory as UTF-8, because toStdString() encodes it so. A QString cannot
// carry stray bytes through this path, which is why nameThatIsNotUtf8IsRefused() calls the factory
// itself.
std::shared_ptr<Address> make(const QString &text) {
	return Factory::get()->createAddress(text.toStdString());
}
// Expected values are QString columns and QCOMPARE wants the same type on both sides, so results
// are converted back here.
QString str(const std::string &text) {
	return QString::fromStdString(text);
}
} // namespace

class TestAddress : public QObject {
	Q_OBJECT

private slots:
	void parseAndPrint_data();
	void parseAndPrint();
	void unparsableGivesNull_data();
	void unparsableGivesNull();
	void namesOfTheGrammar_data();
	void namesOfTheGrammar();
	void nameThatIsNotUtf8IsRefused();
	void equality_data();
	void equality();
	void settersRebuildTheSameAddress();
};

// `full` is what asString() must print, which can differ from the input; `uriOnly` leaves out
// name, parameters and headers. The transport travels as an int, so the enum needs no meta-type of
// its own.
void TestAddress::parseAndPrint_data() {
	QTest::addColumn<QString>("input");
	QTest::addColumn<QString>("full");
	QTest::addColumn<QString>("uriOnly");
	QTest::addColumn<QString>("displayName");
	QTest::addColumn<QString>("user");
	QTest::addColumn<QString>("domain");
	QTest::addColumn<int>("port");
	QTest::addColumn<int>("transport");

	// With no port written getPort() gives 0, not 5060, and with no transport parameter a `sip:`
	// address reports UDP.
	QTest::newRow("plain") << "sip:alice@example.org"
	                       << "sip:alice@example.org"
	                       << "sip:alice@example.org"
	                       << ""
	                       << "alice"
	                       << "example.org" << 0 << int(TransportType::Udp);
	// Outer blanks go and the scheme becomes lower case, but the domain and the parameter value
	// keep the case they were written in. The port stays in the short form while the transport
	// does not.
	QTest::newRow("scheme case, port, transport") << " SIP:alice@Example.org:5060;transport=TCP "
	                                              << "sip:alice@Example.org:5060;transport=TCP"
	                                              << "sip:alice@Example.org:5060"
	                                              << ""
	                                              << "alice"
	                                              << "Example.org" << 5060 << int(TransportType::Tcp);
	// `gr` stands inside the brackets and belongs to the URI; `tag` stands after them and belongs
	// to the whole address. Both are printed in full and neither in the short form. TLS follows
	// from `sips` alone, and the name is returned without its quotes and backslashes.
	QTest::newRow("quoted name, sips, tag") << R"("Alice \"A\"" <sips:alice@example.org;gr=x>;tag=1)"
	                                        << R"("Alice \"A\"" <sips:alice@example.org;gr=x>;tag=1)"
	                                        << "sips:alice@example.org"
	                                        << "Alice \"A\""
	                                        << "alice"
	                                        << "example.org" << 0 << int(TransportType::Tls);
	// An unquoted name is printed with quotes, so output differs from input here. The brackets
	// keep the colons of `::1` apart from the one before the port: the domain is returned without
	// them, and they come back in print.
	QTest::newRow("bare name, ipv6") << "Bob Smith <sip:bob@[::1]:5070>"
	                                 << R"("Bob Smith" <sip:bob@[::1]:5070>)"
	                                 << "sip:bob@[::1]:5070"
	                                 << "Bob Smith"
	                                 << "bob"
	                                 << "::1" << 5070 << int(TransportType::Udp);
	// getUsername() decodes `%20` and `%40`, and printing must escape them again: a bare `@` in
	// the user would otherwise look like the end of the user part.
	QTest::newRow("escaped user") << "sip:alice%20smith%40home@example.org"
	                              << "sip:alice%20smith%40home@example.org"
	                              << "sip:alice%20smith%40home@example.org"
	                              << ""
	                              << "alice smith@home"
	                              << "example.org" << 0 << int(TransportType::Udp);
	// Without an `@` the text after the scheme is the host, so the user is empty and the address
	// still valid.
	QTest::newRow("domain only") << "sip:example.org:5061;transport=tls"
	                             << "sip:example.org:5061;transport=tls"
	                             << "sip:example.org:5061"
	                             << ""
	                             << ""
	                             << "example.org" << 5061 << int(TransportType::Tls);
	// Headers after `?` keep their escapes in the full form and are absent from the short one.
	QTest::newRow("headers") << "sip:bob@example.org?subject=hi%20there&orviadesk-action=accept"
	                         << "sip:bob@example.org?subject=hi%20there&orviadesk-action=accept"
	                         << "sip:bob@example.org"
	                         << ""
	                         << "bob"
	                         << "example.org" << 0 << int(TransportType::Udp);
	QTest::newRow("utf-8 name") << "\"Zoë\" <sip:zoe@example.org>"
	                            << "\"Zoë\" <sip:zoe@example.org>"
	                            << "sip:zoe@example.org"
	                            << "Zoë"
	                            << "zoe"
	                            << "example.org" << 0 << int(TransportType::Udp);
}

void TestAddress::parseAndPrint() {
	QFETCH(QString, input);
	QFETCH(QString, full);
	QFETCH(QString, uriOnly);
	QFETCH(QString, displayName);
	QFETCH(QString, user);
	QFETCH(QString, domain);
	QFETCH(int, port);
	QFETCH(int, transport);
	const auto address = make(input);
	QVERIFY(address);
	QCOMPARE(str(address->asString()), full);
	QCOMPARE(str(address->asStringUriOnly()), uriOnly);
	QCOMPARE(str(address->getDisplayName()), displayName);
	QCOMPARE(str(address->getUsername()), user);
	QCOMPARE(str(address->getDomain()), domain);
	QCOMPARE(address->getPort(), port);
	QCOMPARE(int(address->getTransport()), transport);
	// What we print, we read back as the same address.
	const auto reread = make(full);
	QVERIFY(reread);
	QCOMPARE(str(reread->asString()), full);
	// equal() ignores display names, as equality_data() shows, so a lost name would be caught by
	// the text comparison above and not by this line.
	QVERIFY(reread->equal(address));
}

// The rows lack a sip or sips scheme or a host, have a bad port or percent escape, leave a quote
// or bracket open, or hold stray text or control characters. A written port 0 is refused too, so 0
// from a parsed address means that no port was given.
void TestAddress::unparsableGivesNull_data() {
	QTest::addColumn<QString>("input");
	for (const char *text : {"",
	                         "   ",
	                         "alice@example.org",
	                         "tel:+33123456",
	                         "http://example.org",
	                         "sip:",
	                         "sip:alice@",
	                         "sip:host:70000",
	                         "sip:host:0",
	                         "sip:host:abc",
	                         "sip:host:",
	                         "sip:a%zz@host",
	                         "sip:a@ho%st",
	                         "\"unclosed <sip:a@b>",
	                         "Alice <sip:a@b",
	                         "<sip:a@b> junk",
	                         "sip:@host",
	                         "sip:a@[::1",
	                         "\"a<b <sip:a@b>",
	                         "<a@b>",
	                         "\"Bob\" <bob@host>",
	                         "\"a\" sip:a@b",
	                         "sip:a@b>",
	                         "<sip:a@b",
	                         "<sip:a<b@c>",
	                         "\"a\\\r\" <sip:a@b>",
	                         "\"a\x01\" <sip:a@b>",
	                         "B\"ob <sip:a@b>",
	                         "\"a\"\"b\" <sip:a@b>",
	                         "\"a\r\nb\" <sip:a@b>"}) {
		// The text doubles as the row's name, so a failure shows which input was accepted.
		QTest::newRow(text) << QString::fromUtf8(text);
	}
}

void TestAddress::unparsableGivesNull() {
	QFETCH(QString, input);
	QVERIFY(!make(input));
}

// Names and addresses of RFC 3261's grammar (name-addr, addr-spec, quoted-string) that
// are easy to read wrong: each reads as written, and what we print reads back the same.
void TestAddress::namesOfTheGrammar_data() {
	QTest::addColumn<QString>("input");
	QTest::addColumn<QString>("displayName");
	QTest::addColumn<QString>("uri");
	// Long enough to show a name being cut short by a fixed-size buffer of 256 bytes.
	const QString longName(300, QChar('n'));
	// Inside quotes `<` and `>` are plain characters: in `"a<b" <sip:bob@host>` the address starts
	// at the second `<`. A line break followed by a blank folds into one space, while
	// unparsableGivesNull_data() has the same break without the blank, which is refused.
	const struct {
		const char *row;
		QString input;
		QString name;
		// Compared with asStringUriOnly(), so a `;tag=1` in the input does not appear here.
		QString uri;
	} rows[] = {
	    {"quoted <", R"("a<b" <sip:bob@host>;tag=1)", "a<b", "sip:bob@host"},
	    {"quoted >", R"("a>b" <sip:bob@host>)", "a>b", "sip:bob@host"},
	    {"both brackets", R"("<<>>" <sip:bob@host>)", "<<>>", "sip:bob@host"},
	    {"a URI as the name", R"("sip:eve@evil.example" <sip:bob@host>)", "sip:eve@evil.example", "sip:bob@host"},
	    {"an address as the name", R"("Eve <sip:eve@evil>" <sip:bob@host>)", "Eve <sip:eve@evil>", "sip:bob@host"},
	    {"markup", R"("<b>Bob</b>" <sip:bob@host>)", "<b>Bob</b>", "sip:bob@host"},
	    {"escaped quote", R"("say \"hi\"" <sip:bob@host>)", "say \"hi\"", "sip:bob@host"},
	    {"escaped backslash", R"("back\\slash" <sip:bob@host>)", "back\\slash", "sip:bob@host"},
	    {"escaped ordinary letter", R"("\a\b" <sip:bob@host>)", "ab", "sip:bob@host"},
	    {"tab", "\"a\tb\" <sip:bob@host>", "a\tb", "sip:bob@host"},
	    {"folded line", "\"a\r\n b\" <sip:bob@host>", "a b", "sip:bob@host"},
	    {"utf-8", QString::fromUtf8("\"Zoë 日本 🎉\" <sip:zoe@host>"), QString::fromUtf8("Zoë 日本 🎉"), "sip:zoe@host"},
	    {"empty quoted name", R"("" <sip:bob@host>)", "", "sip:bob@host"},
	    {"no name", "<sip:bob@host>;tag=x", "", "sip:bob@host"},
	    {"no blank before <", R"("Bob"<sip:bob@host>)", "Bob", "sip:bob@host"},
	    {"bare address", "sip:bob@host", "", "sip:bob@host"},
	    {"token name with spaces", "Bob  de la Smith <sip:bob@host>", "Bob  de la Smith", "sip:bob@host"},
	    {"%40 in the user", R"("B" <sip:b%40c@host>)", "B", "sip:b%40c@host"},
	    {"300 characters", "\"" + longName + "\" <sip:bob@host>", longName, "sip:bob@host"},
	    {"quoted parameter holding >", R"(<sip:bob@host>;+sip.instance="<urn:uuid:1>")", "", "sip:bob@host"},
	};
	for (const auto &row : rows)
		QTest::newRow(row.row) << row.input << row.name << row.uri;
}

void TestAddress::namesOfTheGrammar() {
	QFETCH(QString, input);
	QFETCH(QString, displayName);
	QFETCH(QString, uri);
	const auto address = make(input);
	QVERIFY(address);
	QCOMPARE(str(address->getDisplayName()), displayName);
	QCOMPARE(str(address->asStringUriOnly()), uri);
	// The second reading is compared with the first and not with the input, since printing may
	// normalise: a token name comes out quoted, yet must still read as the same name.
	const auto reread = make(str(address->asString()));
	QVERIFY2(reread, address->asString().c_str());
	QCOMPARE(str(reread->getDisplayName()), displayName);
	QCOMPARE(reread->asString(), address->asString());
}

// The byte ff never occurs in UTF-8, and c3 opens a two-byte character that a blank cannot
// complete. The pair c3 a9 is a whole character, so the last name is accepted even without quotes.
void TestAddress::nameThatIsNotUtf8IsRefused() {
	QVERIFY(!Factory::get()->createAddress("\"\xff\" <sip:a@b>"));
	QVERIFY(!Factory::get()->createAddress("\xc3 <sip:a@b>"));
	QVERIFY(Factory::get()->createAddress("\xc3\xa9 <sip:a@b>"));
}

// weakEqual() passes over scheme, transport and headers and takes a missing port as 5060; equal()
// does not. Both compare the user with its case and the domain without it.
void TestAddress::equality_data() {
	QTest::addColumn<QString>("a");
	QTest::addColumn<QString>("b");
	QTest::addColumn<bool>("equal");
	QTest::addColumn<bool>("weakEqual");
	QTest::newRow("domain case") << "sip:alice@example.org"
	                             << "sip:alice@EXAMPLE.org" << true << true;
	QTest::newRow("display name ignored") << "\"A\" <sip:alice@example.org>"
	                                      << "sip:alice@example.org" << true << true;
	QTest::newRow("explicit default port") << "sip:alice@example.org"
	                                       << "sip:alice@example.org:5060" << false << true;
	// 5070 against no port differs even weakly, because the missing one counts as 5060.
	QTest::newRow("other port") << "sip:alice@example.org:5070"
	                            << "sip:alice@example.org" << false << false;
	QTest::newRow("transport on one side") << "sip:alice@example.org;transport=tcp"
	                                       << "sip:alice@example.org" << false << true;
	// Unlike transport, a parameter such as `foo` that only one side has does not break equality.
	QTest::newRow("other parameter on one side") << "sip:alice@example.org;foo=1"
	                                             << "sip:alice@example.org" << true << true;
	QTest::newRow("user case") << "sip:Alice@example.org"
	                           << "sip:alice@example.org" << false << false;
	QTest::newRow("secure scheme") << "sips:alice@example.org"
	                               << "sip:alice@example.org" << false << true;
	QTest::newRow("headers") << "sip:alice@example.org?x=1"
	                         << "sip:alice@example.org" << false << true;
}

void TestAddress::equality() {
	QFETCH(QString, a);
	QFETCH(QString, b);
	QFETCH(bool, equal);
	QFETCH(bool, weakEqual);
	const auto first = make(a);
	const auto second = make(b);
	QVERIFY(first && second);
	QCOMPARE(first->equal(second), equal);
	// Asked both ways round, since a comparison that walks the parameters of one side only could
	// give different answers.
	QCOMPARE(second->equal(first), equal);
	QCOMPARE(first->weakEqual(second), weakEqual);
	QCOMPARE(second->weakEqual(first), weakEqual);
	QVERIFY(!first->equal(nullptr));
}

void TestAddress::settersRebuildTheSameAddress() {
	// An address built from a template by its setters prints as the original.
	const auto original = make("\"Alice\" <sip:alice@example.org:5070>");
	// Every part of this template that the original also has gets replaced below; a setter returns
	// 0 when it accepts the value.
	const auto rebuilt = make("sip:placeholder@history.invalid");
	QCOMPARE(rebuilt->setUsername(original->getUsername()), 0);
	QCOMPARE(rebuilt->setDomain(original->getDomain()), 0);
	QCOMPARE(rebuilt->setPort(original->getPort()), 0);
	QCOMPARE(rebuilt->setDisplayName(original->getDisplayName()), 0);
	QCOMPARE(rebuilt->asString(), original->asString());

	// Without a domain the address is the user alone.
	const auto user = make("sip:bob@to.remove");
	// The setter takes an empty domain, but the result is not meant for reading back: in `sip:bob`
	// the parser would see a host, as in the "domain only" row.
	QCOMPARE(user->setDomain(""), 0);
	QCOMPARE(str(user->asString()), QString("sip:bob"));

	// 65536 is one above the highest port. A refused value must leave the address as it was, so
	// the port is still 5070 afterwards.
	QVERIFY(rebuilt->setPort(65536) != 0);
	QVERIFY(rebuilt->setPort(-1) != 0);
	QVERIFY(rebuilt->setDomain("bad host") != 0);
	QCOMPARE(rebuilt->getPort(), 5070);

	const auto server = make("sip:example.org;transport=TCP;lr");
	// Parameter names match in any case, while the value keeps its own.
	QVERIFY(server->hasUriParam("Transport"));
	QCOMPARE(str(server->getUriParam("transport")), QString("TCP"));
	// UDP is what a missing parameter means, so setting it removes `transport`. Setting TLS then
	// adds the parameter at the end, after `lr`.
	QCOMPARE(server->setTransport(TransportType::Udp), 0);
	QCOMPARE(str(server->asString()), QString("sip:example.org;lr"));
	QCOMPARE(server->setTransport(TransportType::Tls), 0);
	QCOMPARE(str(server->asString()), QString("sip:example.org;lr;transport=tls"));
	server->setSecure(true);
	QCOMPARE(str(server->asStringUriOnly()), QString("sips:example.org"));

	// A clone is independent, and clean() keeps only what a person reads.
	const auto tagged = make("\"Al\" <sip:al@example.org;gr=1?h=v>;tag=abc");
	const auto copy = tagged->clone();
	// Drops `gr=1`, `?h=v` and `tag=abc` from the copy. If the clone shared its parts with
	// `tagged`, the last two checks would find them gone there as well.
	copy->clean();
	QCOMPARE(str(copy->asString()), QString("\"Al\" <sip:al@example.org>"));
	QCOMPARE(str(tagged->getHeader("h")), QString("v"));
	QCOMPARE(str(tagged->getParam("tag")), QString("abc"));
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAddress)
#include "tst_vantrope_address.moc"
