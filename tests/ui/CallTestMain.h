#pragma once

// The body of main() for Qt Quick Test programs whose views hold a real call:
// the application's core on the loopback with the null sound devices, a peer
// core of our library, and the call list the views read. `Holder` carries the
// peer (`peer`), the list (`list`) and `hangUp()`, and is the QML singleton
// `name` of OrviaTest. Built on peertest::run (PeerTestMain.h).

#include "PeerTestMain.h"

#include "../call/CallFixture.h"
#include "app/App.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <functional>

namespace calltest {

// The application's core as the peers call it: "me" on its own UDP port.
inline callfixtures::Peer applicationPeer() {
	return callfixture::ownPeer();
}

// The address at which the peer reaches the application's core.
inline QString ownAddress() {
	return applicationPeer().uri();
}

// The call `invite` makes the peer place, answered here (with video when asked) once it
// rings: null when it does not come or does not ring in time.
inline QSharedPointer<CallCore> answer(CallList &list, const std::function<void()> &invite, bool withVideo = false) {
	const int before = list.rowCount();
	invite();
	if (!QTest::qWaitFor([&]() { return list.rowCount() == before + 1; }, 5000)) return nullptr;
	auto call = list.getCallAt(before);
	using State = VantropeEnums::CallState;
	if (!QTest::qWaitFor([&]() { return call->getState() == State::IncomingReceived; }, 5000)) return nullptr;
	emit call->lAccept(withVideo);
	return call;
}

// The same, once its media flow, as a handle for the views: null when it does not get there.
inline QObject *answerRunning(CallList &list, const std::function<void()> &invite, bool withVideo = false) {
	const auto call = answer(list, invite, withVideo);
	using State = VantropeEnums::CallState;
	if (!call || !QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000)) return nullptr;
	return new CallGui(call);
}

// Where a test leaves its picture `name`: in the folder the environment variable `variable`
// names, empty for none.
inline QString shotPath(const char *variable, const QString &name) {
	const QString folder = qEnvironmentVariable(variable);
	return folder.isEmpty() ? QString() : folder + "/" + name + ".png";
}

// A merge builds its conference on the default account: one is made when there is none.
inline bool useDefaultAccount() {
	return accountfixture::fromSipThread([]() {
		auto core = accountfixture::core();
		if (core->getDefaultAccount()) return true;
		auto account = accountfixture::addAccount({"sip:me@127.0.0.1"});
		if (account) core->setDefaultAccount(account);
		return account != nullptr;
	});
}

// main() with a call peer: `Holder` gets its peer "ann" started and the call list set before
// `prepare`; after the tests its calls are hung up.
template <class Holder>
int run(int argc, char **argv, const char *name, const std::function<void(Holder &, const QString &)> &prepare = {},
        const peertest::Options &options = {}) {
	return peertest::run<Holder>(
	    argc, argv, name, options,
	    [&prepare](Holder &holder, const QString &folder) {
		    if (!holder.peer.start(folder, "ann")) return QString("The peer did not start");
		    if (prepare) prepare(holder, folder);
		    holder.list = CallList::create();
		    App::getInstance()->setCallList(holder.list);
		    return QString();
	    },
	    [](Holder &holder) {
		    holder.hangUp();
		    App::getInstance()->setCallList(nullptr);
	    });
}

} // namespace calltest
