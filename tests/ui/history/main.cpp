// The calls page against the running core signed in to kamailio on the
// loopback as alice, with bob on a peer core registered there: bob calls and
// is called from the page, and the store holds the logs the history reads.
// Alice meets at the test conference server, which gives her meetings their
// conversations.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/Kamailio.h"
#include "core/account/AccountCore.h"
#include "model/tool/ToolModel.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/conference/MeetingBook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

// What the QML tests ask of the machine (OrviaTest's HistoryPeer).
class HistoryPeer : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer; // the harness's own, unused here
	callfixtures::Peer bob;
	testpeers::Kamailio proxy;
	Focus focus;
	QSharedPointer<CallList> list;
	QSharedPointer<AccountCore> alice;

	bool startPeers(const QString &folder) {
		if (!proxy.start(folder + "/kamailio").isEmpty()) return false;
		if (!focus.start()) return false;
		return proxy.startRegistered(bob, folder, "bob");
	}

	// Alice's account, registered to the proxy and the default one: the page places its calls through it.
	Q_INVOKABLE bool signIn() {
		if (alice) return true;
		const QString registrar = proxy.uri("udp");
		const QString meetings = focus.factory();
		alice = accountfixture::fromSipThread([registrar, meetings]() {
			using accountfixture::core;
			const auto factory = vantrope::Factory::get();
			core()->addAuthInfo(factory->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress("sip:alice@127.0.0.1"));
			params->setServerAddress(factory->createAddress(registrar.toStdString()));
			params->setRoutesAddresses({factory->createAddress(registrar.toStdString())});
			params->setAudioVideoConferenceFactoryAddress(factory->createAddress(meetings.toStdString()));
			params->enableRegister(true);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return QSharedPointer<AccountCore>();
			core()->setDefaultAccount(account);
			return AccountCore::create(account);
		});
		return alice &&
		       QTest::qWaitFor(
		           [this]() { return alice->getRegistrationState() == VantropeEnums::RegistrationState::Ok; }, 10000);
	}
	Q_INVOKABLE QString peerAddress() const { return "sip:bob@127.0.0.1"; }

	// Alice calls a meeting she scheduled at the conference server, which brings her into its
	// conversation there as she joins, and hangs up: the meeting's address once the call's log is
	// stored; empty when a step did not come.
	Q_INVOKABLE QString callMeeting(const QString &subject) {
		using accountfixture::core;
		using accountfixture::fromSipThread;
		using accountfixture::inSipThread;
		const QString meeting = schedule(subject);
		if (meeting.isEmpty()) return {};
		const int before = logCount();
		inSipThread(
		    [meeting]() { core()->inviteAddress(vantrope::Factory::get()->createAddress(meeting.toStdString())); });
		const bool inside = QTest::qWaitFor(
		    [meeting]() {
			    return fromSipThread([meeting]() {
				    const auto identity = core()->getDefaultAccount()->getParams()->getIdentityAddress();
				    return core()->meetings().conversation(
				               vantrope::Factory::get()->createAddress(meeting.toStdString()), identity) != nullptr;
			    });
		    },
		    10000);
		hangUp();
		return inside && QTest::qWaitFor([&]() { return logCount() == before + 1; }, 10000) ? meeting : QString();
	}

	// A call from bob that rings here, then ends: hung up by bob (missed) or declined here.
	Q_INVOKABLE bool ringAndEnd(bool declineHere) {
		const int before = logCount();
		bob.core()->inviteAddress(vantrope::Factory::get()->createAddress("sip:alice@127.0.0.1"));
		using State = VantropeEnums::CallState;
		if (!QTest::qWaitFor(
		        [&]() { return list->rowCount() == 1 && list->getCallAt(0)->getState() == State::IncomingReceived; },
		        10000))
			return false;
		if (declineHere)
			emit list->getCallAt(0)->lDecline();
		else
			bob.core()->terminateAllCalls();
		return QTest::qWaitFor([&]() { return logCount() == before + 1 && list->rowCount() == 0; }, 10000);
	}
	// Bob answers the call that reaches him next; the application's latest call then runs.
	Q_INVOKABLE bool answerNext() {
		std::shared_ptr<vantrope::Call> call;
		if (!QTest::qWaitFor(
		        [&]() {
			        for (const auto &each : bob.core()->getCalls())
				        if (each->getState() == vantrope::Call::State::IncomingReceived) call = each;
			        return call != nullptr;
		        },
		        10000))
			return false;
		call->accept();
		return QTest::qWaitFor(
		    [&]() {
			    return list->rowCount() > 0 &&
			           list->getCallAt(list->rowCount() - 1)->getState() == VantropeEnums::CallState::StreamsRunning;
		    },
		    10000);
	}
	Q_INVOKABLE int callCount() const { return list->rowCount(); }
	// The remote address of the application's latest call; empty when there is none.
	Q_INVOKABLE QString placedTo() const {
		return list->rowCount() > 0 ? list->getCallAt(list->rowCount() - 1)->getRemoteAddress() : QString();
	}
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (bob.driver) bob.core()->terminateAllCalls();
		if (!QTest::qWaitFor([&]() { return list->rowCount() == 0 && (!bob.driver || bob.core()->getCallsNb() == 0); },
		                     10000))
			qWarning("The calls did not end");
		App::getInstance()->closeCallsWindow();
	}
	int logCount() const {
		return accountfixture::fromSipThread([]() { return int(accountfixture::core()->getCallLogs().size()); });
	}
	Q_INVOKABLE QStringList logIds() const {
		return accountfixture::fromSipThread([]() {
			QStringList ids;
			for (const auto &log : accountfixture::core()->getCallLogs())
				ids << QString::fromStdString(log->getCallId()) + "/" + QString::number(int(log->getStatus()));
			return ids;
		});
	}
	// A contact of the local list, stored as the program stores one.
	Q_INVOKABLE void addContact(const QString &name, const QString &address) {
		accountfixture::inSipThread([name, address]() {
			auto contact = accountfixture::core()->createFriend();
			contact->setName(name.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private:
	// A meeting alice schedules at the conference server: its address once the server made it.
	QString schedule(const QString &subject) {
		using accountfixture::core;
		using accountfixture::fromSipThread;
		using accountfixture::inSipThread;
		using State = vantrope::ConferenceScheduler::State;
		// Made, read and let go in the SIP thread.
		auto scheduler = std::make_shared<std::shared_ptr<vantrope::ConferenceScheduler>>();
		inSipThread([scheduler, subject]() {
			*scheduler = core()->createConferenceScheduler(core()->getDefaultAccount());
			auto info = std::make_shared<vantrope::ConferenceInfo>();
			info->setSubject(subject.toStdString());
			info->setDateTime(time(nullptr));
			info->setDuration(30);
			(*scheduler)->setInfo(info);
		});
		QString meeting;
		State state = State::Idle;
		const bool settled = QTest::qWaitFor(
		    [&]() {
			    std::tie(state, meeting) = fromSipThread([scheduler]() {
				    const auto info = (*scheduler)->getInfo();
				    return std::make_pair(
				        (*scheduler)->getState(),
				        info && info->getUri() ? QString::fromStdString(info->getUri()->asStringUriOnly()) : QString());
			    });
			    return state == State::Ready || state == State::Error;
		    },
		    10000);
		inSipThread([scheduler]() { scheduler->reset(); });
		return settled && state == State::Ready ? meeting : QString();
	}
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return calltest::run<HistoryPeer>(
	    argc, argv, "HistoryPeer",
	    [](HistoryPeer &holder, const QString &folder) {
		    if (!holder.startPeers(folder)) qCritical("kamailio or bob did not start");
	    },
	    options);
}

#include "main.moc"
