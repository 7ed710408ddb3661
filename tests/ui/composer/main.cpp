// The composer against the running core signed in to kamailio on the loopback as alice, with bob
// on a peer core registered there, and a file-sharing server for voice messages: what the
// composer sends is read in bob's core.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../common/TestPaths.h"
#include "../../vantrope/Kamailio.h"
#include "../../vantrope/ServerProcess.h"
#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/EventLog.h"
#include "vantrope/Player.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>

using accountfixture::fromSipThread;

namespace {
struct EndOfFile : vantrope::PlayerListener {
	bool reached = false;
	void onEofReached(const std::shared_ptr<vantrope::Player> &) override { reached = true; }
};
} // namespace

// What the QML tests ask of the machine (OrviaTest's ComposerPeers).
class ComposerPeers : public QObject {
	Q_OBJECT
public:
	QString folder;
	testpeers::ServerProcess fileServer;
	quint16 fileServerPort = 0;
	testpeers::Kamailio proxy;
	callfixtures::Peer bob;

	QString startFileServer() {
		QDir().mkpath(folder + "/files");
		return fileServer.launch("python3",
		                         {testpaths::sourcePath("tests/vantrope/file_sharing_server.py"),
		                          QString::number(fileServerPort), folder + "/files"},
		                         folder + "/files.log", {{fileServerPort}});
	}
	bool startPeers() {
		if (!proxy.start(folder + "/kamailio").isEmpty()) return false;
		const QString downloads = QString("[misc]\nchat_message_files_directories=%1/downloads\n").arg(folder);
		if (!bob.start(folder, "bob", proxy.peerSettings(downloads)) || !proxy.registerPeer(bob, "udp")) return false;
		auto alice = fromSipThread([this]() { return proxy.registerUser(accountfixture::core(), "alice", "udp"); });
		return alice &&
		       QTest::qWaitFor(
		           [&]() {
			           return bob.core()->getDefaultAccount()->getState() == vantrope::RegistrationState::Ok &&
			                  fromSipThread([alice]() { return alice->getState(); }) == vantrope::RegistrationState::Ok;
		           },
		           10000);
	}

	// Alice's conversation with bob, through the proxy.
	Q_INVOKABLE ChatGui *conversation() {
		auto core = fromSipThread([]() {
			return ChatCore::create(callfixtures::basicChatRoom(accountfixture::core(), "sip:bob@127.0.0.1"));
		});
		return peertest::handle<ChatGui>(core);
	}
	// The texts bob received, oldest first.
	Q_INVOKABLE QStringList bobTexts() const {
		QStringList texts;
		for (const auto &room : bob.core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					texts << QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// The voice messages bob received.
	Q_INVOKABLE int bobVoiceMessages() const { return int(bobVoiceContents().size()); }
	// Bob downloads the newest voice message and plays it to its end on the null device.
	Q_INVOKABLE bool bobPlaysNewestVoiceMessage() {
		auto found = bobVoiceContents();
		if (found.empty()) return false;
		auto [message, content] = found.back();
		if (!message->downloadContent(content) ||
		    !QTest::qWaitFor([&]() { return message->getState() == vantrope::ChatMessage::State::FileTransferDone; },
		                     10000))
			return false;
		auto player = bob.core()->createLocalPlayer("Null: null", "", nullptr);
		auto end = std::make_shared<EndOfFile>();
		player->addListener(end);
		if (!player || player->open(content->getFilePath()) != 0 || player->getDuration() <= 0 || player->start() != 0)
			return false;
		return QTest::qWaitFor([&]() { return end->reached; }, 20000);
	}
	// The voice messages in alice's own history of the conversation.
	Q_INVOKABLE int ownVoiceMessages() const {
		return fromSipThread([]() {
			int count = 0;
			for (const auto &room : accountfixture::core()->getChatRooms())
				for (const auto &event : room->getHistory())
					if (auto message = event->getChatMessage())
						for (const auto &content : message->getContents())
							count += content->isVoiceRecording() ? 1 : 0;
			return count;
		});
	}

	// A drag from outside over `item` carrying `text` as `format` ("text/uri-list": one URL a line).
	Q_INVOKABLE void dragEnter(QQuickItem *item, const QString &format, const QString &text) {
		mDrag = std::make_unique<QMimeData>();
		if (format == "text/uri-list") {
			QList<QUrl> urls;
			for (const auto &line : text.split('\n', Qt::SkipEmptyParts))
				urls << QUrl(line);
			mDrag->setUrls(urls);
		} else {
			mDrag->setData(format, text.toUtf8());
		}
		const QPoint at = centre(item);
		QDragEnterEvent enter(at, Qt::CopyAction, mDrag.get(), Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(item->window(), &enter);
		QDragMoveEvent move(at, Qt::CopyAction, mDrag.get(), Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(item->window(), &move);
	}
	Q_INVOKABLE void dragLeave(QQuickItem *item) {
		QDragLeaveEvent leave;
		QCoreApplication::sendEvent(item->window(), &leave);
	}
	Q_INVOKABLE void drop(QQuickItem *item) {
		QDropEvent drop(centre(item), Qt::CopyAction, mDrag.get(), Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(item->window(), &drop);
	}
	// The file-sharing server in force, or none. The settings take only https addresses, and the
	// test server speaks http: the core is set directly and the settings told as a change would tell them.
	Q_INVOKABLE void useFileSharing(bool on) {
		const std::string url = on ? fileTransferServer().toStdString() : std::string();
		accountfixture::inSipThread([url]() {
			accountfixture::core()->setFileTransferServer(url);
			auto settings = SettingsModel::getInstance();
			emit settings->fileTransferServerChanged(settings->getFileTransferServer());
		});
	}
	Q_INVOKABLE QString fileTransferServer() const { return uploadUrl(fileServerPort); }
	static QString uploadUrl(quint16 port) { return QString("http://127.0.0.1:%1/upload").arg(port); }

private:
	static QPoint centre(QQuickItem *item) {
		return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
	}
	std::vector<std::pair<std::shared_ptr<vantrope::ChatMessage>, std::shared_ptr<vantrope::Content>>>
	bobVoiceContents() const {
		std::vector<std::pair<std::shared_ptr<vantrope::ChatMessage>, std::shared_ptr<vantrope::Content>>> found;
		for (const auto &room : bob.core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					for (const auto &content : message->getContents())
						if (content->isVoiceRecording()) found.emplace_back(message, content);
		return found;
	}
	std::unique_ptr<QMimeData> mDrag;
};

int main(int argc, char **argv) {
	// The core starts with file sharing on, at the server started with the peers.
	const quint16 fileServerPort = testpeers::freePort();
	peertest::Options options;
	options.configuration =
	    QString("[misc]\nfile_transfer_server_url=%1\n").arg(ComposerPeers::uploadUrl(fileServerPort));
	options.coreStarted = true;
	return peertest::run<ComposerPeers>(
	    argc, argv, "ComposerPeers", options, [fileServerPort](ComposerPeers &peers, const QString &folder) {
		    peers.folder = folder;
		    peers.fileServerPort = fileServerPort;
		    if (const QString error = peers.startFileServer(); !error.isEmpty())
			    return "The file-sharing server did not start: " + error;
		    return peers.startPeers() ? QString() : QString("kamailio, alice's account or bob did not start");
	    });
}

#include "main.moc"
