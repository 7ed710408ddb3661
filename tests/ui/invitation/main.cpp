// The invitation card on real invitations: a peer core of our library schedules a meeting at the
// tests' conference server with the application as invitee, then changes and cancels it; each
// version reaches the application as a chat message with its calendar, all on the loopback.
#include "../PeerTestMain.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/TestPeers.h"
#include "app/App.h"
#include "core/chat/ChatMessageGui.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/timezone/TimeZoneModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Content.h"

#include <QDesktopServices>
#include <QMutex>
#include <QQuickWindow>
#include <QRegularExpression>

using namespace chatmessagefixture;

namespace {
class SchedulerEvents : public vantrope::ConferenceSchedulerListener {
public:
	std::vector<vantrope::ConferenceScheduler::State> states;
	int sent = 0;
	void onStateChanged(const std::shared_ptr<vantrope::ConferenceScheduler> &,
	                    vantrope::ConferenceScheduler::State state) override {
		states.push_back(state);
	}
	void onInvitationsSent(const std::shared_ptr<vantrope::ConferenceScheduler> &,
	                       const std::list<std::shared_ptr<vantrope::Address>> &) override {
		++sent;
	}
};

// SIP thread: how many messages with a calendar the application holds from the peer.
int invitationsFrom(const callfixtures::Peer &peer, std::shared_ptr<vantrope::ChatMessage> *last = nullptr) {
	int count = 0;
	for (const auto &event : roomWith(peer)->getHistory()) {
		const auto message = event->getChatMessage();
		if (!message || message->isOutgoing()) continue;
		for (const auto &content : message->getContents())
			if (content->isIcalendar()) {
				++count;
				if (last) *last = message;
				break;
			}
	}
	return count;
}
} // namespace

// What the QML tests ask of the peer (OrviaTest's Invitations).
class Invitations : public QObject {
	Q_OBJECT
public:
	Focus focus;
	testpeers::Sipp registrar;
	callfixtures::Peer ann;
	std::shared_ptr<vantrope::Account> account;
	std::shared_ptr<vantrope::ConferenceScheduler> scheduler;
	std::shared_ptr<SchedulerEvents> events = std::make_shared<SchedulerEvents>();

	QString start(const QString &folder) {
		if (!focus.start()) return "the conference server did not start";
		if (!ann.start(folder, "ann")) return "the peer did not start";
		// The application's own account, registered: calls from a description's links need one.
		if (!registrar.start("registrar_ok.xml", "u1", folder)) return "the registrar did not start";
		const quint16 port = registrar.port;
		const auto own = fromSipThread([port]() {
			auto made = addAccount({ownAddress(), true, false, QString("sip:127.0.0.1:%1").arg(port)});
			if (made) core()->setDefaultAccount(made);
			return made;
		});
		const auto registered = [own]() {
			return fromSipThread([own]() { return own->getState() == vantrope::RegistrationState::Ok; });
		};
		if (!own || !QTest::qWaitFor(registered, 10000)) return "the application's account did not register";
		auto params = ann.core()->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(ann.uri().toStdString()));
		params->setAudioVideoConferenceFactoryAddress(
		    vantrope::Factory::get()->createAddress(focus.factory().toStdString()));
		params->enableRegister(false);
		account = ann.core()->createAccount(params);
		if (ann.core()->addAccount(account) != 0) return "the peer's account was refused";
		ann.core()->setDefaultAccount(account);
		return {};
	}

	Q_INVOKABLE QString annUri() const { return ann.uri(); }

	// Ann schedules a meeting with the application and a second invitee, and sends the
	// invitation: the application's message, once it came.
	Q_INVOKABLE ChatMessageGui *invite(const QString &subject, const QString &description, const QDateTime &start,
	                                   int minutes) {
		scheduler = ann.core()->createConferenceScheduler(account);
		scheduler->addListener(events);
		auto info = std::make_shared<vantrope::ConferenceInfo>();
		info->setSubject(subject.toStdString());
		info->setDescription(description.toStdString());
		info->setDateTime(start.toSecsSinceEpoch());
		info->setDuration(unsigned(minutes));
		const auto factory = vantrope::Factory::get();
		info->setParticipants(
		    {factory->createAddress(ownAddress().toStdString()), factory->createAddress("sip:bob@127.0.0.1:9")});
		scheduler->setInfo(info);
		return sent();
	}
	// The same meeting, its subject and start changed.
	Q_INVOKABLE ChatMessageGui *update(const QString &subject, const QDateTime &start) {
		if (!scheduler || !scheduler->getInfo()) return nullptr;
		auto changed = scheduler->getInfo()->clone();
		changed->setSubject(subject.toStdString());
		changed->setDateTime(start.toSecsSinceEpoch());
		scheduler->setInfo(changed);
		return sent();
	}
	Q_INVOKABLE ChatMessageGui *cancel() {
		if (!scheduler || !scheduler->getInfo()) return nullptr;
		scheduler->cancelConference(scheduler->getInfo()->clone());
		return sent();
	}

	// The meeting shown as if the computer's zone were `secondsEastOfUtc` from UTC.
	Q_INVOKABLE void setZone(ConferenceInfoGui *meeting, int secondsEastOfUtc) {
		if (!meeting || !meeting->getCore()) return;
		auto zone = new TimeZoneModel(QTimeZone(secondsEastOfUtc), meeting->getCore());
		meeting->getCore()->setTimeZoneModel(zone);
	}
	// Calls the peer was asked for.
	Q_INVOKABLE int callsToAnn() const { return ann.core()->getCallsNb(); }
	Q_INVOKABLE void hangUp() {
		ann.core()->terminateAllCalls();
		inSipThread([]() { core()->terminateAllCalls(); });
	}
	// What the desktop was asked to open, in place of its own handlers.
	Q_INVOKABLE QStringList opened() {
		QMutexLocker locker(&mMutex);
		return mOpened;
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	Q_INVOKABLE QQuickWindow *callsWindow() const { return App::getInstance()->getCallsWindow(); }
	// The program's calls window cannot be made on this test's engine, and says so: the test fails
	// when it does not.
	Q_INVOKABLE void expectNoCallsWindow() {
		QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Calls window could not be created"));
	}
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_INVITATION_SHOTS");
		return folder.isEmpty() ? QString() : folder + "/" + name + ".png";
	}

public slots:
	void open(const QUrl &url) {
		QMutexLocker locker(&mMutex);
		mOpened << (url.isLocalFile() ? url.toLocalFile() : url.toString());
	}

private:
	QMutex mMutex;
	QStringList mOpened;

	// Waits for the scheduler to settle and send, then for the application's new message.
	ChatMessageGui *sent() {
		using State = vantrope::ConferenceScheduler::State;
		const size_t before = events->states.size();
		const bool ready = QTest::qWaitFor(
		    [&]() {
			    for (size_t i = before; i < events->states.size(); ++i)
				    if (events->states[i] == State::Ready || events->states[i] == State::Error) return true;
			    return false;
		    },
		    10000);
		if (!ready || events->states.back() != State::Ready) return nullptr;
		const int had = fromSipThread([this]() { return invitationsFrom(ann); });
		auto params = ann.core()->createConferenceParams(nullptr);
		params->enableChat(true);
		scheduler->sendInvitations(params);
		std::shared_ptr<vantrope::ChatMessage> message;
		if (!QTest::qWaitFor([&]() { return fromSipThread([&]() { return invitationsFrom(ann, &message) > had; }); },
		                     10000))
			return nullptr;
		return peertest::handle<ChatMessageGui>(messageCore(message));
	}
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.ownContact = true;
	options.coreStarted = true;
	return peertest::run<Invitations>(
	    argc, argv, "Invitations", options,
	    [](Invitations &peers, const QString &folder) {
		    const QString error = peers.start(folder);
		    if (error.isEmpty())
			    for (const char *scheme : {"file", "https"})
				    QDesktopServices::setUrlHandler(scheme, &peers, "open");
		    return error;
	    },
	    [](Invitations &peers) {
		    for (const char *scheme : {"file", "https"})
			    QDesktopServices::unsetUrlHandler(scheme);
		    peers.hangUp();
	    });
}

#include "main.moc"
