/*
 * Drives file messages from upload to download and deletion, and checks the results on disk by
 * digest. The transfer tests begin with startPeers(), which gives them a new run folder, server,
 * pair of peers and listener; sendFile() then sends from Alice's room, and the test waits until
 * mBobNews has the message before acting on Bob's side. The two tests of file names need no peers
 * and call the naming functions directly. Data functions supply the rows for the tests of the same
 * name. The run's paths and room are set by startPeers(), so nothing may use them before it.
 */
#include <QScopeGuard>
#include <QTest>

#include "../common/TestPaths.h"
#include "CallFixtures.h"
#include "ChatFiles.h"
#include "ChatNews.h"
#include "ServerProcess.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Recorder.h"
#include "vantrope/chat/DownloadNames.h"

using namespace vantrope;
using namespace callfixtures;
using namespace chatfixtures;
using State = ChatMessage::State;

// Files between two of our cores through a file-sharing server the test starts: uploaded, sent
// as a description, downloaded intact or cancelled without a trace; received names stay in the
// download folder and overwrite nothing; a deleted message takes only the files it downloaded.
class TestChatFiles : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void receivedNamesStayInTheDownloadFolder_data();
	void receivedNamesStayInTheDownloadFolder();
	void existingNamesAreNotOverwritten();
	void largeFileArrivesIntact();
	void cancelledDownloadLeavesNoFile();
	void receivedFilesDownloadThemselvesUpToTheSetSize_data();
	void receivedFilesDownloadThemselvesUpToTheSetSize();
	void voiceRecordingsAndInvitationsTravelAsContents();
	void deletedMessagesTakeTheirDownloadedFiles_data();
	void deletedMessagesTakeTheirDownloadedFiles();

private:
	// Alice and Bob, with a file-sharing server for Alice's uploads; Bob downloads into `downloads`.
	bool startPeers(bool slowServer);
	std::shared_ptr<ChatMessage> sendFile(const std::shared_ptr<Content> &content);
	QTemporaryDir mDir;
	// Rows of a data-driven test share this object and mDir; the counter gives each startPeers()
	// call its own folder, run1, run2 and so on, so files of one row cannot satisfy the checks of
	// the next.
	int mRun = 0;
	QString mBase, mDownloads, mUploadUrl;
	testpeers::ServerProcess mServer;
	Peer mAlice, mBob;
	std::shared_ptr<ChatRoom> mRoom;
	// Replaced in startPeers(), because tests wait for received.size() to reach exactly 1 and
	// would be misled by messages of an earlier run.
	std::shared_ptr<RoomNews> mBobNews = std::make_shared<RoomNews>();
};

// Each row pairs a name as a peer might send it with the bare file name expected from it. That
// expected name is checked twice, as the cleaned name and as the last part of the download path.
void TestChatFiles::receivedNamesStayInTheDownloadFolder_data() {
	QTest::addColumn<QByteArray>("received");
	QTest::addColumn<QString>("kept"); // empty: refused
	QTest::newRow("plain") << QByteArray("report.pdf") << "report.pdf";
	QTest::newRow("parent folders") << QByteArray("../../.bashrc") << ".bashrc";
	QTest::newRow("absolute") << QByteArray("/etc/passwd") << "passwd";
	QTest::newRow("other system's folders") << QByteArray("..\\..\\boot.ini") << "boot.ini";
	// The length is given because a construction from the literal alone would stop at the zero
	// byte and hold just "a". The seven bytes are a, the zero, b and ".txt".
	QTest::newRow("nul inside") << QByteArray("a\0b.txt", 7) << "ab.txt";
	QTest::newRow("control characters") << QByteArray("line\r\nbreak.txt") << "linebreak.txt";
	QTest::newRow("dots only") << QByteArray("..") << "";
	QTest::newRow("folder only") << QByteArray("folder/") << "";
	QTest::newRow("empty") << QByteArray("") << "";
	QTest::newRow("trailing dots and blanks") << QByteArray("name. . ") << "name";
	QTest::newRow("accents kept") << QByteArray("café été.txt") << "café été.txt";
}

void TestChatFiles::receivedNamesStayInTheDownloadFolder() {
	QFETCH(QByteArray, received);
	QFETCH(QString, kept);
	// Built from pointer and size for the same reason, so an embedded zero byte reaches the
	// function under test.
	const std::string name(received.constData(), static_cast<size_t>(received.size()));
	QCOMPARE(QString::fromStdString(internal::safeFileName(name)), kept);
	// The test puts no file into this folder, so the expected names come back without a number.
	const QString folder = mDir.path() + "/names";
	const QString path = QString::fromStdString(internal::freeDownloadPath(folder.toStdString(), name));
	// A refused name must give no path at all, rather than the folder itself or an invented name.
	if (kept.isEmpty()) {
		QVERIFY(path.isEmpty());
		return;
	}
	// Comparing the parent folder catches names that climb out: "../../.bashrc" has to end up as
	// names/.bashrc, directly inside the folder.
	QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
	QCOMPARE(QFileInfo(path).fileName(), kept);
}

void TestChatFiles::existingNamesAreNotOverwritten() {
	const QString folder = mDir.path() + "/taken";
	QDir().mkpath(folder);
	const auto touch = [&](const QString &name) {
		QFile file(folder + "/" + name);
		return file.open(QIODevice::WriteOnly);
	};
	// Gives just the file name that would be chosen next. It creates nothing, so a name counts as
	// taken only after touch() has made the file.
	const auto next = [&](const char *name) {
		return QFileInfo(QString::fromStdString(internal::freeDownloadPath(folder.toStdString(), name))).fileName();
	};
	QVERIFY(touch("report.pdf"));
	QVERIFY(touch("report (1).pdf"));
	// The plain name and number 1 exist, so the next free number is 2, placed before the
	// extension.
	QCOMPARE(next("report.pdf"), QString("report (2).pdf"));
	QVERIFY(touch("archive.tar.gz"));
	// The number goes before the whole ".tar.gz", not between ".tar" and ".gz".
	QCOMPARE(next("archive.tar.gz"), QString("archive (1).tar.gz"));
	QVERIFY(touch("README"));
	QCOMPARE(next("README"), QString("README (1)"));
	for (int n = 1; n <= 99; ++n)
		QVERIFY(touch(QString("full (%1).txt").arg(n)));
	QVERIFY(touch("full.txt"));
	// Numbering stops at 99: with full.txt and full (1).txt to full (99).txt present, 100
	// candidates are used up and the result is empty instead of a number 100.
	QCOMPARE(next("full.txt"), QString()); // every name taken: none
	// A name of 5 000 characters is cut to what a file system takes, its extension kept.
	const std::string longName = std::string(5000, 'x') + ".txt";
	const QString cut = next(longName.c_str());
	// The limit counts UTF-8 bytes, not characters, hence the conversion before taking the size.
	QVERIFY(cut.toUtf8().size() <= 255);
	QVERIFY(cut.endsWith(".txt"));
	// Creating the file shows that the file system really takes the shortened name.
	QVERIFY(touch(cut));
	std::string accents;
	for (int i = 0; i < 2000; ++i)
		accents += "é";
	// Each é is two bytes. With 4 of the 255 bytes needed for ".txt", 251 remain, an odd number:
	// at most 125 whole letters (250 bytes) fit, and a plain cut at byte 251 would split one.
	const QString multibyte = next((accents + ".txt").c_str());
	QVERIFY(multibyte.toUtf8().size() <= 255);
	QVERIFY(multibyte.endsWith("é.txt")); // not cut inside a character
}

// Returns false instead of using QVERIFY, which would leave just this helper and let the calling
// test run on. Callers wrap the call in QVERIFY, so a failed start ends the test.
bool TestChatFiles::startPeers(bool slowServer) {
	mBase = mDir.path() + "/run" + QString::number(++mRun);
	mDownloads = mBase + "/downloads";
	QDir().mkpath(mBase + "/server");
	// One port serves three places that must agree: the server's argument, Alice's configured
	// upload address and mUploadUrl, which a test can hand to Bob later.
	const quint16 port = testpeers::freePort();
	mUploadUrl = QString("http://127.0.0.1:%1/upload").arg(port);
	// The server of the previous run is stopped before the same member launches the next one.
	mServer.stop();
	QStringList arguments{testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), QString::number(port),
	                      mBase + "/server"};
	if (slowServer) arguments << "slow";
	// launch() reports failure as text; an empty result means the server started.
	const QString error = mServer.launch("python3", arguments, mBase + "/server.log", {{port}});
	if (!error.isEmpty()) {
		qWarning() << error;
		return false;
	}
	mAlice = Peer();
	mBob = Peer();
	mBobNews = std::make_shared<RoomNews>();
	// Alice is configured with the upload address and Bob with a download folder. A test in which
	// Bob sends a file must therefore give him the server itself.
	if (!mAlice.start(mBase, "alice",
	                  QString("[misc]\nfile_transfer_server_url=http://127.0.0.1:%1/upload\n").arg(port)) ||
	    !mBob.start(mBase, "bob", QString("[misc]\nchat_message_files_directories=%1\n").arg(mDownloads)))
		return false;
	mRoom = basicChatRoom(mAlice.core(), mBob.uri().toStdString());
	// The listener is in place before any message is sent, so the first arrival is recorded.
	basicChatRoom(mBob.core(), mAlice.uri().toStdString())->addListener(mBobNews);
	return bool(mRoom);
}

// Needs the room opened by startPeers(). It returns right after send(), while the upload may still
// be running, so callers follow the outcome through the message's state or a listener.
std::shared_ptr<ChatMessage> TestChatFiles::sendFile(const std::shared_ptr<Content> &content) {
	auto message = mRoom->createEmptyMessage();
	message->addFileContent(content);
	message->send();
	return message;
}

void TestChatFiles::largeFileArrivesIntact() {
	QVERIFY(startPeers(false));
	const QString source = mBase + "/holiday.bin";
	QVERIFY(writeRandomFile(source, 20 * 1024 * 1024));
	auto sent = sendFile(fileContent(source, "application", "octet-stream"));
	auto sending = std::make_shared<MessageNews>();
	sent->addListener(sending);
	// Read without running the event loop since the send, so the upload is seen while still under
	// way.
	QCOMPARE(sent->getState(), State::FileTransferInProgress);
	QTRY_VERIFY_WITH_TIMEOUT(sent->getState() == State::DeliveredToUser, 60000);
	QVERIFY(!sending->progress.empty());
	// Progress is a pair of bytes done and total; the last report must have both equal, meaning
	// the upload was reported to its end.
	QCOMPARE(sending->progress.back().first, sending->progress.back().second);
	QCOMPARE(sending->transferEnded, 1);
	QCOMPARE(QString::fromStdString(sent->getContents().front()->getFilePath()), source); // ours stays ours

	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 10000);
	auto received = mBobNews->received.front();
	QCOMPARE(received->getContents().size(), size_t(1));
	auto content = received->getContents().front();
	// What has arrived so far is the description: name and size (20 * 1024 * 1024 = 20971520
	// bytes) are known before any download starts.
	QVERIFY(content->isFileTransfer());
	QCOMPARE(content->getName(), std::string("holiday.bin"));
	QCOMPARE(content->getFileSize(), size_t(20 * 1024 * 1024));
	QCOMPARE(received->getChatRoom()->getDocumentContents().size(), size_t(1));
	QVERIFY(received->getChatRoom()->getMediaContents().empty());

	auto receiving = std::make_shared<MessageNews>();
	received->addListener(receiving);
	QVERIFY(received->downloadContent(content));
	QVERIFY(!received->downloadContent(content)); // one transfer at a time
	QTRY_COMPARE_WITH_TIMEOUT(received->getState(), State::FileTransferDone, 60000);
	QCOMPARE(receiving->transferEnded, 1);
	const QString path = QString::fromStdString(content->getFilePath());
	QCOMPARE(path, mDownloads + "/holiday.bin");
	QCOMPARE(digestOf(path), digestOf(source));

	// The downloaded file is known after a restart.
	QVERIFY(mBob.restart());
	// Fetched again through the restarted core's history, so the path compared here is the one
	// that was stored, not the one held by the earlier content object.
	const auto kept = mBob.core()->getChatRooms().front()->getLastMessageInHistory();
	QCOMPARE(QString::fromStdString(kept->getContents().front()->getFilePath()), path);
}

void TestChatFiles::cancelledDownloadLeavesNoFile() {
	QVERIFY(startPeers(true));
	const QString source = mBase + "/slow.bin";
	QVERIFY(writeRandomFile(source, 4 * 1024 * 1024));
	auto sent = sendFile(fileContent(source, "application", "octet-stream"));
	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 30000);
	auto received = mBobNews->received.front();
	auto content = received->getContents().front();
	auto receiving = std::make_shared<MessageNews>();
	received->addListener(receiving);
	QVERIFY(received->downloadContent(content));
	// Halfway or so: some bytes in, far from all.
	QTRY_VERIFY_WITH_TIMEOUT(!receiving->progress.empty() && receiving->progress.back().first > 0, 20000);
	// Proves that the cancellation below hits a transfer in progress; with a finished one the test
	// would show nothing about partial files.
	QVERIFY(receiving->progress.back().first < receiving->progress.back().second);
	received->cancelFileTransfer();
	// Cancelling takes effect in two steps: this state at once, then a return to Delivered, from
	// which the download can be asked for again.
	QCOMPARE(received->getState(), State::FileTransferCancelling);
	QTRY_VERIFY_WITH_TIMEOUT(received->getState() != State::FileTransferCancelling, 10000);
	QCOMPARE(received->getState(), State::Delivered);
	// A cancelled transfer must not be announced to listeners as ended.
	QCOMPARE(receiving->transferEnded, 0);
	QVERIFY(!QFileInfo::exists(QString::fromStdString(content->getFilePath())));
	// Hidden files are listed too, so a partial file under a dotted temporary name would also be
	// found.
	QCOMPARE(QDir(mDownloads).entryList(QDir::Files | QDir::Hidden), QStringList()); // no partial file at all
	// Asked again, it comes whole.
	QVERIFY(received->downloadContent(content));
	QTRY_COMPARE_WITH_TIMEOUT(received->getState(), State::FileTransferDone, 60000);
	QCOMPARE(digestOf(QString::fromStdString(content->getFilePath())), digestOf(source));
}

// The file sent is 4096 bytes, which puts the two middle rows on either side of the limit: 4096
// still allows it, 4095 is one byte short.
void TestChatFiles::receivedFilesDownloadThemselvesUpToTheSetSize_data() {
	QTest::addColumn<int>("maxSize"); // -1: off, 0: every file
	QTest::addColumn<bool>("downloaded");
	QTest::newRow("every file") << 0 << true;
	QTest::newRow("small enough") << 4096 << true;
	QTest::newRow("too large") << 4095 << false;
	QTest::newRow("off") << -1 << false;
}

// The choice is made as the message is taken, before the test hears of it: no wait for a download
// that does not come. The file goes to the factory's folder, which the application keeps on its
// download folder, when the core has no folder of its own.
void TestChatFiles::receivedFilesDownloadThemselvesUpToTheSetSize() {
	QFETCH(int, maxSize);
	QFETCH(bool, downloaded);
	QVERIFY(startPeers(false));
	// Clears the folder that startPeers() configured; otherwise Bob would use it and the factory's
	// folder would not be tested.
	mBob.core()->setChatMessageFilesDirectories({});
	// The factory is shared by the whole process. The old folder is captured here, before it is
	// changed below, and put back on every way out, including the early return of a failed check.
	const auto restore = qScopeGuard(
	    [factoryFolder = Factory::get()->getDownloadDir()]() { Factory::get()->setDownloadDir(factoryFolder); });
	Factory::get()->setDownloadDir((mDownloads + "/").toStdString());
	// Has to be set before the file is sent, as the size is judged on arrival.
	mBob.core()->setMaxSizeForAutoDownloadIncomingFiles(maxSize);
	const QString source = mBase + "/notes.bin";
	QVERIFY(writeRandomFile(source, 4096));
	sendFile(fileContent(source, "application", "octet-stream"));
	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 30000);
	auto received = mBobNews->received.front();
	if (downloaded) {
		QTRY_COMPARE_WITH_TIMEOUT(received->getState(), State::FileTransferDone, 30000);
		const QString path = QString::fromStdString(received->getContents().front()->getFilePath());
		QCOMPARE(path, mDownloads + "/notes.bin");
		QCOMPARE(digestOf(path), digestOf(source));
	} else {
		QCOMPARE(received->getState(), State::Delivered);
		QVERIFY(received->getContents().front()->getFilePath().empty());
	}
}

void TestChatFiles::voiceRecordingsAndInvitationsTravelAsContents() {
	QVERIFY(startPeers(false));
	const QString recording = mBase + "/vocal_1.wav";
	QVERIFY(writeToneWav(recording));
	auto voice = mRoom->createVoiceRecordingMessage(std::make_shared<Recorder>(recording.toStdString(), 1000));
	QVERIFY(voice);
	voice->send();
	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 30000);
	auto heard = mBobNews->received.front()->getContents().front();
	QVERIFY(heard->isFileTransfer());
	QVERIFY(heard->isVoiceRecording());
	// The 1000 given to the recorder travels with the description, so Bob knows the length without
	// having downloaded the recording.
	QCOMPARE(heard->getFileDuration(), 1000);
	QCOMPARE(mBobNews->received.front()->getChatRoom()->getMediaContents().size(), size_t(1));

	auto invitation = std::make_shared<Content>();
	invitation->setType("text");
	invitation->setSubtype("calendar");
	invitation->setUtf8Text(
	    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nMETHOD:REQUEST\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART:20270101T100000Z\r\n"
	    "DURATION:PT1H\r\nSUMMARY:Planning\r\nORGANIZER:sip:alice@127.0.0.1\r\nURL:sip:conf@127.0.0.1\r\n"
	    "END:VEVENT\r\nEND:VCALENDAR\r\n");
	auto message = mRoom->createEmptyMessage();
	message->addContent(invitation);
	message->send();
	// The voice message is still first in the list, so the invitation is the second arrival and is
	// taken with back().
	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(2), 10000);
	auto arrived = mBobNews->received.back()->getContents().front();
	QVERIFY(arrived->isIcalendar());
	const auto info = Factory::get()->createConferenceInfoFromIcalendarContent(arrived);
	QVERIFY(info);
	// The subject comes from the SUMMARY line, which shows that the calendar text arrived in a
	// form that can be parsed.
	QCOMPARE(info->getSubject(), std::string("Planning"));
}

// The file goes in the four rows where deletion is on, it lies in one of Bob's configured folders
// and it was not sent on. Each of the other four rows breaks exactly one of these conditions and
// expects the file to stay.
void TestChatFiles::deletedMessagesTakeTheirDownloadedFiles_data() {
	QTest::addColumn<QString>("deleted"); // "message", "history" or "conversation"
	QTest::addColumn<bool>("deletion");
	QTest::addColumn<QString>("lies"); // where the received file went: "folder", "older folder", "elsewhere"
	QTest::addColumn<bool>("sentOn");  // the file went out again in a message of its own
	QTest::addColumn<bool>("kept");
	QTest::newRow("a message") << "message" << true << "folder" << false << false;
	QTest::newRow("the history") << "history" << true << "folder" << false << false;
	QTest::newRow("the conversation") << "conversation" << true << "folder" << false << false;
	QTest::newRow("a folder chosen before") << "message" << true << "older folder" << false << false;
	QTest::newRow("deletion off") << "history" << false << "folder" << false << true;
	QTest::newRow("outside the folders") << "message" << true << "elsewhere" << false << true;
	QTest::newRow("sent on, then the message") << "message" << true << "folder" << true << true;
	QTest::newRow("sent on, then the history") << "history" << true << "folder" << true << true;
}

// Both sides delete alike; the sender's file lies in her own chat-files folder and stays in every case.
void TestChatFiles::deletedMessagesTakeTheirDownloadedFiles() {
	QFETCH(QString, deleted);
	QFETCH(bool, deletion);
	QFETCH(QString, lies);
	QFETCH(bool, sentOn);
	QFETCH(bool, kept);
	QVERIFY(startPeers(false));
	const QString older = mBase + "/older";
	// Alice's folder list covers her source file. Without this, its survival could be put down to
	// lying outside her folders rather than to being her own file.
	mAlice.core()->setChatMessageFilesDirectories({mBase.toStdString()});
	// As Bob's single folder it receives the download; it is listed again beside the usual one
	// before the deletion.
	if (lies == "older folder") mBob.core()->setChatMessageFilesDirectories({older.toStdString()});
	for (auto *peer : {&mAlice, &mBob})
		peer->core()->enableChatMessageFilesDeletion(deletion);
	const QString source = mBase + "/photo.bin";
	QVERIFY(writeRandomFile(source, 4096));
	auto sent = sendFile(fileContent(source));
	QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 30000);
	auto received = mBobNews->received.front();
	auto content = received->getContents().front();
	if (lies == "elsewhere") {
		QDir().mkpath(mBase + "/elsewhere");
		// A path set before the download chooses where the file goes. Its folder is created first
		// and is in none of Bob's configured folders.
		content->setFilePath((mBase + "/elsewhere/photo.bin").toStdString());
	}
	QVERIFY(received->downloadContent(content));
	QTRY_COMPARE_WITH_TIMEOUT(received->getState(), State::FileTransferDone, 30000);
	const QString path = QString::fromStdString(content->getFilePath());
	QCOMPARE(digestOf(path), digestOf(source));
	if (lies == "older folder") {
		QVERIFY(path.startsWith(older + "/"));
		mBob.core()->setChatMessageFilesDirectories({older.toStdString(), mDownloads.toStdString()});
	}
	auto bobRoom = received->getChatRoom();
	if (sentOn) {
		mBob.core()->setFileTransferServer(mUploadUrl.toStdString());
		auto again = bobRoom->createEmptyMessage();
		again->addFileContent(fileContent(path));
		again->send();
		// Waits until the second message is through, so the deletion does not meet a running
		// upload. In the history row both of Bob's messages go, and the file must stay even then.
		QTRY_COMPARE_WITH_TIMEOUT(again->getState(), State::DeliveredToUser, 30000);
	}
	// Each room is paired with its own copy of the message, so the same deletion runs once on
	// Alice's side and once on Bob's.
	for (const auto &[room, message] : {std::pair{mRoom, sent}, std::pair{bobRoom, received}}) {
		if (deleted == "message")
			room->deleteMessage(message);
		else if (deleted == "history")
			room->deleteHistory();
		else
			room->getCore()->deleteChatRoom(room);
	}
	QVERIFY(!bobRoom->findMessage(received->getMessageId()));
	// The path was copied before the deletion, so the check does not depend on what the deleted
	// message still reports.
	QCOMPARE(QFileInfo::exists(path), kept);
	QVERIFY(QFileInfo::exists(source));
}

QTEST_GUILESS_MAIN(TestChatFiles)
#include "tst_vantrope_chatfiles.moc"
