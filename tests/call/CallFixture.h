#pragma once

// The application's core in the SIP thread with its list of calls, and peer
// cores of our library in this thread that call it and are called.

#include "../account/AccountFixture.h"
#include "../common/PopupWindow.h"
#include "../vantrope/CallFixtures.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>

namespace callfixture {

using namespace accountfixture;

inline bool startCore() {
	return start(QString("[storage]\nuri=%1/calls.db\n").arg(QDir::homePath()) + callfixtures::kNullDevices);
}

inline int corePort() {
	return fromSipThread([]() { return core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
}

// The application's core as its peers call it: `user` on its own UDP port.
inline callfixtures::Peer ownPeer(const QString &user = "me") {
	callfixtures::Peer me;
	me.user = user;
	me.port = quint16(corePort());
	return me;
}

// "sip:user@127.0.0.1:port" of the application's core.
inline QString ownAddress(const QString &user = "me") {
	return ownPeer(user).uri();
}

inline std::shared_ptr<vantrope::Address> address(const QString &text) {
	return vantrope::Factory::get()->createAddress(text.toStdString());
}

// The application calls `uri` from the SIP thread, as the call page does.
inline void callFromApp(const QString &uri) {
	inSipThread([uri]() { core()->inviteAddress(address(uri)); });
}

// The call object of a row, or null.
inline QSharedPointer<CallCore> callAt(const CallList &list, int row) {
	return list.getCallAt(row);
}

// The last call `peer` was told of.
inline std::shared_ptr<vantrope::Call> lastCallOf(const callfixtures::Peer &peer) {
	return peer.events->created.empty() ? nullptr : peer.events->created.back();
}

// True once `peer` has been told of more calls than `before`: its listener hears of a call at its
// own next iterate, which may come after the application already shows the call.
inline bool peerToldOfCall(const callfixtures::Peer &peer, size_t before) {
	return QTest::qWaitFor([&]() { return peer.events->created.size() > before; }, 10000);
}

// Role 0 of the call list holds a handle, as a QObject, for QML; the model tester wants the display
// role to read as text.
inline void readCallRowsAsText() {
	QMetaType::registerConverterFunction(
	    [](const void *from, void *to) {
		    auto *gui = qobject_cast<CallGui *>(*static_cast<QObject *const *>(from));
		    *static_cast<QString *>(to) = gui && gui->getCore() ? gui->getCore()->getRemoteAddress() : QString();
		    return true;
	    },
	    QMetaType::fromType<QObject *>(), QMetaType::fromType<QString>());
}

// `peer` calls the application: its call object once it rings here; null when any step fails.
inline QSharedPointer<CallCore> incomingCallFrom(const CallList &list, callfixtures::Peer &peer) {
	const int before = list.rowCount();
	const size_t told = peer.events->created.size();
	peer.core()->inviteAddress(address(ownAddress()));
	if (!QTest::qWaitFor([&]() { return list.rowCount() == before + 1; }, 5000)) return nullptr;
	auto call = callAt(list, before);
	if (!call || !peerToldOfCall(peer, told)) return nullptr;
	if (!QTest::qWaitFor([&]() { return call->getState() == VantropeEnums::CallState::IncomingReceived; }, 5000))
		return nullptr;
	return call;
}

// `peer` calls the application and the call is answered here: its call object, once running; null
// when any step fails.
inline QSharedPointer<CallCore> answeredCallFrom(const CallList &list, callfixtures::Peer &peer) {
	auto call = incomingCallFrom(list, peer);
	if (!call) return nullptr;
	emit call->lAccept(false);
	const bool running =
	    QTest::qWaitFor([&]() { return call->getState() == VantropeEnums::CallState::StreamsRunning; }, 5000);
	return running ? call : nullptr;
}

using ::PopupWindow;

} // namespace callfixture
