#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "vantrope/ChatMessage.h"

#include <QString>
#include <memory>

namespace vantrope {
class Content;
}
class ChatMessageContentCore;
class ChatMessageContentModel;

// A content's SIP-thread half: it hears the content model, reads the library content there and hands
// the content object finished values; it does the requests that bring something back.
class ChatMessageContentCoreBridge : public Bridge<ChatMessageContentCore, ChatMessageContentModel>,
                                     public AbstractObject {
public:
	ChatMessageContentCoreBridge(Road road, std::shared_ptr<ChatMessageContentModel> model);
	~ChatMessageContentCoreBridge() override;

	// `text` in rich form, with `search` marked in it.
	void markSearch(const QString &text, const QString &search);
	// The file downloaded under `name`; a failure is told to the user.
	void downloadFile(const QString &name);

	// The model's news.
	void onMessageStateChanged(vantrope::ChatMessage::State state);
	void onThumbnailChanged(const QString &thumbnail);
	void onWasDownloadedChanged(const std::shared_ptr<vantrope::Content> &content, bool downloaded);
	void onFilePathChanged(const std::shared_ptr<vantrope::Content> &content, const QString &path);

private:
	std::shared_ptr<ChatMessageContentModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
