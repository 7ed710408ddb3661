#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class ChatRoom;
class EventLog;
} // namespace vantrope
class CallHistoryCore;
class ChatMessageCore;
class ChatMessageGui;
class EventLogModel;
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")
Q_MOC_INCLUDE("core/call-history/CallHistoryCore.h")

// One entry of a conversation's timeline: a message, a call or a notice about the
// room. An immutable snapshot built in the SIP thread; a changed entry is replaced whole.
class EventLogCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(VantropeEnums::EventLogType type READ getType CONSTANT)
	Q_PROPERTY(ChatMessageGui *chatMessageGui READ getChatMessageGui CONSTANT)
	Q_PROPERTY(CallHistoryCore *callLog READ getCallLog CONSTANT)
	Q_PROPERTY(bool important READ isImportant CONSTANT)
	Q_PROPERTY(bool handled READ isHandled CONSTANT)
	Q_PROPERTY(QString eventDetails READ getEventDetails CONSTANT)
	Q_PROPERTY(QDateTime timestamp READ getTimestamp CONSTANT)
public:
	// SIP thread; the entry it returns lives in the GUI thread.
	static QSharedPointer<EventLogCore> create(const std::shared_ptr<vantrope::EventLog> &event,
	                                           const std::shared_ptr<vantrope::ChatRoom> &room,
	                                           bool routedByList = false);
	// SIP thread: whether the timeline shows this notice (messages are kept by their callers).
	static bool isEventHandled(const std::shared_ptr<const vantrope::EventLog> &event,
	                           const std::shared_ptr<const vantrope::ChatRoom> &room);
	// `routedByList`: a message's news come from its list (ChatMessageCore::Wiring::ByList).
	EventLogCore(const std::shared_ptr<vantrope::EventLog> &event, const std::shared_ptr<vantrope::ChatRoom> &room,
	             bool routedByList = false);
	~EventLogCore() override;
	void setSelf(QSharedPointer<EventLogCore> me);

	QSharedPointer<ChatMessageCore> getChatMessageCore() const { return mChatMessage; }
	QSharedPointer<CallHistoryCore> getCallHistoryCore() const { return mCallHistory; }
	std::shared_ptr<EventLogModel> getModel() const { return mModel; }
	QString getEventLogId() const { return mId; }
	bool isEphemeralRelated() const { return mEphemeralRelated; }

	VantropeEnums::EventLogType getType() const { return mType; }
	ChatMessageGui *getChatMessageGui() const;
	// GUI thread: the message's handle is made again at the next read; the one given before stays
	// with whoever holds it.
	void releaseChatMessageGui();
	CallHistoryCore *getCallLog() const { return mCallHistory.get(); }
	bool isImportant() const { return mImportant; }
	bool isHandled() const { return mHandled; }
	QString getEventDetails() const { return mEventDetails; }
	QDateTime getTimestamp() const { return mTimestamp; }

private:
	void computeEventDetails(const std::shared_ptr<vantrope::EventLog> &event,
	                         const std::shared_ptr<vantrope::ChatRoom> &room);

	QString mId;
	QSharedPointer<ChatMessageCore> mChatMessage;
	HandleCache<ChatMessageCore, ChatMessageGui> mChatMessageHandle;
	QSharedPointer<CallHistoryCore> mCallHistory;
	VantropeEnums::EventLogType mType = VantropeEnums::EventLogType::None;
	bool mHandled = false;
	bool mImportant = false;
	bool mEphemeralRelated = false;
	QString mEventDetails;
	QDateTime mTimestamp;
	std::shared_ptr<EventLogModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
