/*
 * Turns an event of the SIP library into a finished timeline entry. The constructor, run in the
 * SIP thread, copies type, time and id and wraps the message or call; for a notice,
 * computeEventDetails writes the translated text and the flags. isEventHandled holds the rule for
 * which notices are shown and can be asked before an entry is made. Once create() has moved the
 * entry to the GUI thread, its getters return stored values without going back to the library.
 */
#include "core/chat/EventLogCore.h"

#include "base/StringConversion.h"
#include "base/text/DurationText.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "model/chat/EventLogModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"

#include <QJSEngine>
#include <QMetaEnum>

DEFINE_ABSTRACT_OBJECT(EventLogCore)

namespace {
using Type = vantrope::EventLog::Type;

// Joining and leaving are news only in a group room.
bool isGroupRoom(const std::shared_ptr<const vantrope::ChatRoom> &room) {
	// A null room is no group, and neither is a one-to-one room that also has the conference
	// capability, hence both tests.
	return room && !room->hasCapability(vantrope::ChatRoom::CapabilityOneToOne) &&
	       room->hasCapability(vantrope::ChatRoom::CapabilityConference);
}

bool isSecurityDowngrade(const std::shared_ptr<const vantrope::EventLog> &event) {
	return event->getSecurityEventType() == vantrope::EventLog::SecurityEventType::SecurityLevelDowngraded;
}
} // namespace

QSharedPointer<EventLogCore> EventLogCore::create(const std::shared_ptr<vantrope::EventLog> &event,
                                                  const std::shared_ptr<vantrope::ChatRoom> &room, bool routedByList) {
	QSharedPointer<EventLogCore> core(new EventLogCore(event, room, routedByList), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	// The move comes last, because the constructor has to run in the SIP thread, where the
	// library's objects are read.
	GuiThread::moveToGuiThread(core.get());
	return core;
}

bool EventLogCore::isEventHandled(const std::shared_ptr<const vantrope::EventLog> &event,
                                  const std::shared_ptr<const vantrope::ChatRoom> &room) {
	Thread::checkSipThread(QStringLiteral("EventLogCore::isEventHandled"));
	if (!event) return false;
	switch (event->getType()) {
	case Type::ConferenceCreated:
	case Type::ConferenceTerminated:
		return isGroupRoom(room);
	case Type::ConferenceParticipantAdded:
	case Type::ConferenceParticipantRemoved:
	case Type::ConferenceParticipantSetAdmin:
	case Type::ConferenceParticipantUnsetAdmin:
	case Type::ConferenceSubjectChanged:
	case Type::ConferenceEphemeralMessageEnabled:
	case Type::ConferenceEphemeralMessageDisabled:
		return true;
	case Type::ConferenceSecurityEvent:
		// Other security events are left out here, and computeEventDetails gives them no text
		// either.
		return isSecurityDowngrade(event);
	case Type::ConferenceEphemeralMessageLifetimeChanged:
		// A change to a lifetime of 0 is not shown, while one to 60 is.
		return event->getEphemeralMessageLifetime() != 0;
	default:
		return false;
	}
}

EventLogCore::EventLogCore(const std::shared_ptr<vantrope::EventLog> &event,
                           const std::shared_ptr<vantrope::ChatRoom> &room, bool routedByList) {
	Thread::checkSipThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mModel = makeQObject_ptr<EventLogModel>(event);
	// An entry made from a null event keeps type None, an empty id and an invalid timestamp.
	if (!event) return;
	mType = VantropeEnums::eventLogTypeFromSip(event->getType());
	// The library counts in seconds and Qt in milliseconds. The cast comes before the product, so
	// that 1700000000 becomes 1700000000000 in 64 bits.
	mTimestamp = QDateTime::fromMSecsSinceEpoch(qint64(event->getCreationTime()) * 1000);
	if (auto message = event->getChatMessage()) {
		mChatMessage = ChatMessageCore::create(message, routedByList ? ChatMessageCore::Wiring::ByList
		                                                             : ChatMessageCore::Wiring::AtOnce);
		mId = mChatMessage->getMessageId();
		// The message's own time replaces the creation time of the event; a call keeps the latter.
		mTimestamp = QDateTime::fromSecsSinceEpoch(message->getTime());
	} else if (auto callLog = event->getCallLog()) {
		mCallHistory = CallHistoryCore::create(callLog);
		mId = StringConversion::cppStringToQString(callLog->getCallId());
	}
	// A notice has no message or call to take an id from, so its id is the key of its type
	// followed by the creation time in seconds, or just the number when the type has no key.
	// Entries that already have an id skip computeEventDetails, so mHandled stays false for them.
	if (mId.isEmpty()) {
		const char *key = QMetaEnum::fromType<VantropeEnums::EventLogType>().valueToKey(int(mType));
		mId = QString::fromLatin1(key ? key : "") + QString::number(qint64(event->getCreationTime()));
		computeEventDetails(event, room);
	}
}

EventLogCore::~EventLogCore() = default;

void EventLogCore::setSelf(QSharedPointer<EventLogCore>) {}

ChatMessageGui *EventLogCore::getChatMessageGui() const {
	return mChatMessageHandle.current(mChatMessage);
}

void EventLogCore::releaseChatMessageGui() {
	mChatMessageHandle.clear();
}

// Sets the flags and picks the text by type; a type without a case keeps an empty text. The
// participant's name and the lifetime are worked out before the switch, since several cases use
// them.
void EventLogCore::computeEventDetails(const std::shared_ptr<vantrope::EventLog> &event,
                                       const std::shared_ptr<vantrope::ChatRoom> &room) {
	Thread::checkSipThread(getClassName());
	mHandled = isEventHandled(event, room);
	mImportant = false;
	mEphemeralRelated = false;
	const auto participant = event->getParticipantAddress();
	const QString participantName = ToolModel::getDisplayNameOfAddress(participant);
	const QString lifetime = DurationText::getEphemeralFormatedTime(int(event->getEphemeralMessageLifetime()));
	switch (event->getType()) {
	case Type::ConferenceCreated:
		mEventDetails = tr("conference_created_event");
		break;
	case Type::ConferenceTerminated:
		mEventDetails = tr("conference_created_terminated");
		mImportant = true;
		break;
	case Type::ConferenceParticipantAdded:
		mEventDetails = tr("conference_participant_added_event").arg(participantName);
		break;
	case Type::ConferenceParticipantRemoved:
		mEventDetails = tr("conference_participant_removed_event").arg(participantName);
		mImportant = true;
		break;
	case Type::ConferenceParticipantSetAdmin:
		mEventDetails = tr("conference_participant_set_admin_event").arg(participantName);
		break;
	case Type::ConferenceParticipantUnsetAdmin:
		mEventDetails = tr("conference_participant_unset_admin_event").arg(participantName);
		break;
	case Type::ConferenceSubjectChanged:
		mEventDetails =
		    tr("conference_subject_changed_event").arg(StringConversion::cppStringToQString(event->getSubject()));
		break;
	case Type::ConferenceSecurityEvent:
		if (isSecurityDowngrade(event)) {
			mImportant = true;
			const auto faulty = event->getSecurityEventFaultyDeviceAddress();
			// The device at fault is named if there is one, otherwise the participant. With
			// neither, the text stays empty, though the notice is still marked important.
			if (faulty || participant)
				mEventDetails = tr("conference_security_event")
				                    .arg(faulty ? ToolModel::getDisplayNameOfAddress(faulty) : participantName);
		}
		break;
	case Type::ConferenceEphemeralMessageLifetimeChanged:
		// A lifetime of 0 gets its text too, although isEventHandled has then left mHandled false.
		mEventDetails = tr("conference_ephemeral_message_lifetime_changed_event").arg(lifetime);
		mEphemeralRelated = true;
		break;
	case Type::ConferenceEphemeralMessageEnabled:
		mEventDetails = tr("conference_ephemeral_message_enabled_event").arg(lifetime);
		mEphemeralRelated = true;
		break;
	case Type::ConferenceEphemeralMessageDisabled:
		mEventDetails = tr("conference_ephemeral_message_disabled_event");
		mImportant = true;
		mEphemeralRelated = true;
		break;
	default:
		break;
	}
}
