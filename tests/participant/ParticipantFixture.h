#pragma once

// A conference on this machine: two peer cores of our library call the application, which
// answers and merges the calls. The lists under test follow the calls' conference objects.

#include "../account/AccountTests.h"
#include "../call/CallFixture.h"
#include "../vantrope/TestPeers.h"

#include "vantrope/Call.h"
#include "vantrope/Conference.h"

#include <QTemporaryDir>

namespace participantfixture {

using namespace callfixture;

// SIP thread: the library's conference of the application's first call.
inline std::shared_ptr<vantrope::Conference> libraryConference() {
	const auto calls = core()->getCalls();
	return calls.empty() ? nullptr : calls.front()->getConference();
}

// Role 0 holds a handle of type Gui; the model tester reads it as text.
template <class Gui> void readRowsAsText() {
	if (QMetaType::hasRegisteredConverterFunction<Gui *, QString>()) return;
	QMetaType::registerConverter<Gui *, QString>(
	    [](Gui *gui) { return gui ? QString::fromLatin1(gui->metaObject()->className()) : QString(); });
}

class Conference {
public:
	// The local account registers, so that its contact address tells the local user's device.
	bool start(const QString &folder) {
		if (!mAnn.start(folder, "ann") || !mBob.start(folder, "bob") || !mCal.start(folder, "cal")) return false;
		if (!mRegistrar.start("registrar_ok.xml", "u1", folder)) return false;
		const quint16 port = mRegistrar.port;
		mAccount = fromSipThread([port]() {
			auto account = addAccount({ownAddress("me"), true, false, QString("sip:127.0.0.1:%1").arg(port)});
			if (account) core()->setDefaultAccount(account);
			return account;
		});
		return mAccount && QTest::qWaitFor(
		                       [this]() {
			                       return fromSipThread(
			                           [this]() { return mAccount->getState() == vantrope::RegistrationState::Ok; });
		                       },
		                       10000);
	}
	// Ann and Bob call and are answered: their call objects; merged when `merge`.
	bool callIn(CallList &list, bool merge) {
		withAnn = answeredCallFrom(list, mAnn);
		withBob = answeredCallFrom(list, mBob);
		if (!withAnn || !withBob) return false;
		if (!merge) return true;
		emit list.lMergeAll();
		return QTest::qWaitFor(
		    [&]() {
			    return withAnn->getConferenceCore() && withBob->getConferenceCore() &&
			           withAnn->getState() == VantropeEnums::CallState::StreamsRunning &&
			           withBob->getState() == VantropeEnums::CallState::StreamsRunning;
		    },
		    10000);
	}
	void stop() {
		inSipThread([this]() { mAccount.reset(); });
		removeEveryAccount();
	}
	bool hangUp(CallList &list) {
		inSipThread([]() { core()->terminateAllCalls(); });
		withAnn.reset();
		withBob.reset();
		return QTest::qWaitFor(
		    [&]() {
			    return list.rowCount() == 0 && mAnn.core()->getCallsNb() == 0 && mBob.core()->getCallsNb() == 0 &&
			           mCal.core()->getCallsNb() == 0;
		    },
		    10000);
	}
	callfixtures::Peer &ann() { return mAnn; }
	callfixtures::Peer &bob() { return mBob; }
	// Called into the conference by the tests, never calling.
	callfixtures::Peer &cal() { return mCal; }

	QSharedPointer<CallCore> withAnn;
	QSharedPointer<CallCore> withBob;

private:
	callfixtures::Peer mAnn;
	callfixtures::Peer mBob;
	callfixtures::Peer mCal;
	testpeers::Sipp mRegistrar;
	std::shared_ptr<vantrope::Account> mAccount;
};

} // namespace participantfixture
