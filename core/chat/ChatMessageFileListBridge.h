#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>

class ChatMessageFileList;
class ChatModel;
class CoreModel;

// The shared files' SIP-thread half: it reads a conversation's files from its room and makes their
// content objects there.
class ChatMessageFileListBridge : public Bridge<ChatMessageFileList, CoreModel>, public AbstractObject {
public:
	explicit ChatMessageFileListBridge(Road road);
	~ChatMessageFileListBridge() override;

	// The files of `chatModel`'s room, media first, for the list's load number `load`.
	void load(const std::shared_ptr<ChatModel> &chatModel, int load);

	DECLARE_ABSTRACT_OBJECT
};
