/*
 * Checks reading and writing of vCards: Vcard::parse turns 3.0 or 4.0 text into a card or an
 * error, and asVcard4String writes a card as 4.0. Two tests run over rows of raw bytes, one of
 * cards that must be read and one of cards that must be refused. The others write a card out and
 * parse the result, then compare it with the card or the values they started from.
 */
#include <QBuffer>
#include <QImage>
#include <QTest>

#include "vantrope/Vcard.h"

using namespace vantrope;

namespace {
// Lets cards be spelled with plain line feeds. Text that already has CRLF must not pass through
// here, as its line ends would become CR CR LF; the rows that add finished lines join them on
// afterwards.
QByteArray crlf(QByteArray text) {
	return text.replace("\n", "\r\n");
}

// A PNG, base64.
QByteArray photoBase64(int side = 4) {
	QImage image(side, side, QImage::Format_RGB32);
	image.fill(Qt::red);
	// The odd pixel lies at (1, 1), so side must be at least 2.
	image.setPixel(1, 1, 0xff00ff00);
	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return png.toBase64();
}
} // namespace

class TestVcard : public QObject {
	Q_OBJECT

private slots:
	void readsCards_data();
	void readsCards();
	void refusesBrokenCards_data();
	void refusesBrokenCards();
	void writesBackWhatItRead();
	void foldsLongLinesWithoutCuttingCharacters();
	void editsKeepTheRestOfTheCard();
};

void TestVcard::readsCards_data() {
	QTest::addColumn<QByteArray>("text");
	QTest::addColumn<QString>("fullName");
	QTest::addColumn<QString>("given");
	QTest::addColumn<QString>("family");
	QTest::addColumn<QString>("organization");
	// Each phone is written as its number, a colon and its types joined by commas.
	QTest::addColumn<QStringList>("phones");
	QTest::addColumn<QStringList>("sip");
	// Only the beginning of the photo's data address; empty means that the card must have no
	// photo.
	QTest::addColumn<QString>("photoStart");

	// The escaped semicolon belongs to the organization's name and the plain one ends it, so Lab
	// is not expected. The quoted "cell,voice" counts as two types, and the number loses its tel:
	// prefix.
	QTest::newRow("4.0, folded and escaped")
	    << crlf(
	           "BEGIN:VCARD\nVERSION:4.0\nFN:Zoë Ångström\\, PhD\nN:Ångström;Zoë;;;PhD\n"
	           "ORG:Acme\\; Research;Lab\nTITLE:Head of\n  things\nTEL;TYPE=\"cell,voice\";VALUE=uri:tel:+33612345678\n"
	           "IMPP:sip:zoe@example.org\nEMAIL:zoe@example.org\nUID:urn:uuid:1\nEND:VCARD\n")
	    << "Zoë Ångström, PhD"
	    << "Zoë"
	    << "Ångström"
	    << "Acme; Research" << QStringList{"+33612345678:cell,voice"} << QStringList{"sip:zoe@example.org"} << "";
	// Not passed through crlf, so the line ends stay bare. With FN but no N, the given and family
	// names stay empty rather than being guessed from the full name.
	QTest::newRow("4.0 with bare line feeds and a data photo")
	    << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:Bob\nPHOTO:data:image/png;base64," + photoBase64() +
	                  "\nEND:VCARD\n")
	    << "Bob"
	    << ""
	    << ""
	    << "" << QStringList{} << QStringList{} << "data:image/png;base64,";
	// The bare WORK and VOICE become lower-case types, and the inline photo comes out as a data
	// address, the same form as in a 4.0 card.
	QTest::newRow("3.0 with bare types and an inline photo")
	    << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Carl Jung\nN:Jung;Carl;;;\nTEL;WORK;VOICE:+41 44 000 00 00\n"
	            "PHOTO;ENCODING=b;TYPE=PNG:" +
	            photoBase64() + "\nEND:VCARD\n")
	    << "Carl Jung"
	    << "Carl"
	    << "Jung"
	    << "" << QStringList{"+41 44 000 00 00:work,voice"} << QStringList{} << "data:image/png;base64,";
}

void TestVcard::readsCards() {
	QFETCH(QByteArray, text);
	std::string error;
	const auto card = Vcard::parse(text.toStdString(), &error);
	QVERIFY2(card, error.c_str());
	QTEST(QString::fromStdString(card->getFullName()), "fullName");
	QTEST(QString::fromStdString(card->getGivenName()), "given");
	QTEST(QString::fromStdString(card->getFamilyName()), "family");
	QTEST(QString::fromStdString(card->getOrganization()), "organization");
	QStringList phones;
	for (const auto &phone : card->getPhoneNumbers()) {
		QStringList types;
		for (const auto &type : phone.types)
			types << QString::fromStdString(type);
		phones << QString::fromStdString(phone.number) + ":" + types.join(',');
	}
	QTEST(phones, "phones");
	QStringList sip;
	for (const auto &address : card->getSipAddresses())
		sip << QString::fromStdString(address);
	QTEST(sip, "sip");
	QFETCH(QString, photoStart);
	QVERIFY(QString::fromStdString(card->getPhoto()).startsWith(photoStart));
	// Any string starts with an empty one, so this is the check that bites when no photo is
	// expected.
	QCOMPARE(card->getPhoto().empty(), photoStart.isEmpty());
}

void TestVcard::refusesBrokenCards_data() {
	QTest::addColumn<QByteArray>("text");
	const QByteArray body = "FN:Ann\n";
	// Puts the given lines into a complete card with both ends in place, so that a row can go
	// wrong in just its version or its middle.
	const auto card = [&](const QByteArray &version, const QByteArray &middle) {
		return crlf("BEGIN:VCARD\nVERSION:" + version + "\n" + middle + "END:VCARD\n");
	};
	// In UTF-8, E9 opens a sequence of three bytes, but the line ends right after it.
	QTest::newRow("Latin-1 bytes") << card("4.0", "FN:Ren\xe9\n");
	// C0 AF is a slash (2F) spread over two bytes; UTF-8 allows only the shortest form.
	QTest::newRow("overlong UTF-8") << card("4.0", "FN:\xc0\xaf\n");
	QTest::newRow("UTF-8 cut short") << card("4.0", "FN:Ren\xc3\n");
	// The length is given because the literal alone would be cut at its NUL: FN:A, the NUL, B and
	// the line feed make 7 bytes.
	QTest::newRow("NUL") << card("4.0", QByteArray("FN:A\0B\n", 7));
	QTest::newRow("no end") << crlf("BEGIN:VCARD\nVERSION:4.0\n" + body);
	QTest::newRow("something after the end") << card("4.0", body) + "FN:Eve\r\n";
	QTest::newRow("two cards") << card("4.0", body) + card("4.0", body);
	QTest::newRow("card inside") << card("4.0", "BEGIN:VCARD\n" + body + "END:VCARD\n");
	QTest::newRow("vCard 2.1") << card("2.1", body);
	QTest::newRow("no version") << crlf("BEGIN:VCARD\n" + body + "END:VCARD\n");
	QTest::newRow("not a content line") << card("4.0", "just words\n");
	// A leading blank continues the line before, and here there is none.
	QTest::newRow("starts folded") << " BEGIN:VCARD\r\n" + card("4.0", body);
	QTest::newRow("unclosed quote in a parameter") << card("4.0", "TEL;TYPE=\"cell:123\n");
	QTest::newRow("lone backslash") << card("4.0", "FN:Ann\\\n");
	QTest::newRow("photo that is not base64") << card("3.0", "PHOTO;ENCODING=b;TYPE=JPEG:@@not*base64@@\n");
	QTest::newRow("data address that is not base64") << card("4.0", "PHOTO:data:image/png;base64,@@@\n");
	QTest::newRow("quoted-printable") << card("3.0", "NOTE;ENCODING=QUOTED-PRINTABLE:caf=C3=A9\n");
	// The bytes are valid UTF-8 for é, so the label is what must get the card refused.
	QTest::newRow("Latin-1 label on non-ASCII text") << card("3.0", "FN;CHARSET=ISO-8859-1:Ren\xc3\xa9\n");
	QTest::newRow("not a card") << QByteArray("<html>Not found</html>");
	QTest::newRow("empty") << QByteArray();
}

void TestVcard::refusesBrokenCards() {
	QFETCH(QByteArray, text);
	std::string error;
	QVERIFY(!Vcard::parse(text.toStdString(), &error));
	// A refusal must say something, but the wording is left open.
	QVERIFY(!error.empty());
}

void TestVcard::writesBackWhatItRead() {
	// The doubled backslash in NOTE puts a backslash and an n into the card, which crlf leaves
	// alone; the single ones are real line ends.
	const QByteArray text = crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Dora\nN:Explorer;Dora;;;\n"
	                             "item1.ADR;TYPE=home:;;1 Main St\\, Apt 2;Springfield;;;\nX-SKYPE:dora.x\n"
	                             "X-CUSTOM;X-PARAM=\"a:b\":value\\;with\\,escapes\nNOTE:line one\\nline two\n"
	                             "REV:20261217T102030Z\nEND:VCARD\n");
	const auto card = Vcard::parse(text.toStdString());
	QVERIFY(card);
	const std::string written = card->asVcard4String();
	QVERIFY(QByteArray::fromStdString(written).contains("VERSION:4.0\r\n"));
	const auto again = Vcard::parse(written);
	QVERIFY(again);
	// One card was read from 3.0 and the other from 4.0, so the version must not make them differ.
	QCOMPARE(*again, *card);
	// Writing must keep the revision the card came with, not stamp a new one.
	QCOMPARE(again->getRevision(), std::string("20261217T102030Z"));
	const auto *custom = again->findProperty("X-CUSTOM");
	QVERIFY(custom);
	// The colon inside the quotes is part of the parameter; the value starts at the one after
	// them.
	QCOMPARE(custom->parameters.front().values.front(), std::string("a:b"));
	QCOMPARE(again->findProperty("ADR")->group, std::string("item1"));
	// Writing must be stable: a card read from our own output gives the same bytes again.
	QCOMPARE(again->asVcard4String(), written);
}

void TestVcard::foldsLongLinesWithoutCuttingCharacters() {
	// é takes two octets in UTF-8, so this name is 200 octets long and has to be folded.
	auto card = Vcard::create(QString("é").repeated(100).toStdString());
	card->setPhoto("data:image/png;base64," + photoBase64(64).toStdString());
	const QByteArray written = QByteArray::fromStdString(card->asVcard4String());
	const auto lines = written.split('\n');
	QVERIFY(lines.size() > 4);
	for (const auto &line : lines) {
		QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
		// fromUtf8 puts a replacement character where a sequence is broken, so a line that cuts a
		// character in two does not come back the same.
		QVERIFY(QString::fromUtf8(line).toUtf8() == line);
	}
	const auto again = Vcard::parse(written.toStdString());
	QVERIFY(again);
	QCOMPARE(again->getFullName(), card->getFullName());
	QCOMPARE(again->getPhoto(), card->getPhoto());
}

void TestVcard::editsKeepTheRestOfTheCard() {
	auto card =
	    Vcard::parse(crlf("BEGIN:VCARD\nVERSION:4.0\nFN:Eve\nX-KEEP:me\nTEL:111\nTEL:222\nEND:VCARD\n").toStdString());
	QVERIFY(card);
	// The setters take plain text. Comma and semicolon separate parts inside N, and a line feed
	// would end the line, so the writer has to escape all three for the names to return whole.
	card->setGivenName("Eve, the;first");
	card->setFamilyName("Smith\nJones");
	card->setOrganization("Acme");
	card->removePhoneNumber("111");
	card->addPhoneNumber("333", {"work"});
	card->addSipAddress("sip:eve@example.org");
	card->setPhoto("");
	const auto again = Vcard::parse(card->asVcard4String());
	QVERIFY(again);
	QCOMPARE(again->getGivenName(), std::string("Eve, the;first"));
	QCOMPARE(again->getFamilyName(), std::string("Smith\nJones"));
	QCOMPARE(again->getOrganization(), std::string("Acme"));
	// The untouched number keeps its place, and the added one follows it.
	QCOMPARE(again->getPhoneNumbers(), (std::vector<Vcard::PhoneNumber>{{"222", {}}, {"333", {"work"}}}));
	QCOMPARE(again->getSipAddresses(), std::vector<std::string>{"sip:eve@example.org"});
	QVERIFY(again->findProperty("X-KEEP"));
	card->setFullName("");
	// vCard 4.0 requires an FN, so a card whose full name was emptied must still be written with
	// one that is not empty.
	QVERIFY(!Vcard::parse(card->asVcard4String())->getFullName().empty());
}

// QImage works without a GUI application, so the guiless main is enough even for making photos.
QTEST_GUILESS_MAIN(TestVcard)
#include "tst_vantrope_vcard.moc"
