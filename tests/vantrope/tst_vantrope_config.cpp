/*
 * Tests the settings store against small files in temporary folders. A Config layers a user file
 * over a factory file: reads prefer the user's value unless the factory locks the key, and sync()
 * writes the user file alone. XML profiles are merged on top, either whole or not at all, and the
 * list of changes a load hands back can undo it later. Most tests write a file, open a Config on
 * it and compare typed reads; those about saving open a second Config, so that they see the disk
 * and not memory.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "vantrope/Config.h"

using vantrope::Config;

namespace {
// Opening for writing empties the file first, so a path can be used again within a test. QVERIFY
// returns from this helper alone: the test is marked as failed, but its caller goes on.
void writeFile(const QString &path, const QByteArray &data) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(data);
}
} // namespace

class TestConfig : public QObject {
	Q_OBJECT

private slots:
	void valuesSurviveSaveAndLoad_data();
	void valuesSurviveSaveAndLoad();
	void malformedFileIsReadAsFarAsValid();
	void factoryFileAndReadonlyLock();
	void saveIsAtomicAndPrivate();
	void typedReads_data();
	void typedReads();
	void sectionsKeepOrderAndCanBeCleaned();
	void xmlProfileMergesByOverwriteFlag();
	void brokenXmlChangesNothing();
	void hostileXmlIsRefused_data();
	void hostileXmlIsRefused();
	void xmlLoadCanBeReverted();
};

void TestConfig::valuesSurviveSaveAndLoad_data() {
	QTest::addColumn<QByteArray>("value");
	QTest::newRow("empty") << QByteArray();
	QTest::newRow("newlines") << QByteArray("line 1\nline 2\n\nline 4");
	QTest::newRow("crlf") << QByteArray("a\r\nb\r");
	// The backslash followed by n is two characters here and must not come back as a line break,
	// nor the double backslash as a single one.
	QTest::newRow("backslashes") << QByteArray("C:\\path\\n\\\\x");
	// Looks like a section header and further entries; a value written as it stands would be read
	// back as several lines of settings.
	QTest::newRow("ini syntax") << QByteArray("[section]\nkey=value ; # x=y");
	QTest::newRow("blanks kept") << QByteArray("  padded  ");
	QTest::newRow("utf-8") << QByteArray("Zoë 東京 😀");
	// The piece is 14 bytes long, so 524288 / 14 gives 37449 copies, or 524286 bytes in one value.
	QTest::newRow("json 512 KiB") << QByteArray("{\"name\": \"x\"}\n").repeated(512 * 1024 / 14);
}

void TestConfig::valuesSurviveSaveAndLoad() {
	QFETCH(QByteArray, value);
	QTemporaryDir dir;
	const std::string path = dir.filePath("vantroperc").toStdString();
	{
		// The inner block ends this object before the file is read again, so the second one can
		// know nothing but what was saved.
		Config config(path, "");
		config.setString("app", "sip:alice@example.org_directory_url", value.toStdString());
		// Cut at its first equals sign, this line would give the key "key" and the value
		// "with=equals=v".
		config.setString("app", "key=with=equals", "v");
		// Stands behind the tested value in the file, to show that a value with line breaks or
		// brackets does not spill into the next section.
		config.setString("after", "marker", "end");
		QCOMPARE(config.sync(), 0);
	}
	Config reread(path, "");
	// The default differs from all the rows, the empty one included, so a lost entry cannot pass
	// for an empty value.
	QCOMPARE(QByteArray::fromStdString(reread.getString("app", "sip:alice@example.org_directory_url", "missing")),
	         value);
	QCOMPARE(reread.getString("app", "key=with=equals", ""), std::string("v"));
	QCOMPARE(reread.getString("after", "marker", ""), std::string("end"));
}

void TestConfig::malformedFileIsReadAsFarAsValid() {
	QTemporaryDir dir;
	const QString path = dir.filePath("vantroperc");
	// An entry before any section, a line without '=', a broken header and a
	// last line cut short by a crash.
	writeFile(path, "orphan=1\n"
	                "[ui]\n"
	                "good=1\n"
	                "this line has no separator\n"
	                "[broken\n"
	                "lost=1\n"
	                "[sip]\n"
	                "hand = written \n"
	                "regex=^[a-z0-9+_.\\-]*$\r\n"
	                "cut=trunc");
	Config config(path.toStdString(), "");
	QCOMPARE(config.getInt("ui", "good", 0), 1);
	// The line is skipped, not taken as a key without a value, and reading goes on after it.
	QCOMPARE(config.hasEntry("ui", "this line has no separator"), false);
	QCOMPARE(config.hasEntry("broken", "lost"), false);
	// Blanks around the equals sign are dropped, while the one at the end of the line belongs to
	// the value.
	QCOMPARE(config.getString("sip", "hand", ""), std::string("written "));
	// The carriage return goes with the line end, but a backslash before a character that is no
	// known escape stays as it is.
	QCOMPARE(config.getString("sip", "regex", ""), std::string("^[a-z0-9+_.\\-]*$"));
	QCOMPARE(config.getString("sip", "cut", ""), std::string("trunc"));
	// The original stays available, as it was, beside the file we will rewrite.
	QFile backup(path + ".bak");
	// The copy exists as soon as the file has been read; no save is needed to make it.
	QVERIFY(backup.open(QIODevice::ReadOnly));
	QVERIFY(backup.readAll().startsWith("orphan=1\n"));

	// Binary garbage is no reason to fail either.
	writeFile(path, QByteArray("[a]\nx=1\n") + QByteArray("\0\xff\xfe\x01garbage\0", 12) + "\n[b]\ny=2\n");
	// The length of 12 is given for the garbage because it begins with a zero byte, where a plain
	// string would end. The sections on both sides of it are still read.
	Config garbage(path.toStdString(), "");
	QCOMPARE(garbage.getInt("a", "x", 0), 1);
	QCOMPARE(garbage.getInt("b", "y", 0), 2);
}

void TestConfig::factoryFileAndReadonlyLock() {
	QTemporaryDir dir;
	const QString factory = dir.filePath("vantroperc-factory");
	// The suffix "/readonly" on a key is the lock: it fixes the value of "locked" itself, here to
	// 0.
	writeFile(factory, "[ui]\nfrom_factory=7\nlocked/readonly=0\nshared=factory\n");
	const QString user = dir.filePath("vantroperc");
	writeFile(user, "[ui]\nlocked=1\nshared=user\n");
	Config config(user.toStdString(), factory.toStdString());
	// Not in the user's file, so the factory value shows through; "shared" is in both, and there
	// the user's wins.
	QCOMPARE(config.getInt("ui", "from_factory", 0), 7);
	QCOMPARE(config.getString("ui", "shared", ""), std::string("user"));
	QVERIFY(config.hasEntry("ui", "locked/readonly"));
	// The user's file says 1, but the lock from the factory file comes first.
	QCOMPARE(config.getInt("ui", "locked", -1), 0);
	// Ignored without an error: the caller learns of the lock only by reading the value again.
	config.setInt("ui", "locked", 5);
	QCOMPARE(config.getInt("ui", "locked", -1), 0);
	// The factory file is never written.
	config.setInt("ui", "from_factory", 8);
	QCOMPARE(config.sync(), 0);
	QFile file(factory);
	QVERIFY(file.open(QIODevice::ReadOnly));
	QVERIFY(file.readAll().contains("from_factory=7"));
	// The 8 went to the user's file, so a new object over both files finds it before the factory's
	// 7.
	QCOMPARE(Config(user.toStdString(), factory.toStdString()).getInt("ui", "from_factory", 0), 8);
}

void TestConfig::saveIsAtomicAndPrivate() {
	QTemporaryDir dir;
	const QString path = dir.filePath("vantroperc");
	writeFile(path, "[ui]\nold=1\n");
	// Readable by group and others at first, to show that saving narrows the rights instead of
	// carrying them over.
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
	                                QFileDevice::ReadOther);
	Config config(path.toStdString(), "");
	QVERIFY(!config.isReadonly());
	config.setInt("ui", "new", 2);
	QCOMPARE(config.sync(), 0);
	// The mask leaves out the bits 0x0700, which describe the current user and not the file's
	// owner. The file began as 0x6044 and must end as 0x6000.
	QCOMPARE(QFileInfo(path).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

	QVERIFY(Config("", "").isReadonly());
	// With no folder to write into, nothing could be saved, and the object says so from the start.
	QVERIFY(Config(dir.filePath("missing/vantroperc").toStdString(), "").isReadonly());

	// A folder we may not write: the save fails and the file on disk stays whole.
	// Permissions do not bind root.
	if (geteuid() == 0) return;
	// The file itself stays writable; what is taken away is the right to create or rename in its
	// folder. A save that wrote straight into the old file would still succeed.
	QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
	config.setInt("ui", "new", 3);
	QVERIFY(config.sync() != 0);
	// Given back before the checks, since the temporary folder also has to be removed at the end.
	QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	Config reread(path.toStdString(), "");
	QCOMPARE(reread.getInt("ui", "old", 0), 1);
	// The 3 lives on in the first object's memory; the disk keeps the last save that succeeded.
	QCOMPARE(reread.getInt("ui", "new", 0), 2);
}

void TestConfig::typedReads_data() {
	QTest::addColumn<QByteArray>("stored");
	// Read with -1 as the default, so -1 in a row means that the text was not taken as a number.
	QTest::addColumn<int>("asInt");
	QTest::addColumn<bool>("asBool");
	QTest::newRow("number") << QByteArray("42") << 42 << true;
	QTest::newRow("zero") << QByteArray("0") << 0 << false;
	// Any number but zero counts as true.
	QTest::newRow("negative") << QByteArray("-2") << -2 << true;
	QTest::newRow("hex") << QByteArray("0x10") << 16 << true;
	// The word is good for a bool but is no number, so the two reads of one text differ.
	QTest::newRow("word true") << QByteArray("true") << -1 << true;
	QTest::newRow("garbage") << QByteArray("abc") << -1 << false;
	// Beyond the 2147483647 that an int can hold. It is neither cut nor clamped: both reads fall
	// back to their defaults.
	QTest::newRow("too large") << QByteArray("99999999999") << -1 << false;
	// The entry exists, yet an empty text is treated like an unreadable one and gives the default.
	QTest::newRow("empty") << QByteArray("") << -1 << false;
}

void TestConfig::typedReads() {
	QFETCH(QByteArray, stored);
	QFETCH(int, asInt);
	QFETCH(bool, asBool);
	Config config("", "");
	config.setString("s", "k", stored.toStdString());
	QCOMPARE(config.getInt("s", "k", -1), asInt);
	QCOMPARE(config.getBool("s", "k", false), asBool);
	QCOMPARE(config.getString("s", "missing", "default"), std::string("default"));
}

void TestConfig::sectionsKeepOrderAndCanBeCleaned() {
	QTemporaryDir dir;
	const QString factory = dir.filePath("factory");
	writeFile(factory, "[shortcut_9]\nname=f\n[ui]\nx=1\n");
	Config config("", factory.toStdString());
	config.setString("shortcut_0", "name", "a");
	config.setString("Shortcut_5", "name", "b");
	config.setString("ui", "y", "2");
	// Sections set by the user come first, in the order they were made and with their letter case
	// kept; those known from the factory alone follow. "ui" is in both and is listed once.
	QCOMPARE(config.getSectionsNamesList(), (std::list<std::string>{"shortcut_0", "Shortcut_5", "ui", "shortcut_9"}));
	QCOMPARE(config.getKeysNamesList("ui"), (std::list<std::string>{"y", "x"}));
	// Cleaning takes the whole section from the list, while "ui" stays after losing "y" because
	// the factory still gives it "x".
	config.cleanSection("Shortcut_5");
	config.cleanEntry("ui", "y");
	QCOMPARE(config.getSectionsNamesList(), (std::list<std::string>{"shortcut_0", "ui", "shortcut_9"}));
	QVERIFY(!config.hasEntry("ui", "y"));
}

void TestConfig::xmlProfileMergesByOverwriteFlag() {
	QTemporaryDir dir;
	const QString xml = dir.filePath("profile.rc");
	writeFile(xml, R"(<?xml version="1.0" encoding="UTF-8"?>
<config xmlns="urn:example:config">
  <section name="proxy_default_values">
    <entry name="reg_expires" overwrite="true">600</entry>
    <entry name="reg_identity" overwrite="true"></entry>
  </section>
  <section name="misc">
    <entry name="file_transfer_server_url" overwrite="false">https://new.example.org</entry>
    <entry name="unset_key" overwrite="false">filled</entry>
  </section>
  <section name="assistant">
    <entry name="username_regex" overwrite="true">^[a-z0-9+_.\-]*$</entry>
  </section>
</config>)");
	Config config("", "");
	// Two values exist before the load, one for each flag: "true" turns 3600 into 600, and "false"
	// leaves the server url alone. An absent key is filled under either flag.
	config.setString("proxy_default_values", "reg_expires", "3600");
	config.setString("misc", "file_transfer_server_url", "https://kept.example.org");
	QCOMPARE(config.loadFromXmlFile(xml.toStdString()), std::string());
	QCOMPARE(config.getInt("proxy_default_values", "reg_expires", 0), 600);
	// An entry without text is still an entry: it is set to an empty value, not skipped.
	QVERIFY(config.hasEntry("proxy_default_values", "reg_identity"));
	QCOMPARE(config.getString("misc", "file_transfer_server_url", ""), std::string("https://kept.example.org"));
	QCOMPARE(config.getString("misc", "unset_key", ""), std::string("filled"));
	QCOMPARE(config.getString("assistant", "username_regex", ""), std::string("^[a-z0-9+_.\\-]*$"));
}

void TestConfig::brokenXmlChangesNothing() {
	Config config("", "");
	config.setString("misc", "k", "before");
	// The first entry is complete and would be valid alone; the text breaks off in the second. A
	// merge done while reading would already have changed "k".
	const std::string truncated = R"(<config><section name="misc"><entry name="k" overwrite="true">after</entry>)"
	                              R"(<entry name="j" overwrite="true">x</en)";
	QVERIFY(!config.loadFromXmlData(truncated).empty());
	QCOMPARE(config.getString("misc", "k", ""), std::string("before"));
	QVERIFY(!config.hasEntry("misc", "j"));
	// Well formed, but with another root element, so it is refused for what it is and not for its
	// syntax.
	QVERIFY(!config.loadFromXmlData("<other/>").empty());
	QVERIFY(!config.loadFromXmlFile("/nonexistent/file.xml").empty());
}

void TestConfig::hostileXmlIsRefused_data() {
	QTest::addColumn<QByteArray>("document");
	// Aims at the key the test has set to "before", and with overwriting on, so even a partial
	// merge would be seen.
	const QByteArray entry = R"(<section name="misc"><entry name="k" overwrite="true">after</entry></section>)";
	// Correct XML with the telling entry in front, so the size is the one reason to refuse it.
	// Padding is added until it passes 1048576 bytes.
	QByteArray huge = "<config>" + entry + "<section name=\"pad\">";
	while (huge.size() <= (1 << 20))
		huge += "<entry name=\"p\" overwrite=\"true\">xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</entry>";
	huge += "</section></config>";
	QTest::newRow("larger than a megabyte") << huge;
	// Entity a is ten characters, and each of the nine from b to j repeats the one before it three
	// times: 19683 times ten makes 196830 characters out of a text far below the size limit.
	QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE config [\n<!ENTITY a \"aaaaaaaaaa\">\n";
	for (char level = 'b'; level <= 'j'; ++level)
		laughs += QByteArray("<!ENTITY ") + level + " \"" + QByteArray("&") + char(level - 1) + ";" + QByteArray("&") +
		          char(level - 1) + ";&" + char(level - 1) + ";\">\n";
	laughs += R"(]><config><section name="misc"><entry name="k" overwrite="true">&j;</entry></section></config>)";
	QTest::newRow("entity expansion") << laughs;
	QTest::newRow("external entity") << QByteArray(
	    R"(<!DOCTYPE config [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"
	    R"(<config><section name="misc"><entry name="k" overwrite="true">&x;</entry></section></config>)");
	// The same reference as in the row above, but with no declaration for it.
	QTest::newRow("undeclared entity") << QByteArray(
	    R"(<config><section name="misc"><entry name="k" overwrite="true">&x;</entry></section></config>)");
	QTest::newRow("unclosed") << QByteArray("<config>" + entry);
	// An ini file would set the same key; as a profile it must not be read that way.
	QTest::newRow("not xml") << QByteArray("[misc]\nk=after\n");
}

// Nothing of a refused document reaches the configuration, whichever way it is refused.
void TestConfig::hostileXmlIsRefused() {
	QFETCH(QByteArray, document);
	QTemporaryDir dir;
	const QString path = dir.filePath("profile.rc");
	writeFile(path, document);
	Config config("", "");
	config.setString("misc", "k", "before");
	std::vector<Config::XmlChange> changes;
	QVERIFY(!config.loadFromXmlFile(path.toStdString(), changes).empty());
	// A caller may pass this list on to a revert, so a refused load must not leave anything in it.
	QVERIFY(changes.empty());
	QCOMPARE(config.getString("misc", "k", ""), std::string("before"));
	// The list still holds the one section set above, so the padding section of the large document
	// left no trace either.
	QCOMPARE(config.getSectionsNamesList(), std::list<std::string>{"misc"});
}

void TestConfig::xmlLoadCanBeReverted() {
	QTemporaryDir dir;
	const QString path = dir.filePath("profile.rc");
	writeFile(path, R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <section name="sip"><entry name="sip_udp_port" overwrite="true">-2</entry>
    <entry name="same" overwrite="true">1</entry>
    <entry name="locked" overwrite="true">changed</entry></section>
  <section name="sound"><entry name="mic_gain_db" overwrite="true">0</entry>
    <entry name="mic_gain_db" overwrite="true">3</entry></section>
  <section name="misc"><entry name="file_transfer_server_url" overwrite="false">https://new.example.org</entry>
    <entry name="fresh" overwrite="true">x</entry>
    <entry name="edited" overwrite="true">profile</entry></section>
</config>)");
	Config config("", "");
	config.setInt("sip", "sip_udp_port", 5070);
	config.setString("sip", "same", "1");
	// Set through the key with the suffix, which locks "locked" for the load and gives the value
	// it reads as.
	config.setString("sip", "locked/readonly", "kept");
	config.setString("misc", "file_transfer_server_url", "https://kept.example.org");
	std::vector<Config::XmlChange> changes;
	QCOMPARE(config.loadFromXmlFile(path.toStdString(), changes), std::string());
	// Only what the load wrote is recorded: not the unchanged, locked or kept values.
	QStringList written;
	// In the order of the document. A key written twice is recorded twice, as with the gain that
	// goes to 0 and then to 3.
	for (const auto &change : changes)
		written << QString::fromStdString(change.section + "/" + change.key + "=" + change.value);
	QCOMPARE(written, QStringList({"sip/sip_udp_port=-2", "sound/mic_gain_db=0", "sound/mic_gain_db=3", "misc/fresh=x",
	                               "misc/edited=profile"}));
	QCOMPARE(config.getInt("sound", "mic_gain_db", 0), 3);
	// Changed by someone else since the load: that value stays.
	config.setString("misc", "edited", "user");

	config.revertXmlChanges(changes);
	// The record holds enough to bring back the old value, not just to remove the new one.
	QCOMPARE(config.getInt("sip", "sip_udp_port", 0), 5070);
	// Undone only where the value is still the one the load wrote: "user" is no longer "profile",
	// so it is left alone.
	QCOMPARE(config.getString("misc", "edited", ""), std::string("user"));
	QVERIFY(!config.hasEntry("misc", "fresh"));
	// Both writes have to be undone: stopping after the second would leave the 0 of the first, a
	// value that was never there before the load.
	QVERIFY(!config.hasEntry("sound", "mic_gain_db"));
	// The load created this section, and it goes once its last key is gone.
	QVERIFY(!config.hasSection("sound"));
	QCOMPARE(config.getString("misc", "file_transfer_server_url", ""), std::string("https://kept.example.org"));
	QCOMPARE(config.getString("sip", "locked", ""), std::string("kept"));
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_vantrope_config.moc"
