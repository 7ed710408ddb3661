// Files: avatars, vCards and names from outside, file types, digests, free names, icons, mail links,
// the program started on incoming calls, and the plain copy of a chat file.
#include "UtilsTests.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileNames.h"
#include "model/core/IncomingCallProgram.h"
#include "tool/TemporaryFile.h"
#include "tool/Utils.h"
#include "tool/image/ImageFiles.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {
// An existing file is overwritten. The file object closes on return, which flushes the bytes, so
// the caller can read the file straight away. Empty input creates an empty file and counts as
// success.
bool writeFile(const QString &path, const QByteArray &bytes) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One transparent pixel, once or as two frames of an animation.
QByteArray gif(bool animated) {
	QByteArray bytes = QByteArray::fromHex("474946383961010001008000"
	                                       "00ffffff000000");
	const QByteArray frame = QByteArray::fromHex("21f90400"
	                                             "0a000000"
	                                             "2c000000000100010000"
	                                             "0202440100");
	// The animated form differs from the still one by this block and the second copy of the frame,
	// so the tests on the two files turn on the animation alone.
	if (animated) bytes += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
	bytes += frame;
	if (animated) bytes += frame;
	return bytes + QByteArray::fromHex("3b");
}

// icons() hashes these exact bytes to work out a cache name, and expects the drawing to render at
// several sizes.
const QByteArray kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="red"/></svg>)";
} // namespace

// Records the URLs the desktop was asked to open.
class MailCatcher : public QObject {
	Q_OBJECT
public:
	QList<QUrl> urls;
public slots:
	// QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
	// called "open" that takes one QUrl.
	void open(const QUrl &url) { urls << url; }
};

// The tests share mDir and do not empty it, so a file written by one is still there for the next.
// Names expected to be missing, such as x.png in fileTypes() or free.tar.gz in freeNames(), must
// not be created by another test. Avatars, vCards and icons go to the application's own folders
// instead.
class TestUtilsFiles : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

	// The file need not exist; several tests use this for paths that are meant to be missing.
	QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
	void avatars() {
		QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(path("face.png")));
		const QString url = Utils::createAvatar(QUrl::fromLocalFile(path("face.png")));
		// The file name is 36 characters of hexadecimal digits and dashes, the length of a UUID
		// without braces. The group captures it with its suffix, to look the file up in the avatar
		// folder.
		static const QRegularExpression form("^image://avatar/([0-9a-f-]{36}\\.png)$");
		const auto match = form.match(url);
		QVERIFY2(match.hasMatch(), qPrintable(url));
		QVERIFY(QFile::exists(AppPaths::getAvatarsDirPath() + match.captured(1)));

		// The suffix says PNG but the content does not decode, so no avatar is made. A missing
		// file and an empty URL give the same empty answer.
		QVERIFY(writeFile(path("notes.png"), "not an image"));
		QCOMPARE(Utils::createAvatar(QUrl::fromLocalFile(path("notes.png"))), QString());
		QCOMPARE(Utils::createAvatar(QUrl::fromLocalFile(path("missing.png"))), QString());
		QCOMPARE(Utils::createAvatar(QUrl()), QString());
	}

	// Names from contacts and peers never lead out of their folder.
	void namesFromOutside_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("file"); // empty: refused
		QTest::newRow("plain") << "Ann Lee"
		                       << "Ann Lee";
		QTest::newRow("parent folder") << "../../evil"
		                               << "evil";
		QTest::newRow("dots only") << ".."
		                           << "";
		// Separators are dropped and not replaced, so the pieces of the path run together into one
		// name.
		QTest::newRow("absolute path") << "/etc/passwd"
		                               << "etcpasswd";
		QTest::newRow("backslashes") << "..\\..\\x"
		                             << "x";
		// Put together from pieces because a string literal would end at the NUL.
		QTest::newRow("nul byte") << QString("a") + QChar(0) + "b"
		                          << "ab";
		QTest::newRow("line feed") << "a\nb"
		                           << "ab";
		QTest::newRow("empty") << ""
		                       << "";
		// 300 characters come back as 100. This letter takes two bytes in UTF-8, so the name is
		// 200 bytes long, below the 255 that common file systems allow.
		QTest::newRow("over-long") << QString(300, QChar(0x00E9)) << QString(100, QChar(0x00E9));
	}
	void namesFromOutside() {
		QFETCH(QString, name);
		QFETCH(QString, file);
		const QString result = FileNames::getFilePathInFolder(mDir.path(), name);
		QCOMPARE(result, file.isEmpty() ? QString() : QDir(mDir.path()).absoluteFilePath(file));
	}

	void vcards() {
		// Longer than the second card on purpose: if the second write did not truncate the file,
		// the tail of this text would remain and the comparison below would fail.
		const QString first = Utils::createVCardFile("Ann Lee", "BEGIN:VCARD\nFN:Ann Lee long\nEND:VCARD\n");
		QCOMPARE(first, QDir(AppPaths::getVcardsDirPath()).absoluteFilePath("Ann Lee.vcf"));
		const QString second = Utils::createVCardFile("Ann Lee", "BEGIN:VCARD\nEND:VCARD\n");
		// The same contact name gives the same file, overwritten and not numbered.
		QCOMPARE(second, first);
		QFile file(second);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), QByteArray("BEGIN:VCARD\nEND:VCARD\n"));
		// A contact named after a path writes inside the vCard folder all the same.
		QCOMPARE(Utils::createVCardFile("../../../../tmp/owned", "x"),
		         QDir(AppPaths::getVcardsDirPath()).absoluteFilePath("tmpowned.vcf"));
		// The name and its suffix make "...vcf"; without the leading dots "vcf" is left, an
		// ordinary file inside the folder.
		QCOMPARE(Utils::createVCardFile("..", "x"), QDir(AppPaths::getVcardsDirPath()).absoluteFilePath("vcf"));
	}

	void fileTypes() {
		QVERIFY(writeFile(path("still.gif"), gif(false)));
		QVERIFY(writeFile(path("moving.gif"), gif(true)));
		QVERIFY(writeFile(path("notes.txt"), "hello"));
		QVERIFY(Utils::isImage(path("still.gif")));
		QVERIFY(!Utils::isAnimatedImage(path("still.gif")));
		// The two kinds exclude each other: an animated file is not reported as an image, though
		// it can have a thumbnail.
		QVERIFY(!Utils::isImage(path("moving.gif")));
		QVERIFY(Utils::isAnimatedImage(path("moving.gif")));
		QVERIFY(Utils::canHaveThumbnail(path("moving.gif")));
		QVERIFY(Utils::isImage(path("x.png"))); // missing: its name decides
		QVERIFY(!Utils::isAnimatedImage(path("x.png")));
		QVERIFY(Utils::isText(path("notes.txt")));
		// These names belong to no file in the test folder, so the answer has to come from the
		// suffix.
		QVERIFY(Utils::isText("page.html"));
		QVERIFY(Utils::isPdf("a.pdf"));
		QVERIFY(Utils::isVideo("clip.mp4"));
		QVERIFY(!Utils::canHaveThumbnail(path("notes.txt")));
		// The list needs one common type, so each function here must keep the same signature. An
		// empty path has to give false from all of them.
		for (auto test : {&Utils::isImage, &Utils::isAnimatedImage, &Utils::isVideo, &Utils::isPdf, &Utils::isText,
		                  &Utils::canHaveThumbnail, &Utils::fileExists})
			QVERIFY(!test(QString()));
		// The name comes back decoded, with %20 turned into a space.
		QCOMPARE(Utils::getFilename(QUrl("file:///a/b%20c.txt")), QString("b c.txt"));
		QVERIFY(!Utils::getImage(path("still.gif")).isNull());
		QVERIFY(Utils::getImage(path("notes.txt")).isNull());
	}

	void digests() {
		QVERIFY(writeFile(path("empty"), {}));
		// An empty file still has a digest, while a missing file gives an empty string, so callers
		// can tell the two apart.
		QCOMPARE(Utils::getFileChecksum(path("empty")),
		         QString("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
		QCOMPARE(Utils::getFileChecksum(path("nothing-here")), QString());
	}

	void freeNames() {
		bool ok = false;
		QCOMPARE(FileNames::getSafeFilePath(path("free.tar.gz"), &ok), path("free.tar.gz"));
		QVERIFY(ok);
		QVERIFY(writeFile(path("a.tar.gz"), "x"));
		// The number goes before the first dot, which keeps a double suffix such as .tar.gz whole.
		QCOMPARE(FileNames::getSafeFilePath(path("a.tar.gz"), &ok), path("a (1).tar.gz"));
		QVERIFY(writeFile(path("x"), "x"));
		// The dot is added even when the name has no suffix, so the numbered form of "x" is "x
		// (1)." with a dot at the end. The loop below has to create its files under that same
		// form.
		QCOMPARE(FileNames::getSafeFilePath(path("x")), path("x (1)."));
		// Takes the numbers 1 to 99. With "x" itself that makes 100 names in use, after which the
		// search gives up with an empty path and ok set to false.
		for (int n = 1; n < 100; ++n)
			QVERIFY(writeFile(path(QStringLiteral("x (%1).").arg(n)), "x"));
		QCOMPARE(FileNames::getSafeFilePath(path("x"), &ok), QString());
		QVERIFY(!ok);
	}

	void savedFileNames() {
		// Date, time and the two names are joined by underscores. Underscores inside a name are
		// dropped, so "alice_b" becomes "aliceb" and the parts can still be told apart. The clock
		// is not fixed, so only the shape of the time is checked.
		static const QRegularExpression form("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_sipbob_aliceb$");
		QVERIFY(form.match(FileNames::generateSavedFilename("sip:bob", "alice_b")).hasMatch());
		// Only the hyphen is dropped from "a - b"; the spaces on both sides stay, hence two in a
		// row.
		QVERIFY(FileNames::generateSavedFilename("call:a/b", "a - b").endsWith("_callab_a  b"));
		// Nothing of the first name survives and the second is empty, so just the two separators
		// remain at the end.
		QVERIFY(FileNames::generateSavedFilename("<>:\"/\\?*+|_-", "").endsWith("__"));
	}

	void icons() {
		QVERIFY(writeFile(path("icon.svg"), kSvg));
		const QString small = ImageFiles::getIconAsPng(path("icon.svg"), QSize(16, 16));
		const QString large = ImageFiles::getIconAsPng(path("icon.svg"), QSize(32, 32));
		QVERIFY(!small.isEmpty());
		// The size is part of the cache name, so two sizes of one drawing do not overwrite each
		// other.
		QVERIFY(small != large);
		QCOMPARE(QImage(large).size(), QSize(32, 32));
		// Kept in the user's own cache, not in the shared temporary folder.
		QVERIFY(small.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
		QVERIFY(!(QFileInfo(small).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
		const QDateTime written = QFileInfo(small).lastModified();
		QCOMPARE(ImageFiles::getIconAsPng(path("icon.svg"), QSize(16, 16)), small);
		// An unchanged modification time shows that the second request was served from the cache
		// without writing the file again.
		QCOMPARE(QFileInfo(small).lastModified(), written);
		QCOMPARE(ImageFiles::getIconAsPng(path("notes-for-icon.txt"), QSize(16, 16)), QString());
		QVERIFY(writeFile(path("not.svg"), "plain text"));
		QCOMPARE(ImageFiles::getIconAsPng(path("not.svg"), QSize(16, 16)), QString());

		// A link planted under the name the icon will take is not followed.
		QCryptographicHash hash(QCryptographicHash::Sha256);
		// Rebuilds the cache name by hand: a SHA-256 over the drawing's bytes followed by the
		// size. If the naming in ImageFiles changes, this must change with it, or the link is
		// planted under a name nobody uses. The size 24x24 was not asked for above, so no cached
		// icon holds the name yet.
		hash.addData(kSvg + "24x24");
		const QString planted = QFileInfo(small).absolutePath() + "/orvia_icon_" + hash.result().toHex() + ".png";
		QVERIFY(writeFile(path("victim"), "keep"));
		QVERIFY(QFile::link(path("victim"), planted));
		// The call has to refuse, and the file behind the link must keep its content.
		QCOMPARE(ImageFiles::getIconAsPng(path("icon.svg"), QSize(24, 24)), QString());
		QFile victim(path("victim"));
		QVERIFY(victim.open(QIODevice::ReadOnly));
		QCOMPARE(victim.readAll(), QByteArray("keep"));
	}

	void mailLinks() {
		MailCatcher catcher;
		// Sends mailto addresses to the catcher, so no mail program opens. The handler is taken
		// off again before the catcher goes out of scope.
		QDesktopServices::setUrlHandler("mailto", &catcher, "open");
		// The body holds the characters that separate query items. Left unescaped, its
		// "&to=x@evil" would become a recipient of its own.
		Utils::shareByEmail("Ann's card", "a & b\nc=d&to=x@evil", QString(), "bob@example.org");
		QDesktopServices::unsetUrlHandler("mailto");
		QCOMPARE(catcher.urls.size(), 1);
		const QUrlQuery query(catcher.urls.first());
		// Body, subject and recipient, and nothing more: the empty third argument adds no item and
		// the body has not been split.
		QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
		QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString("a & b\nc=d&to=x@evil"));
		QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QString("Ann's card"));
		QCOMPARE(query.queryItemValue("to", QUrl::FullyDecoded), QString("bob@example.org"));
	}

	void foldersOpenWithTheDesktopHandler() {
		MailCatcher catcher;
		QDesktopServices::setUrlHandler("file", &catcher, "open");
		// Without an argument the home folder is opened, which is the first address expected
		// below.
		Utils::openNativeDialog();
		Utils::openNativeDialog(mDir.path());
		QDesktopServices::unsetUrlHandler("file");
		QCOMPARE(catcher.urls, (QList<QUrl>{QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(mDir.path())}));
	}

	// The display name is a peer's text: it stays one argument, never a command.
	void programForIncomingCalls() {
		const QString out = path("argv.txt");
		// The script writes its arguments from the second on, one per line, into the file named by
		// the first. %1 is filled in here with that file; $1 and $2 are left for run(), which puts
		// in the caller's address and the display name.
		const QString line =
		    QStringLiteral("python3 -c \"import sys; open(sys.argv[1], 'w').write(chr(10).join(sys.argv[2:]))\" "
		                   "%1 fixed $1 \"[ $2 ]\"")
		        .arg(out);
		// Tries a closing quotation mark, shell separators and both forms of command substitution.
		// It also contains "$1", which must stay as it is and not be replaced by the address in a
		// second pass.
		const QString hostile = "x\" & touch " + path("pwned") + "; echo \"$1 `id` $(id)";
		QVERIFY(IncomingCallProgram::run(line, "alice", hostile));
		// The program writes its file after run() has returned, so the test polls. It waits for
		// content and not just for the file, since opening creates it empty.
		QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
		QFile file(out);
		QVERIFY(file.open(QIODevice::ReadOnly));
		// The quoted "[ $2 ]" arrives as one argument with its spaces, and the quotation marks
		// inside the display name do not end it.
		QCOMPARE(QString::fromUtf8(file.readAll()).split('\n'), (QStringList{"fixed", "alice", "[ " + hostile + " ]"}));
		QVERIFY(!QFile::exists(path("pwned")));
		QVERIFY(!IncomingCallProgram::run("", "a", "b"));
		// A program that cannot be started is reported as false, as an empty line is.
		QVERIFY(!IncomingCallProgram::run(path("no-such-program"), "a", "b"));
	}

	void plainCopyOfAChatFile() {
		QVERIFY(writeFile(path("received.bin"), "data"));
		TemporaryFile file;
		QSignalSpy paths(&file, &TemporaryFile::filePathChanged);
		QSignalSpy readable(&file, &TemporaryFile::isReadableChanged);
		file.createFile(path("received.bin"));
		// The store keeps files plain: no copy, the file's own path, readable.
		QCOMPARE(file.getFilePath(), path("received.bin"));
		QVERIFY(file.getIsReadable());
		QCOMPARE(paths.count(), 1);
		QCOMPARE(readable.count(), 1);
		// Asking for the same file again changes nothing, so no second signal is sent.
		file.createFile(path("received.bin"), false);
		QCOMPARE(paths.count(), 1);
		// A missing file leaves the previous path in place.
		file.createFile(path("missing.bin"));
		QCOMPARE(file.getFilePath(), path("received.bin"));
		{
			// Destroyed at the closing brace, the moment when a real temporary copy would be
			// cleaned up.
			TemporaryFile other;
			other.createFile(path("received.bin"));
		}
		QVERIFY(QFile::exists(path("received.bin"))); // a file's own path is never deleted
	}
};

UTILS_TEST(TestUtilsFiles)

#include "tst_utils_files.moc"
