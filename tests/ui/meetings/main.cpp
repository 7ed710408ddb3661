// The meetings page on a running core: alice registered to kamailio, meetings scheduled at the
// test conference server, and two peer cores of our library invited to them, all on the loopback.
#include "../CallsWindowStandIn.h"
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../meetings/MeetingInvitee.h"
#include "../../vantrope/CallFixtures.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/Kamailio.h"
#include "../../vantrope/VideoTiles.h"
#include "app/App.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Config.h"
#include "vantrope/EventLog.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/media/TestPattern.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QMutex>
#include <QQuickWindow>
#include <atomic>
#include <memory>

using namespace accountfixture;

// What the QML tests ask of the machine (OrviaTest's MeetingPeers).
class MeetingPeers : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString bobUri READ bobUri CONSTANT)
	Q_PROPERTY(QString carolUri READ carolUri CONSTANT)
	Q_PROPERTY(QString aliceUri READ aliceUri CONSTANT)
public:
	QString folder;
	testpeers::Kamailio proxy;
	Focus focus;
	Invitee bob;
	Invitee carol;

	QString bobUri() const { return bob.peer.uri(); }
	QString carolUri() const { return carol.peer.uri(); }
	QString aliceUri() const { return mAlice; }

	QString start() {
		if (!focus.start()) return "the conference server did not start";
		if (!QDir().mkpath(folder + "/kamailio")) return "cannot make the proxy's folder";
		if (QString error = proxy.start(folder + "/kamailio"); !error.isEmpty()) return error;
		// Both film, each its own pattern.
		if (!bob.start(folder, "bob", callfixtures::videoOf(2)) ||
		    !carol.start(folder, "carol", callfixtures::videoOf(3)))
			return "a peer did not start";
		const QString registrar = proxy.uri("udp");
		const QString factory = focus.factory();
		// Her identity, which differs from the contact she registers in its port: invitees accept a
		// meeting from its organizer, whom they see in the invitation's From.
		mAlice = QString("sip:alice@127.0.0.1");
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
		return aliceRegistered() ? QString() : "alice did not register";
	}
	bool aliceRegistered() const {
		return QTest::qWaitFor(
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
		const QString organizerUri = organizer == "me" ? mAlice : organizer;
		inSipThread([=]() {
			const auto factory = vantrope::Factory::get();
			vantrope::ConferenceInfo info;
			info.setUri(factory->createAddress(key.toStdString()));
			info.setOrganizer(factory->createAddress(organizerUri.toStdString()));
			std::list<std::shared_ptr<const vantrope::Address>> addresses;
			for (const auto &participant : participants)
				addresses.push_back(factory->createAddress(participant.toStdString()));
			// Another's meeting is listed for alice as an invitee: by her address.
			if (organizer != "me") addresses.push_back(factory->createAddress(me.toStdString()));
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
	// `count` meetings of alice's, an hour apart from `start` (local time) on, the lists told once.
	Q_INVOKABLE void storeMeetings(int count, const QDateTime &start) {
		const QString me = aliceUri();
		const int first = mStored.fetch_add(count) + 1;
		inSipThread([=]() {
			const auto factory = vantrope::Factory::get();
			for (int i = 0; i < count; ++i) {
				vantrope::ConferenceInfo info;
				info.setUri(
				    factory->createAddress(QString("sip:meeting-ui-%1@127.0.0.1").arg(first + i).toStdString()));
				info.setOrganizer(factory->createAddress(me.toStdString()));
				info.setSubject(QString("Meeting %1").arg(i).toStdString());
				info.setDateTime(start.addSecs(3600 * i).toSecsSinceEpoch());
				info.setDuration(30);
				core()->meetings().keep(info);
			}
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), nullptr);
		});
	}
	// The lists told, the store unchanged: they rebuild.
	Q_INVOKABLE void announceMeetings() {
		inSipThread([]() { emit CoreModel::getInstance()->conferenceInfoReceived(core(), nullptr); });
	}
	// Every meeting gone from the store, the lists told.
	Q_INVOKABLE void clearMeetings() {
		inSipThread([]() {
			for (const auto &info : core()->getConferenceInformationList())
				core()->deleteConferenceInformation(info);
			emit CoreModel::getInstance()->conferenceInfoReceived(core(), nullptr);
		});
	}
	Q_INVOKABLE int storedMeetings() const {
		return fromSipThread([]() { return int(core()->getConferenceInformationList().size()); });
	}
	// "subject|state" of each meeting version an invitee received (state 2: cancelled).
	Q_INVOKABLE QStringList receivedBy(const QString &name) {
		QStringList lines;
		for (const auto &info : (name == "bob" ? bob : carol).meetings->received())
			lines << QString("%1|%2").arg(QString::fromStdString(info->getSubject())).arg(int(info->getState()));
		return lines;
	}
	// The remote address of every call the application has placed or taken since the start.
	Q_INVOKABLE QStringList calls() {
		QMutexLocker locker(&mMutex);
		return mCalls;
	}
	// Whether a call of the application to `address` has its media running.
	Q_INVOKABLE bool callRuns(const QString &address) const {
		return fromSipThread([address]() {
			for (const auto &call : core()->getCalls())
				if (QString::fromStdString(call->getRemoteAddress()->asStringUriOnly()) == address &&
				    call->getState() == vantrope::Call::State::StreamsRunning)
					return true;
			return false;
		});
	}
	Q_INVOKABLE int liveCalls() const {
		return fromSipThread([]() { return int(core()->getCalls().size()); });
	}
	void recordCalls() {
		inSipThread([this]() {
			mSipContext = new QObject();
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::callCreated, mSipContext,
			                 [this](const std::shared_ptr<vantrope::Call> &call) {
				                 QMutexLocker locker(&mMutex);
				                 mCalls << QString::fromStdString(call->getRemoteAddress()->asStringUriOnly());
			                 });
		});
	}
	void stopRecording() {
		inSipThread([this]() { delete mSipContext; });
	}
	// Bob or Carol calls the meeting at `address` from their own core, filming, or hangs up.
	Q_INVOKABLE bool join(const QString &name, const QString &address) {
		const auto &peer = (name == "bob" ? bob : carol).peer;
		return peer.core()->inviteAddressWithParams(vantrope::Factory::get()->createAddress(address.toStdString()),
		                                            callfixtures::withVideo(peer)) != nullptr;
	}
	Q_INVOKABLE void leave(const QString &name) { (name == "bob" ? bob : carol).peer.core()->terminateAllCalls(); }
	// Bob or Carol writes into the conversation of the meeting at `address`; false while they have none.
	Q_INVOKABLE bool writeInMeeting(const QString &name, const QString &address, const QString &text) {
		const auto room = meetingRoomOf(name, address);
		if (!room) return false;
		room->createMessageFromUtf8(text.toStdString())->send();
		return true;
	}
	// What they read there, oldest first.
	Q_INVOKABLE QStringList readInMeeting(const QString &name, const QString &address) {
		QStringList texts;
		if (const auto room = meetingRoomOf(name, address))
			for (const auto &event : room->getHistory())
				if (const auto message = event->getChatMessage())
					texts << QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// The test pattern whose latest picture a device's tile holds (bob's 2, carol's 3), read from the
	// renderer the tile's video item gave the device; -1 for none.
	Q_INVOKABLE int patternOf(QObject *device) const {
		auto *gui = qobject_cast<ParticipantDeviceGui *>(device);
		return patternDrawnBy(gui && gui->getCore() ? gui->getCore()->getModel() : nullptr);
	}
	// The same for the renderer a call's tile gave the call (the speaker's pictures in a meeting).
	Q_INVOKABLE int patternOfCall(QObject *call) const {
		auto *gui = qobject_cast<CallGui *>(call);
		return patternDrawnBy(gui && gui->getCore() ? gui->getCore()->getModel() : nullptr);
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
	// Where the pictures of the page go: the folder ORVIA_SHOTS_DIR names; none when it is unset.
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString shots = qEnvironmentVariable("ORVIA_SHOTS_DIR");
		if (shots.isEmpty()) return {};
		QDir().mkpath(shots);
		return QDir(shots).filePath(name);
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	Q_INVOKABLE QQuickWindow *callsWindow() const { return App::getInstance()->getCallsWindow(); }
	Q_INVOKABLE void closeCallsWindow() const {
		if (auto window = App::getInstance()->getCallsWindow()) window->close();
	}
	// A calls window of the test's, which the program then uses as its own; null: the program's.
	Q_INVOKABLE void useAsCallsWindow(QQuickWindow *window) { mCallsStandIn.use(window); }

public slots:
	// Called in the thread that opens: the SIP thread for an export.
	void open(const QUrl &url) {
		QMutexLocker locker(&mMutex);
		mOpened << url.toLocalFile();
	}

private:
	std::shared_ptr<vantrope::ChatRoom> meetingRoomOf(const QString &name, const QString &address) const {
		const auto &peer = (name == "bob" ? bob : carol).peer;
		return peer.core()->meetings().conversation(vantrope::Factory::get()->createAddress(address.toStdString()),
		                                            nullptr);
	}

	// The pattern in the renderer a model's library object was given: -1 for none.
	template <class Model> static int patternDrawnBy(const std::shared_ptr<Model> &model) {
		if (!model) return -1;
		const auto output = fromSipThread([model]() {
			return vantrope::internal::VideoRenderer::outputOf(model->getMonitor()->getNativeVideoWindowId());
		});
		const auto stamp = output ? vantrope::media::TestPattern::read(output->frame()) : std::nullopt;
		return stamp ? int(stamp->number >> 24) : -1;
	}

	CallsWindowStandIn mCallsStandIn;
	// The call recorder's connection context, made and dropped in the SIP thread.
	QObject *mSipContext = nullptr;
	QStringList mCalls;
	QString mAlice;
	std::atomic<int> mStored{0};
	QMutex mMutex;
	QStringList mOpened;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.configuration = "[ui]\ndisable_meetings_feature=0\n";
	options.coreStarted = true;
	return peertest::run<MeetingPeers>(
	    argc, argv, "MeetingPeers", options,
	    [](MeetingPeers &peers, const QString &folder) {
		    peers.folder = folder;
		    if (QString error = peers.start(); !error.isEmpty()) return error;
		    peers.recordCalls();
		    // The calls window follows the program's calls, as it does once the program runs.
		    App::getInstance()->setCallList(CallList::create());
		    QDesktopServices::setUrlHandler("file", &peers, "open");
		    return QString();
	    },
	    [](MeetingPeers &peers) {
		    QDesktopServices::unsetUrlHandler("file");
		    peers.endCalls();
		    App::getInstance()->setCallList(nullptr);
		    peers.stopRecording();
	    });
}

#include "main.moc"
