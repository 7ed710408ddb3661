// The participant list of a conversation.

#include "base/thread/Thread.h"
#include "core/chat/ChatCore.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Participant.h"

#include <QJSEngine>

QList<QSharedPointer<ParticipantCore>>
ChatCore::buildParticipants(const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	Thread::checkSipThread(QStringLiteral("[ChatCore]: ") + Q_FUNC_INFO);
	QList<QSharedPointer<ParticipantCore>> participants;
	for (const auto &participant : chatRoom->getParticipants())
		participants << ParticipantCore::create(participant);
	// The user comes last, also when the room gives no local participant.
	participants << ParticipantCore::create(chatRoom->getMe());
	return participants;
}

void ChatCore::setParticipants(QList<QSharedPointer<ParticipantCore>> participants) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	mParticipants = std::move(participants);
	// Later: the views let the old handles go as they take the new list.
	releaseParticipantHandles();
	emit participantsChanged();
}

void ChatCore::releaseParticipantHandles() {
	for (const auto &handle : std::as_const(mParticipantHandles))
		if (handle) handle->deleteLater();
	mParticipantHandles.clear();
}

QVariantList ChatCore::getParticipantsGui() const {
	if (mParticipantHandles.isEmpty())
		for (const auto &participant : mParticipants) {
			auto *handle = new ParticipantGui(participant);
			QJSEngine::setObjectOwnership(handle, QJSEngine::CppOwnership);
			mParticipantHandles << handle;
		}
	QVariantList handles;
	for (const auto &handle : mParticipantHandles)
		handles << QVariant::fromValue(handle.data());
	return handles;
}

QStringList ChatCore::getParticipantsAddresses() const {
	QStringList addresses;
	for (const auto &participant : mParticipants)
		addresses << participant->getSipAddress();
	return addresses;
}

bool ChatCore::computeSecured() const {
	if (mParticipants.isEmpty()) return false;
	for (const auto &participant : mParticipants)
		if (participant->getSecurityLevel() != VantropeEnums::SecurityLevel::EndToEndEncryptedAndVerified) return false;
	return true;
}
