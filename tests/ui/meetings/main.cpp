// The meetings page on a running core: alice registered to kamailio, meetings scheduled at the
// test conference server, and two peer cores of our library invited to them, all on the loopback.
#include "QmlTestSetup.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/CallFixtures.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/Kamailio.h"
#include "app/App.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/conference/MeetingBook.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QMutex>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <atomic>
#include <memory>

using namespace accountfixture;

namespace {
// What an invitee's core hears of meetings: each received version, in order.
class MeetingEvents : public vantrope::CoreListener {
public:
	void onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &,
	                              const std::shared_ptr<const vantrope::ConferenceInfo> &info) override {
		QMutexLocker locker(&mMutex);
		mReceived.push_back(info->clone());
	}
	// "subject|state" of each version received.
	QStringList received() {
		QMutexLocker locker(&mMutex);
		QStringList lines;
		for (const auto &info : mReceived)
			lines << QString("%1|%2").arg(QString::fromStdString(info->getSubject())).arg(int(info->getState()));
		return lines;
	}

private:
	QMutex mMutex;
	std::vector<std::shared_ptr<vantrope::ConferenceInfo>> mReceived;
};

struct Invitee {
	callfixtures::Peer peer;
	std::shared_ptr<MeetingEvents> meetings = std::make_shared<MeetingEvents>();
	bool start(const QString &base, const QString &name) {
		if (!peer.start(base, name) || !peer.setDisplayName(name.toStdString())) return false;
		peer.core()->addListener(meetings);
		return true;
	}
};
} // namespace

// What the QML tests ask of the machine (OrviaTest's MeetingPeers).
class MeetingPeers : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString bobUri READ bobUri CONSTANT)
	Q_PROPERTY(QString carolUri READ carolUri CONSTANT)
	Q_PROPERTY(QString aliceUri READ aliceUri CONSTANT)
public:
	QTemporaryDir folder;
	testpeers::Kamailio proxy;
	Focus focus;
	Invitee bob;
	Invitee carol;

	QString bobUri() const { return bob.peer.uri(); }
	QString carolUri() const { return carol.peer.uri(); }
	// With the core's own port: the address invitations come from is then the one they name as
	// organiser (her contact address).
	QString aliceUri() const { return mAlice; }

	QString start() {
		if (!folder.isValid()) return "no sandbox folder";
		if (!focus.start()) return "the conference server did not start";
		if (!QDir().mkpath(folder.path() + "/kamailio")) return "cannot make the proxy's folder";
		if (QString error = proxy.start(folder.path() + "/kamailio"); !error.isEmpty()) return error;
		if (!bob.start(folder.path(), "bob") || !carol.start(folder.path(), "carol")) return "a peer did not start";
		const QString registrar = proxy.uri("udp");
		const QString factory = focus.factory();
		mAlice = QString("sip:alice@127.0.0.1:%1").arg(fromSipThread([]() {
			return core()->getConfig()->getInt("sip", "sip_udp_port", 0);
		}));
		const QString identity = mAlice;
		const bool added = fromSipThread([registrar, factory, identity]() {
			const auto library = vantrope::Factory::get();
			core()->addAuthInfo(library->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(library->createAddress(identity.toStdString()));
			params->setServerAddress(library->createAddress(registrar.toStdString()));
			params->setAudioVideoConferenceFactoryAddress(library->createAddress(factory.toStdString()));
			params->enableRegister(true);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return false;
			core()->setDefaultAccount(account);
			return true;
		});
		if (!added) return "alice could not be added";
		const bool registered = QTest::qWaitFor(
		    []() {
			    return fromSipThread([]() {
				    auto account = core()->getDefaultAccount();
				    return account && account->getState() == vantrope::RegistrationState::Ok;
			    });
		    },
		    10000);
		return registered ? QString() : "alice did not register";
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
	Q_INVOKABLE void clearContacts() {
		inSipThread([]() {
			for (const auto &list : core()->getFriendsLists())
				for (const auto &contact : list->getFriends())
					list->removeFriend(contact);
		});
	}

	// A meeting as the store keeps one received or made earlier, announced as a received one
	// so that the lists take it in: `start` in local time, `organizer` "me" for alice.
	Q_INVOKABLE void storeMeeting(const QString &subject, const QDateTime &start, int minutes, const QString &organizer,
	                              const QStringList &participants, bool cancelled = false,
	                              const QString &description = {}) {
		const QString key = QString("sip:meeting-ui-%1@127.0.0.1").arg(++mStored);
		const QString me = aliceUri();
		const QString organizerUri = organizer == "me" ? aliceContact() : organizer;
		inSipThread([=]() {
			const auto factory = vantrope::Factory::get();
			vantrope::ConferenceInfo info;
			info.setUri(factory->createAddress(key.toStdString()));
			info.setOrganizer(factory->createAddress(organizerUri.toStdString()));
			std::list<std::shared_ptr<const vantrope::Address>> addresses;
			for (const auto &participant : participants)
				addresses.push_back(factory->createAddress(participant.toStdString()));
			// Listed for alice as an invitee is: by her address.
			addresses.push_back(factory->createAddress(me.toStdString()));
			info.setParticipants(addresses);
			info.setSubject(subject.toStdString());
			info.setDescription(description.toStdString());
			info.setDateTime(start.toSecsSinceEpoch());
			info.setDuration(unsigned(minutes));
			if (cancelled) info.setState(vantrope::ConferenceInfo::State::Cancelled);
			const auto live = core()->meetings().keep(info);
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), live);
		});
	}
	// Every meeting gone from the store, the lists told.
	Q_INVOKABLE void clearMeetings() {
		inSipThread([]() {
			for (const auto &info : core()->getConferenceInformationList())
				core()->deleteConferenceInformation(info);
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), nullptr);
		});
	}
	// Where alice's meetings come from: her contact address, bare, as the program organises them.
	Q_INVOKABLE QString aliceContact() const {
		return fromSipThread([]() {
			auto contact = core()->getDefaultAccount()->getContactAddress()->clone();
			contact->clean();
			return QString::fromStdString(contact->asStringUriOnly());
		});
	}
	Q_INVOKABLE int storedMeetings() const {
		return fromSipThread([]() { return int(core()->getConferenceInformationList().size()); });
	}
	// "subject|state" of each meeting version an invitee received (state 2: cancelled).
	Q_INVOKABLE QStringList receivedBy(const QString &name) {
		return (name == "bob" ? bob : carol).meetings->received();
	}
	// The remote addresses of the application's calls, and their end.
	Q_INVOKABLE QStringList calls() const {
		return fromSipThread([]() {
			QStringList remotes;
			for (const auto &call : core()->getCalls())
				remotes << QString::fromStdString(call->getRemoteAddress()->asStringUriOnly());
			return remotes;
		});
	}
	Q_INVOKABLE void endCalls() {
		inSipThread([]() { core()->terminateAllCalls(); });
	}
	// The files the desktop was asked to open, in place of the desktop's own handlers.
	Q_INVOKABLE QStringList opened() {
		QMutexLocker locker(&mMutex);
		return mOpened;
	}
	Q_INVOKABLE QString readFile(const QString &path) const {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
	}
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString shots = qEnvironmentVariable("ORVIA_SHOTS_DIR", QDir::currentPath());
		QDir().mkpath(shots);
		return QDir(shots).filePath(name);
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	Q_INVOKABLE QQuickWindow *callsWindow() const { return App::getInstance()->getCallsWindow(); }
	Q_INVOKABLE void closeCallsWindow() const {
		if (auto window = App::getInstance()->getCallsWindow()) window->close();
	}

public slots:
	// Called in the thread that opens: the SIP thread for an export.
	void open(const QUrl &url) {
		QMutexLocker locker(&mMutex);
		mOpened << url.toLocalFile();
	}

private:
	QString mAlice;
	std::atomic<int> mStored{0};
	QMutex mMutex;
	QStringList mOpened;
};

int main(int argc, char **argv) {
	int appArgc = 1;
	App app(appArgc, argv);
	auto peers = std::make_unique<MeetingPeers>();
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	            "[storage]\nuri=%2/data.db\n[ui]\ndisable_meetings_feature=0\n%3")
	        .arg(testpeers::freePort())
	        .arg(peers->folder.path(), callfixtures::kNullDevices)
	        .toUtf8();
	QmlTestEnvironment environment;
	if (!environment.start(configuration)) {
		qCritical("The SIP core did not start");
		return 1;
	}
	App::getInstance()->setCoreStarted(true);
	if (const QString error = peers->start(); !error.isEmpty()) {
		qCritical().noquote() << error;
		return 1;
	}
	QDesktopServices::setUrlHandler("file", peers.get(), "open");
	qmlRegisterSingletonInstance<MeetingPeers>("OrviaTest", 1, 0, "MeetingPeers", peers.get());
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", nullptr, &setup);
	QDesktopServices::unsetUrlHandler("file");
	App::getInstance()->setMainWindow(nullptr);
	peers->endCalls();
	return WarningGuard::finish(result);
}

#include "main.moc"
