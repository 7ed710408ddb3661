/*
 * Wraps a conference participant and answers each getter directly from it, converting to Qt types
 * where needed. Nothing is cached, so two calls may differ if the participant changed between
 * them. The participant is set once at construction and shared with its other holders.
 */
#include "model/participant/ParticipantModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "vantrope/Address.h"
#include "vantrope/Participant.h"

DEFINE_ABSTRACT_OBJECT(ParticipantModel)

ParticipantModel::ParticipantModel(std::shared_ptr<vantrope::Participant> participant, QObject *parent) :
    QObject(parent) {
	// The thread is checked only when there is a participant to hold; the destructor checks it in
	// either case.
	if (participant) Thread::checkSipThread(getClassName());
	mParticipant = std::move(participant);
}

ParticipantModel::~ParticipantModel() {
	Thread::checkSipThread("~" + getClassName());
}

std::shared_ptr<const vantrope::Address> ParticipantModel::getAddress() const {
	return mParticipant ? mParticipant->getAddress() : nullptr;
}

bool ParticipantModel::getAdminStatus() const {
	return mParticipant->isAdmin();
}

QDateTime ParticipantModel::getCreationTime() const {
	return QDateTime::fromSecsSinceEpoch(mParticipant->getCreationTime());
}

int ParticipantModel::getDeviceCount() const {
	return static_cast<int>(mParticipant->getDevices().size());
}

std::list<std::shared_ptr<vantrope::ParticipantDevice>> ParticipantModel::getDevices() const {
	return mParticipant->getDevices();
}

vantrope::SecurityLevel ParticipantModel::getSecurityLevel() const {
	return mParticipant->getSecurityLevel();
}

// Uses the complete address text, not just the URI, and is empty when there is no address.
QString ParticipantModel::getSipAddress() const {
	const auto address = mParticipant->getAddress();
	return address ? StringConversion::cppStringToQString(address->asString()) : QString();
}

bool ParticipantModel::isFocus() const {
	return mParticipant->isFocus();
}
