// The content model: names of received files in the download folder, the download between two
// cores through a file-sharing server started here, its refusals, cancelling, and opening and saving files.
#include "../account/AccountTests.h"
#include "../common/TestPaths.h"
#include "../vantrope/ChatNews.h"
#include "ChatFixture.h"

#include "base/paths/AppPaths.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageFileList.h"
#include "core/chat/ChatMessageFileProxy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <QDesktopServices>
#include <QMutex>
#include <QTemporaryDir>
#include <QUrl>

using namespace chatfixture;
using State = vantrope::ChatMessage::State;

namespace {
// Takes the desktop's place for file addresses: nothing is opened, what was asked is kept.
class FileUrls : public QObject {
	Q_OBJECT
public:
	// Swapping under the lock hands over the addresses and empties the list in one step, so an
	// address arriving meanwhile is neither lost nor reported twice.
	QStringList take() {
		QMutexLocker locker(&mMutex);
		QStringList taken;
		taken.swap(mUrls);
		return taken;
	}
public slots:
	// Found by its name "open" through the URL handler registration, so it must stay a slot with
	// this name and a single QUrl argument. The lock is needed because the models ask for files
	// from the SIP thread while the tests read the list from theirs.
	void open(const QUrl &url) {
		QMutexLocker locker(&mMutex);
		// Full encoding keeps '#', '?' and spaces as percent escapes, so the kept text can be
		// compared exactly with an address built by QUrl::fromLocalFile.
		mUrls << url.toString(QUrl::FullyEncoded);
	}

private:
	QMutex mMutex;
	QStringList mUrls;
};

// Looks the text up in the model's own translation context, so expected messages follow whichever
// language is loaded. Without a translation Qt gives back the id itself.
QString translated(const char *id) {
	return QCoreApplication::translate("ChatMessageContentModel", id);
}

// WriteOnly truncates, so an existing file is replaced as a whole; a short write counts as
// failure. The file is closed when the function returns.
bool writeText(const QString &path, const QByteArray &text) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A missing or unreadable file reads as empty, so comparing with a non-empty text also proves that
// the file exists.
QByteArray readAll(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folder before naming it. The cleaned path has no trailing slash, so `downloads() +
// "/" + name` matches the model's paths character by character.
QString downloads() {
	QDir().mkpath(AppPaths::getDownloadDirPath());
	return QDir::cleanPath(AppPaths::getDownloadDirPath());
}
} // namespace

// The tests share the download folder, the list of opened addresses and one Bob. Folder and list
// are emptied before each test; Bob and his server are replaced by the tests that call startBob.
class TestChatContent : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	// Counts the starts of Bob: the first uses run1, the next run2, so a restarted peer doesn't
	// find the files of an earlier one.
	int mRun = 0;
	QString mBase;
	testpeers::ServerProcess mServer;
	callfixtures::Peer mBob;
	FileUrls mUrls;

	// Bob, whose files go through a file-sharing server on the loopback (slowly when asked).
	bool startBob(bool slowServer) {
		// Must come before the server and Bob start, since both keep their files below this
		// folder. Tests also put the files to send there, so they call startBob before using
		// mBase.
		mBase = mDir.path() + "/run" + QString::number(++mRun);
		mServer.stop();
		const QString url = chatfixtures::startFileServer(
		    mServer, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), mBase + "/server", slowServer);
		if (url.isEmpty()) return false;
		// The former Bob is let go before the new one starts. His server address is part of the
		// start configuration, hence the server has to be running first.
		mBob = callfixtures::Peer();
		return mBob.start(mBase, "bob", QString("[misc]\nfile_transfer_server_url=%1\n").arg(url));
	}

	// Bob sends the file at `path`; our room's model and our model of the message that came.
	std::pair<Watched<ChatModel>, Watched<ChatMessageModel>> fileFromBob(const QString &path) {
		const QString bobUri = mBob.uri();
		// The room is watched before Bob sends; otherwise the signal could pass before anything is
		// connected to it.
		auto room = fromSipThread([bobUri]() { return watchRoom(roomWith(bobUri)); });
		auto message = peerRoom(mBob)->createEmptyMessage();
		message->addFileContent(fileContent(path));
		message->send();
		const QString line = "chatMessagesReceived=1";
		// On a timeout the second value has a null model, which callers must check before using
		// the message.
		if (!room.until(line, 30000).contains(line)) return {room, {}};
		auto received = fromSipThread([room]() { return watchMessage(room.model->getLastMessageInHistory()); });
		return {room, received};
	}

	// Takes the first content, so the message must have at least one. Everything is done in the
	// SIP thread, where the message model was made as well.
	static std::shared_ptr<ChatMessageContentModel> contentModel(const Watched<ChatMessageModel> &message) {
		return fromSipThread([message]() {
			auto content = message.model->getMonitor()->getContents().front();
			return makeQObject_ptr<ChatMessageContentModel>(content, message.model);
		});
	}

	// Hidden files go too, so leftovers with dot names don't reach the next test. Subfolders are
	// left alone.
	static void clearDownloads() {
		QDir dir(downloads());
		for (const auto &name : dir.entryList(QDir::Files | QDir::Hidden))
			dir.remove(name);
	}

private slots:
	void initTestCase() { QDesktopServices::setUrlHandler("file", &mUrls, "open"); }
	// The handler is taken out while mUrls still exists, as Qt would otherwise keep pointing at a
	// destroyed object.
	void cleanupTestCase() {
		QDesktopServices::unsetUrlHandler("file");
		mBob = callfixtures::Peer();
		mServer.stop();
	}
	// Qt Test runs this before every data row too, so the "report.pdf" placed for one row doesn't
	// count as taken in the next.
	void init() {
		clearDownloads();
		mUrls.take();
	}

	// A received name never leaves the download folder and never overwrites a file there.
	void downloadNames_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QStringList>("existing");
		QTest::addColumn<QString>("expected"); // file name in the folder; empty: refused
		QTest::newRow("plain") << "report.pdf" << QStringList{} << "report.pdf";
		QTest::newRow("taken twice") << "report.pdf" << QStringList{"report.pdf", "report (1).pdf"} << "report (2).pdf";
		// The number goes before the first dot, not the last: "a.tar.gz" becomes "a (1).tar.gz"
		// and keeps its whole extension.
		QTest::newRow("double extension") << "a.tar.gz" << QStringList{"a.tar.gz"} << "a (1).tar.gz";
		QTest::newRow("parent folder") << "../../evil.sh" << QStringList{} << "evil.sh";
		// The separators are dropped and the folder names stay in the result: "/etc/passwd" gives
		// "etcpasswd", not "passwd".
		QTest::newRow("absolute path") << "/etc/passwd" << QStringList{} << "etcpasswd";
		QTest::newRow("backslashes") << "..\\..\\win.ini" << QStringList{} << "win.ini";
		// The NUL is added as a QChar because a C string literal would end at it when converted.
		QTest::newRow("NUL byte") << QString("a") + QChar(0) + "b.txt" << QStringList{} << "ab.txt";
		QTest::newRow("dots only") << ".." << QStringList{} << "";
		QTest::newRow("empty") << "" << QStringList{} << "";
	}
	void downloadNames() {
		QFETCH(QString, name);
		QFETCH(QStringList, existing);
		QFETCH(QString, expected);
		for (const auto &file : existing)
			QVERIFY(writeText(downloads() + "/" + file, "x"));
		bool ok = true;
		const QString target = fromSipThread([name, &ok]() {
			// Starts as false, so the accepted names pass only if downloadTarget sets the flag
			// itself.
			bool found = false;
			const QString path = ChatMessageContentModel::downloadTarget(name, &found);
			ok = found;
			return path;
		});
		if (expected.isEmpty()) {
			QVERIFY(!ok);
			QCOMPARE(target, QString());
		} else {
			QVERIFY(ok);
			QCOMPARE(target, downloads() + "/" + expected);
		}
	}

	void longNamesAndFullFolder() {
		const QString longName = QString(5000, 'x') + ".txt";
		const QString target =
		    fromSipThread([longName]() { return ChatMessageContentModel::downloadTarget(longName); });
		QCOMPARE(QFileInfo(target).absolutePath(), downloads());
		// Counted in UTF-8 bytes, the measure of common file systems' limit of 255 for one name.
		// The 5004 characters asked for must therefore be shortened.
		QVERIFY(QFileInfo(target).fileName().toUtf8().size() <= 255);
		// With "full.txt" itself this takes 100 names, up to "full (99).txt". The search ends
		// there: "full (100).txt" is free but isn't offered.
		for (int n = 1; n <= 99; ++n)
			QVERIFY(writeText(downloads() + QString("/full (%1).txt").arg(n), "x"));
		QVERIFY(writeText(downloads() + "/full.txt", "x"));
		bool ok = true;
		const QString none = fromSipThread([&ok]() {
			// Starts as true, the reverse of the test above, so the refusal shows only if
			// downloadTarget writes false.
			bool found = true;
			const QString path = ChatMessageContentModel::downloadTarget("full.txt", &found);
			ok = found;
			return path;
		});
		QVERIFY(!ok);
		QCOMPARE(none, QString());
	}

	// What is refused before anything is fetched, and what each refusal says.
	void downloadRefusals() {
		// No message behind the content.
		auto orphan = fromSipThread([]() {
			// The outcome leaves the SIP thread as plain strings, "0" standing for a refused
			// download, so no model has to be touched from the test's thread.
			QString error;
			auto model = makeQObject_ptr<ChatMessageContentModel>(vantrope::Content::createText("x"), nullptr);
			const bool done = model->downloadFile("x.txt", &error);
			return QStringList{QString::number(done), error};
		});
		QCOMPARE(orphan, QStringList({"0", translated("download_error_object_doesnt_exist")}));

		// A message of ours not sent yet.
		auto unsent = fromSipThread([]() {
			QString error;
			auto room = makeQObject_ptr<ChatModel>(roomWith("sip:nobody@127.0.0.1:9"));
			// Created but never sent, so its state stays idle, and the expected error names that
			// state.
			auto message = makeQObject_ptr<ChatMessageModel>(room->createTextMessage("x"));
			auto content = std::make_shared<vantrope::Content>();
			content->setName("x.txt");
			auto model = makeQObject_ptr<ChatMessageContentModel>(content, message);
			const bool done = model->downloadFile("x.txt", &error);
			return QStringList{QString::number(done), error, QString::fromStdString(content->getFilePath())};
		});
		QCOMPARE(unsent[0], QString("0"));
		QCOMPARE(unsent[1],
		         translated("download_file_server_error")
		             .arg(VantropeEnums::chatMessageStateToString(VantropeEnums::ChatMessageState::StateIdle)));
		// The state is checked before a target is set, so the refused content still has no file
		// path.
		QCOMPARE(unsent[2], QString());

		// A delivered message: every name taken leaves the content as it was; a content that is no
		// file transfer points at its would-be file but cannot be fetched.
		QVERIFY(startBob(false));
		const QString bobUri = mBob.uri();
		auto room = fromSipThread([bobUri]() { return watchRoom(roomWith(bobUri)); });
		peerRoom(mBob)->createMessageFromUtf8("a text")->send();
		QVERIFY(room.until("chatMessagesReceived=1").contains("chatMessagesReceived=1"));
		for (int n = 1; n <= 99; ++n)
			QVERIFY(writeText(downloads() + QString("/full (%1).txt").arg(n), "x"));
		QVERIFY(writeText(downloads() + "/full.txt", "x"));
		auto delivered = fromSipThread([room]() {
			auto message = makeQObject_ptr<ChatMessageModel>(room.model->getLastMessageInHistory());
			QStringList seen;
			// A fresh content for each name, so the path given to one can't show up in the result
			// of the other.
			for (const QString name : {"full.txt", "free.txt"}) {
				auto content = std::make_shared<vantrope::Content>();
				content->setName(name.toStdString());
				QString error;
				auto model = makeQObject_ptr<ChatMessageContentModel>(content, message);
				// Adds three entries per name: result, error, file path. "full.txt" ends with an
				// empty path, while "free.txt" is refused too but already has its target in the
				// download folder.
				seen << QString::number(model->downloadFile(name, &error)) << error
				     << QString::fromStdString(content->getFilePath());
			}
			return seen;
		});
		QCOMPARE(delivered,
		         QStringList({"0", translated("download_file_error_no_safe_file_path").arg("full.txt"), "", "0",
		                      translated("download_file_error_file_transfer_unavailable"), downloads() + "/free.txt"}));
	}

	void downloadBetweenCores() {
		QVERIFY(startBob(false));
		const QString source = mBase + "/report.pdf";
		QVERIFY(writeRandomFile(source, 3 * 1024 * 1024));
		// Takes the plain name, so the download has to go to "report (1).pdf" and leave these four
		// bytes as they are.
		QVERIFY(writeText(downloads() + "/report.pdf", "mine"));
		auto [room, message] = fileFromBob(source);
		QVERIFY(message.model);
		auto content = contentModel(message);
		// Written by the slots in the SIP thread, so it is read there as well; the shared pointer
		// keeps it alive as long as a connection may still write.
		auto facts = std::make_shared<QStringList>();
		inSipThread([content, facts]() {
			QObject::connect(content.get(), &ChatMessageContentModel::wasDownloadedChanged, content.get(),
			                 [facts](auto, bool done) { *facts << "downloaded=" + QString::number(done); });
			QObject::connect(content.get(), &ChatMessageContentModel::filePathChanged, content.get(),
			                 [facts](auto, QString path) { *facts << "path=" + path; });
			QObject::connect(content.get(), &ChatMessageContentModel::thumbnailChanged, content.get(),
			                 [facts](QString thumbnail) { *facts << "thumbnail=" + thumbnail; });
			QObject::connect(content.get(), &ChatMessageContentModel::messageStateChanged, content.get(),
			                 [facts](State state) { *facts << "state=" + QString::number(int(state)); });
		});
		// True means that the transfer began, not that the file is there. The end is announced by
		// fileTransferTerminated, awaited next.
		const bool started = fromSipThread([content]() {
			QString error;
			return content->downloadFile("report.pdf", &error) && error.isEmpty();
		});
		QVERIFY(started);
		QVERIFY(message.until("fileTransferTerminated", 30000).contains("fileTransferTerminated"));
		const QString target = downloads() + "/report (1).pdf";
		QCOMPARE(digestOf(target), digestOf(source));
		QCOMPARE(readAll(downloads() + "/report.pdf"), QByteArray("mine"));
		// Asks for the file's facts once more after the transfer, so the last three lines are
		// known whatever the download itself reported before.
		inSipThread([content]() { content->updateFileInfo(); });
		const QStringList seen = fromSipThread([facts]() { return *facts; });
		QVERIFY2(seen.contains("state=" + QString::number(int(State::FileTransferDone))), qPrintable(seen.join(',')));
		QCOMPARE(seen.mid(seen.size() - 3),
		         QStringList({"downloaded=1", "thumbnail=image://thumbnail/" + target, "path=" + target}));
	}

	// A download cancelled halfway leaves nothing under the file's name; asking again while it runs changes nothing.
	void cancelledDownload() {
		// The slow server leaves time to ask again and to cancel while the transfer is still
		// running.
		QVERIFY(startBob(true));
		const QString source = mBase + "/slow.bin";
		QVERIFY(writeRandomFile(source, 4 * 1024 * 1024));
		auto [room, message] = fileFromBob(source);
		QVERIFY(message.model);
		auto content = contentModel(message);
		QVERIFY(fromSipThread([content]() { return content->downloadFile("slow.bin"); }));
		// Being the last line shows that no later state had arrived with it. The wait also uses up
		// the earlier lines, so the Delivered state awaited below can only be a new one.
		QCOMPARE(message.until("state=" + QString::number(int(State::FileTransferInProgress))).last(),
		         "state=" + QString::number(int(State::FileTransferInProgress)));
		const auto again = fromSipThread([content]() {
			QString error;
			const bool done = content->downloadFile("slow.bin", &error);
			return QStringList{QString::number(done), error,
			                   QString::fromStdString(content->getContent()->getFilePath())};
		});
		// The second request counts as success and keeps "slow.bin"; a new search for a name could
		// have moved the target to another file.
		QCOMPARE(again, QStringList({"1", "", downloads() + "/slow.bin"}));
		inSipThread([content]() { content->cancelDownloadFile(); });
		const QStringList lines = message.until("state=" + QString::number(int(State::Delivered)), 15000);
		QVERIFY2(!lines.contains("fileTransferTerminated"), qPrintable(lines.join(',')));
		QVERIFY(!QFileInfo::exists(downloads() + "/slow.bin"));
	}

	// The files of a conversation, read when it is set; a conversation left before its files came
	// does not fill the list.
	void sharedFilesOfTheConversation() {
		QVERIFY(startBob(false));
		for (const QString name : {"holiday.png", "minutes.pdf"}) {
			QVERIFY(writeRandomFile(mBase + "/" + name, 2048));
			// The watched models are dropped at the end of this statement; the conversation made
			// below reads the files from the room's history.
			QVERIFY(fileFromBob(mBase + "/" + name).second.model);
		}
		const QString bobUri = mBob.uri();
		auto withFiles = fromSipThread([bobUri]() { return ChatCore::create(roomWith(bobUri)); });
		auto without = fromSipThread([]() { return ChatCore::create(roomWith("sip:nobody@127.0.0.1:9")); });
		readHandlesAsText<ChatMessageContentGui>(
		    [](const ChatMessageContentGui &gui) { return gui.getCore()->getName(); });
		ChatMessageFileProxy proxy;
		auto *list = proxy.getList();
		// Checks the list's model rules during every change that follows and reports a violation
		// as a test failure.
		QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QSignalSpy resets(list, &QAbstractItemModel::modelReset);
		QSignalSpy changed(&proxy, &ChatMessageFileProxy::chatGuiChanged);
		ChatGui filesHandle(withFiles), emptyHandle(without);
		proxy.setChatGui(&filesHandle);
		// Files are loaded asynchronously and arrive in a single reset, so rows are read after it.
		QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 10000);
		QStringList names;
		for (int row = 0; row < list->rowCount(); ++row)
			names << list->getAt(row).objectCast<ChatMessageContentCore>()->getName();
		names.sort();
		QCOMPARE(names, QStringList({"holiday.png", "minutes.pdf"}));
		QCOMPARE(proxy.rowCount(), 2);
		std::unique_ptr<ChatGui> read(proxy.getChatGui());
		QCOMPARE(read->getCore(), withFiles.get());
		// The same conversation again is no change, so the signal count stays at one.
		proxy.setChatGui(&filesHandle);
		QCOMPARE(changed.count(), 1);

		// Left at once for a conversation without files: only the second load fills the list.
		resets.clear();
		// Despite its name, this handle holds the conversation with the two files; it is the one
		// left before its load ends.
		ChatGui emptyFirst(withFiles);
		proxy.setChatGui(nullptr);
		proxy.setChatGui(&emptyFirst);
		proxy.setChatGui(&emptyHandle);
		// Three settings but two resets: the load that was left behind adds none. Had its files
		// come through, the list would hold two rows instead of none.
		QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 2, 10000);
		QCOMPARE(list->rowCount(), 0);
		// One from the first setting and one for each of the three since, the null handle
		// included.
		QCOMPARE(changed.count(), 4);
	}

	void fileFactsOpenAndSave() {
		const QString folder = mDir.path() + "/files #1";
		QVERIFY(QDir().mkpath(folder));
		const QString file = folder + "/notes?.txt";
		QVERIFY(writeText(file, "new text"));
		auto facts = fromSipThread([file, folder]() {
			QStringList seen;
			// An empty path gives no signal at all; a path whose file is missing gives
			// "downloaded=0" and then the path.
			for (const QString &path : {QString(), folder + "/missing.txt"}) {
				auto content = std::make_shared<vantrope::Content>();
				content->setFilePath(path.toStdString());
				auto model = makeQObject_ptr<ChatMessageContentModel>(content, nullptr);
				QObject::connect(model.get(), &ChatMessageContentModel::wasDownloadedChanged, model.get(),
				                 [&seen](auto, bool done) { seen << "downloaded=" + QString::number(done); });
				QObject::connect(model.get(), &ChatMessageContentModel::filePathChanged, model.get(),
				                 [&seen](auto, QString path) { seen << "path=" + path; });
				model->updateFileInfo();
				// The bar ends one content's signals. They are emitted inside updateFileInfo, so
				// they all stand before it.
				seen << "|";
			}
			return seen;
		});
		QCOMPARE(facts, QStringList({"|", "downloaded=0", "path=" + folder + "/missing.txt", "|"}));

		// Opening: the file itself, its folder when asked or when the file is gone.
		const QString fileUrl = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
		const QString folderUrl = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
		inSipThread([file, folder]() {
			auto content = fileContent(file);
			auto model = makeQObject_ptr<ChatMessageContentModel>(content, nullptr);
			model->openFile("notes?.txt", true, false);
			model->openFile("notes?.txt", true, true);
			// The model follows its content's current path: with the file gone, the same call that
			// opened the file before now opens the folder.
			content->setFilePath((folder + "/gone.txt").toStdString());
			model->openFile("gone.txt", true, false);
		});
		QCOMPARE(mUrls.take(), QStringList({fileUrl, folderUrl, folderUrl}));

		// Saving: a percent-encoded destination, an existing file replaced; a failed copy keeps what was there.
		const QString destination = mDir.path() + "/saved copy.txt";
		QVERIFY(writeText(destination, "old text"));
		// Slashes are left out of the encoding so the path keeps its folders; the space in "saved
		// copy" becomes %20.
		const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(destination, "/"));
		// Makes sure there is something to decode, or the test would also pass with a model that
		// takes the name literally.
		QVERIFY(encoded.contains("%20"));
		const auto saved = fromSipThread([file, folder, encoded]() {
			QStringList seen;
			auto content = fileContent(file);
			auto model = makeQObject_ptr<ChatMessageContentModel>(content, nullptr);
			QObject::connect(model.get(), &ChatMessageContentModel::fileSavedChanged, model.get(),
			                 [&seen](bool ok) { seen << "saved=" + QString::number(ok); });
			// The signal is emitted before saveAs returns, so "saved=1" stands before the result
			// "1".
			seen << QString::number(model->saveAs(encoded));
			content->setFilePath((folder + "/gone.txt").toStdString());
			seen << QString::number(model->saveAs(encoded));
			return seen;
		});
		QCOMPARE(saved, QStringList({"saved=1", "1", "saved=0", "0"}));
		// Read after the failed second save, so it proves both that the first replaced "old text"
		// and that the second left the result alone.
		QCOMPARE(readAll(destination), QByteArray("new text"));
		// A successful save opens the saved file once; the failed one opens nothing.
		QCOMPARE(mUrls.take(), QStringList({QUrl::fromLocalFile(destination).toString(QUrl::FullyEncoded)}));
		// No ".save*" file may remain beside the destination after either save. The Hidden filter
		// is needed because such dot names are otherwise left out of the listing.
		QCOMPARE(QDir(mDir.path()).entryList({".save*"}, QDir::Files | QDir::Hidden), QStringList());
	}
};

ORVIA_ACCOUNT_TEST(TestChatContent)
#include "tst_chat_content.moc"
