#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "vantrope/ChatMessage.h"

#include <QList>
#include <QString>
#include <memory>

namespace vantrope {
class Address;
class Buffer;
class ChatMessageReaction;
class Content;
class ParticipantImdnState;
} // namespace vantrope
class ChatMessageContentModel;
class ChatMessageCore;
class ChatMessageModel;
class ChatMessageRouter;

// A message's SIP-thread half: it does the user's requests on the message model and reads the
// library's news of the message there, from the model's own links (ChatMessageCore::Wiring::AtOnce)
// or from its timeline's router (ByList), and hands the message finished values.
class ChatMessageCoreBridge : public Bridge<ChatMessageCore, ChatMessageModel>, public AbstractObject {
public:
	// `contents`: the models of the message's contents, in its order, for a message with transfers to
	// follow; empty otherwise.
	ChatMessageCoreBridge(Road road, std::shared_ptr<ChatMessageModel> model, bool routedByList,
	                      QList<std::shared_ptr<ChatMessageContentModel>> contents);
	~ChatMessageCoreBridge() override;

	const std::shared_ptr<ChatMessageModel> &getModel() const { return mModel; }
	bool isRoutedByList() const { return mRoutedByList; }
	// While the message is built: the router of the list that holds it.
	void setRouter(std::weak_ptr<ChatMessageRouter> router) { mRouter = std::move(router); }

	// The user's requests.
	void deleteMessage();
	void retract();
	void markAsRead();
	void sendReaction(const QString &reaction);
	void removeReaction();
	// A first send shows in its conversation's history at once; a re-send is there already.
	void send(bool firstTime);

	// The library's news of this message.
	void takeState(const std::shared_ptr<vantrope::ChatMessage> &message, vantrope::ChatMessage::State state);
	void takeDeliveryStatus(const std::shared_ptr<vantrope::ChatMessage> &message);
	void takeReactions(const std::shared_ptr<vantrope::ChatMessage> &message);
	void takeReactionRemoved(const std::shared_ptr<vantrope::ChatMessage> &message,
	                         const std::shared_ptr<const vantrope::Address> &address);
	void takeRead(const std::shared_ptr<vantrope::ChatMessage> &message);
	void takeRetracted(const std::shared_ptr<vantrope::ChatMessage> &message);
	void takeEdited();
	// What follows the message's deletion or reading (a routed message's request tells it, where a
	// message with its own links hears its model).
	void afterDeleted(bool deletedByUser);
	void afterRead(const std::shared_ptr<vantrope::ChatMessage> &message);

	// The model's own links, for a message that follows its library object.
	void onReaction(const std::shared_ptr<vantrope::ChatMessage> &message,
	                const std::shared_ptr<const vantrope::ChatMessageReaction> &reaction);
	void onImdnStateChanged(const std::shared_ptr<vantrope::ChatMessage> &message,
	                        const std::shared_ptr<const vantrope::ParticipantImdnState> &state);
	void onEphemeralTimeUpdated(const std::shared_ptr<vantrope::ChatMessage> &message, int expireTime);
	void onContentEdited(const std::shared_ptr<vantrope::ChatMessage> &message);
	void onTransferProgress(const std::shared_ptr<vantrope::ChatMessage> &message,
	                        const std::shared_ptr<vantrope::Content> &content, size_t offset, size_t total);
	void onTransferTerminated(const std::shared_ptr<vantrope::ChatMessage> &message,
	                          const std::shared_ptr<vantrope::Content> &content);
	void onTransferRecv(const std::shared_ptr<vantrope::ChatMessage> &message,
	                    const std::shared_ptr<vantrope::Content> &content,
	                    const std::shared_ptr<const vantrope::Buffer> &buffer);
	void onTransferSend(const std::shared_ptr<vantrope::ChatMessage> &message,
	                    const std::shared_ptr<vantrope::Content> &content, size_t offset, size_t size);
	void onTransferSendChunk(const std::shared_ptr<vantrope::ChatMessage> &message,
	                         const std::shared_ptr<vantrope::Content> &content, size_t offset, size_t size,
	                         const std::shared_ptr<vantrope::Buffer> &buffer);

private:
	// The place of the content that holds `content` among the message's, or -1.
	int findContent(const std::shared_ptr<vantrope::Content> &content) const;

	std::shared_ptr<ChatMessageModel> mModel;
	std::weak_ptr<ChatMessageRouter> mRouter;
	QList<std::shared_ptr<ChatMessageContentModel>> mContents;
	bool mRoutedByList = false;

	DECLARE_ABSTRACT_OBJECT
};
