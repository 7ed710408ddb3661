// The views as a screen reader reaches them on a private accessibility bus: what it hears
// announced, which texts it can read and what it can press; conversations come from peer cores.
#include "../../chat-message/ChatMessageFixture.h"
#include "../../common/TestPaths.h"
#include "../../vantrope/Kamailio.h"
#include "../CallTestMain.h"
#include "AccessibilityBus.h"
#include "ScreenReader.h"

#include "app/App.h"
#include "core/call/CallList.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/conference/MeetingBook.h"

#include <QDateTime>

#include <QTranslator>
#include <map>

using namespace chatmessagefixture;

// The screen reader and the peers who write to the application (OrviaTest's ReaderPeers).
class ReaderPeers : public QObject {
	Q_OBJECT
public:
	QString folder;
	ScreenReader reader;
	testpeers::Kamailio proxy;

	// The conversation with the peer `name` (started when new), once the application has the
	// message `text` the peer wrote; null when it did not come.
	Q_INVOKABLE ChatGui *conversationFrom(const QString &name, const QString &text) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return nullptr;
		if (!receiveFromPeer(peer, text)) return nullptr;
		return peertest::handle<ChatGui>(fromSipThread([&peer]() { return ChatCore::create(roomWith(peer)); }));
	}
	// The application writes `text` to the peer `name` (started when new) from the default
	// account: false when the conversation does not hold it.
	Q_INVOKABLE bool writeTo(const QString &name, const QString &text) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return false;
		return sendFromApp(peer, text) != nullptr;
	}
	// dora registered to kamailio on the loopback, the default account, with a conference server's
	// factory, so that the program offers and lists meetings, and her presence published, so that
	// her status can be chosen; false when she did not register.
	Q_INVOKABLE bool signIn(const QString &factory) {
		if (proxy.port == 0 && !proxy.start(folder + "/kamailio").isEmpty()) return false;
		const bool added = fromSipThread([this, factory]() {
			auto account = proxy.registerUser(core(), "dora", "udp");
			if (!account) return false;
			auto params = account->getParams()->clone();
			params->setAudioVideoConferenceFactoryAddress(
			    vantrope::Factory::get()->createAddress(factory.toStdString()));
			params->enablePublish(true);
			account->setParams(params);
			return true;
		});
		return added && QTest::qWaitFor(
		                    []() {
			                    return fromSipThread([]() {
				                    auto account = core()->getDefaultAccount();
				                    return account && account->getState() == vantrope::RegistrationState::Ok;
			                    });
		                    },
		                    10000);
	}
	// A contact of the local list, as the program stores one.
	Q_INVOKABLE void addContact(const QString &name, const QString &address) {
		inSipThread([name, address]() {
			auto contact = core()->createFriend();
			contact->setName(name.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	// A meeting of the default account's, from `start` on for half an hour, the lists told.
	Q_INVOKABLE void storeMeeting(const QString &subject, const QDateTime &start, const QString &organizer,
	                              const QStringList &participants) {
		inSipThread([=]() {
			const auto factory = vantrope::Factory::get();
			vantrope::ConferenceInfo info;
			info.setUri(factory->createAddress("sip:reader-meeting@127.0.0.1"));
			info.setOrganizer(factory->createAddress(organizer.toStdString()));
			std::list<std::shared_ptr<const vantrope::Address>> addresses;
			for (const auto &participant : participants)
				addresses.push_back(factory->createAddress(participant.toStdString()));
			info.setParticipants(addresses);
			info.setSubject(subject.toStdString());
			info.setDateTime(start.toSecsSinceEpoch());
			info.setDuration(30);
			const auto live = core()->meetings().keep(info);
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), live);
		});
	}

	// A call from the peer `name` (started when new), answered here and running, as a handle for
	// the views; null when it did not get there.
	Q_INVOKABLE QObject *callFrom(const QString &name) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return nullptr;
		if (!mCalls) {
			mCalls = CallList::create();
			App::getInstance()->setCallList(mCalls);
		}
		return calltest::answerRunning(*mCalls, [&peer]() {
			peer.core()->inviteAddress(vantrope::Factory::get()->createAddress(calltest::ownAddress().toStdString()));
		});
	}
	Q_INVOKABLE bool useDefaultAccount() { return calltest::useDefaultAccount(); }
	// Every call ended, on both sides; false when one is still there after ten seconds.
	Q_INVOKABLE bool hangUp() {
		inSipThread([]() { core()->terminateAllCalls(); });
		for (auto &[name, peer] : mPeers)
			if (peer.driver) peer.core()->terminateAllCalls();
		return QTest::qWaitFor(
		    [this]() {
			    for (auto &[name, peer] : mPeers)
				    if (peer.driver && peer.core()->getCallsNb() != 0) return false;
			    return !mCalls || mCalls->rowCount() == 0;
		    },
		    10000);
	}
	void release() {
		hangUp();
		if (mCalls) App::getInstance()->setCallList(nullptr);
	}

private:
	std::map<QString, callfixtures::Peer> mPeers;
	QSharedPointer<CallList> mCalls;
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
	// Meetings are offered where the default account names a conference server; two cameras to
	// choose between.
	options.configuration = "[ui]\ndisable_meetings_feature=0\n[video]\ntest_second_pattern=1\n";
	return peertest::run<ReaderPeers>(
	    argc, argv, "ReaderPeers", options,
	    [](ReaderPeers &peers, const QString &folder) {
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
	    },
	    [](ReaderPeers &peers) { peers.release(); });
}

#include "main.moc"
