// The views as a screen reader reaches them on a private accessibility bus: what it hears
// announced, which texts it can read and what it can press; conversations come from peer cores.
#include "../../chat-message/ChatMessageFixture.h"
#include "../../common/TestPaths.h"
#include "../PeerTestMain.h"
#include "AccessibilityBus.h"
#include "ScreenReader.h"

#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"

#include <QTranslator>
#include <map>

using namespace chatmessagefixture;

// The screen reader and the peers who write to the application (OrviaTest's ReaderPeers).
class ReaderPeers : public QObject {
	Q_OBJECT
public:
	QString folder;
	ScreenReader reader;

	// The conversation with the peer `name` (started when new), once the application has the
	// message `text` the peer wrote; null when it did not come.
	Q_INVOKABLE ChatGui *conversationFrom(const QString &name, const QString &text) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return nullptr;
		if (!receiveFromPeer(peer, text)) return nullptr;
		return peertest::handle<ChatGui>(fromSipThread([&peer]() { return ChatCore::create(roomWith(peer)); }));
	}

private:
	std::map<QString, callfixtures::Peer> mPeers;
};

int main(int argc, char **argv) {
	AccessibilityBus bus;
	if (!bus.start()) {
		qCritical("The session bus did not start");
		return 1;
	}
	// As on a desktop whose screen reader runs: Qt's bridge serves the accessibility bus.
	qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
	peertest::Options options;
	options.ownContact = true;
	return peertest::run<ReaderPeers>(
	    argc, argv, "ReaderPeers", options, [](ReaderPeers &peers, const QString &folder) {
		    peers.folder = folder;
		    // ORVIA_TEST_LANGUAGE=fr or de: the views as a screen reader reads them under that language.
		    auto *app = App::getInstance();
		    if (const QString language = qEnvironmentVariable("ORVIA_TEST_LANGUAGE");
		        !language.isEmpty() && !app->installLocaleTranslator(new QTranslator(app), QLocale(language)))
			    return QString("No catalogue for %1").arg(language);
		    if (!peers.reader.start(testpaths::sourcePath("tests/ui/screenreader/screen_reader.py")))
			    return QString("The screen reader did not start listening");
		    qmlRegisterSingletonInstance<ScreenReader>("OrviaTest", 1, 0, "ScreenReader", &peers.reader);
		    return QString();
	    });
}

#include "main.moc"
