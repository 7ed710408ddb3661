#include "TestChats.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/EventLogGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/EventLog.h"
#include "vantrope/Factory.h"

#include <QQmlEngine>

namespace {
ChatMessageContentGui *contentOf(const std::function<std::shared_ptr<vantrope::Content>()> &make) {
	QSharedPointer<ChatMessageContentCore> core;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&core, &make]() {
		if (auto content = make()) core = ChatMessageContentCore::create(content, nullptr);
	});
	auto *gui = core ? new ChatMessageContentGui(core) : nullptr;
	if (gui) QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
	return gui;
}
} // namespace

ChatMessageContentGui *TestChats::textContent(const QString &text) {
	return contentOf([text]() { return vantrope::Content::createText(text.toStdString()); });
}

ChatMessageContentGui *TestChats::fileContent(const QString &path) {
	return contentOf([path]() { return vantrope::Factory::get()->createContentFromFile(path.toStdString()); });
}

QVariantList TestChats::conversationNotices(const QString &peer, const QString &subject) {
	QList<QSharedPointer<EventLogCore>> cores;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&cores, peer, subject]() {
		auto core = CoreModel::getInstance()->getCore();
		auto params = core->createConferenceParams(nullptr);
		params->enableChat(true);
		params->enableGroup(false);
		params->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
		auto room = core->createChatRoom(params, {vantrope::Factory::get()->createAddress(peer.toStdString())});
		if (!room) return;
		room->setSubject(subject.toStdString());
		room->activateEphemeral(60, 0);
		room->activateEphemeral(3600, 0);
		room->deactivateEphemeral();
		for (const auto &event : room->getHistoryEvents())
			if (event->getType() != vantrope::EventLog::Type::ConferenceChatMessage)
				cores.append(EventLogCore::create(event, room));
	});
	QVariantList notices;
	for (const auto &core : cores) {
		auto *gui = new EventLogGui(core);
		QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
		notices.append(QVariant::fromValue(gui));
	}
	return notices;
}
