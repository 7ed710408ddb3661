#include "TestChats.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/chat/ChatMessageContentGui.h"
#include "vantrope/Content.h"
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
