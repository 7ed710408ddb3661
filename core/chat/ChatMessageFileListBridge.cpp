/*
 * Reads a conversation's files in the SIP thread, wraps them in content objects and hands the
 * finished rows to the list with the load number it was given.
 */
#include "core/chat/ChatMessageFileListBridge.h"

#include "base/thread/Thread.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageFileList.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Content.h"

// Its lines are the list's: they keep the list's name.
QString ChatMessageFileListBridge::getClassName() const {
	return QStringLiteral("ChatMessageFileList");
}

ChatMessageFileListBridge::ChatMessageFileListBridge(Road road) : Bridge(std::move(road)) {}

ChatMessageFileListBridge::~ChatMessageFileListBridge() = default;

void ChatMessageFileListBridge::load(const std::shared_ptr<ChatModel> &chatModel, int load) {
	Thread::checkSipThread(log("reload"));
	QList<QSharedPointer<QObject>> items;
	// The order here is the order of the rows. Two pictures, a voice recording and one document
	// give three items, the document last.
	for (const auto &contents : {chatModel->getMediaContents(), chatModel->getDocumentContents()})
		for (const auto &content : contents)
			if (!content->isVoiceRecording()) items.append(ChatMessageContentCore::create(content, nullptr));
	// An empty result goes over too, and so clears the rows of the conversation shown before.
	toCore([items, load](ChatMessageFileList &list) { list.showFiles(items, load); });
}
