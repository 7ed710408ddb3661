#pragma once

// The conversations a benchmark's views list: one-to-one conversations of the default account.

#include "bench/BenchSipThread.h"

#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QString>
#include <functional>
#include <memory>

namespace bench {

// The configuration of a core on 127.0.0.1, UDP `port` alone, known as `contact`, its store the
// SQLite file `store`.
inline QByteArray loopbackCore(quint16 port, const QString &contact, const QString &store) {
	return QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\ncontact=%2\n"
	               "[storage]\nuri=%3\n")
	    .arg(port)
	    .arg(contact, store)
	    .toUtf8();
}

// A one-to-one conversation of `core` with `peer`, with no conference server: in the SIP thread of
// the application's core, or the thread of a peer core.
inline std::shared_ptr<vantrope::ChatRoom> basicRoom(const std::shared_ptr<vantrope::Core> &core, const QString &peer) {
	auto params = core->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(false);
	params->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
	return core->createChatRoom(params, {vantrope::Factory::get()->createAddress(peer.toStdString())});
}

// Makes the default account, sip:me@127.0.0.1 and not registering, and `count` conversations of it
// with sip:peer<i>@127.0.0.1, with no message. `made(i, room)` runs in the SIP thread for each room
// made. The peers are on the loopback: a core without transports sends nothing, and nothing is
// looked up.
inline void makeChats(int count,
                      const std::function<void(int, const std::shared_ptr<vantrope::ChatRoom> &)> &made = {}) {
	inSipThread([count, &made]() {
		auto core = CoreModel::getInstance()->getCore();
		const auto factory = vantrope::Factory::get();
		auto params = core->createAccountParams();
		params->setIdentityAddress(factory->createAddress("sip:me@127.0.0.1"));
		params->enableRegister(false);
		auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
		for (int i = 0; i < count; ++i) {
			auto room = core->createConferenceParams(nullptr);
			room->enableChat(true);
			room->enableGroup(false);
			room->setAccount(account);
			room->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
			auto chat = core->createChatRoom(
			    room, {factory->createAddress(QString("sip:peer%1@127.0.0.1").arg(i).toStdString())});
			if (chat && made) made(i, chat);
		}
	});
}

} // namespace bench
