/*
 * Carries out in the SIP thread what the participant list asks for. buildParticipants sends its
 * result back to the list through toCore; the invitations, removals and status changes return
 * nothing, and their effect shows when the conference reports a change. The conference model is an
 * argument of each request, so a request still reaches the conference it was made for if the list
 * has since moved to another.
 */
#include "core/participant/ParticipantListBridge.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantList.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

// Its lines are the list's: they keep the list's name.
QString ParticipantListBridge::getClassName() const {
	return QStringLiteral("ParticipantList");
}

ParticipantListBridge::ParticipantListBridge(Road road) : Bridge(std::move(road)) {}

ParticipantListBridge::~ParticipantListBridge() = default;

// Both sides are interpreted before they are compared, so differently written forms can match. An
// address that cannot be interpreted matches nothing, and a row that cannot be is passed over.
bool ParticipantListBridge::anyIsAddress(const QStringList &rows, const QString &address) {
	const auto wanted = ToolModel::interpretUrl(address);
	if (!wanted) return false;
	for (const auto &row : rows) {
		const auto other = ToolModel::interpretUrl(row);
		if (other && wanted->weakEqual(other)) return true;
	}
	return false;
}

void ParticipantListBridge::buildParticipants(const std::shared_ptr<ConferenceModel> &model) {
	Thread::checkSipThread(getClassName());
	QList<QSharedPointer<ParticipantCore>> participants;
	const auto conference = model->getMonitor();
	// Without a conference nothing is sent back, and the list keeps the rows it has.
	if (!conference) return;
	for (const auto &participant : conference->getParticipantList())
		participants << ParticipantCore::create(participant);
	// Appended after the loop, which puts the local participant last; it may be null and is then
	// left out.
	if (const auto me = conference->getMe()) participants << ParticipantCore::create(me);
	toCore([participants](ParticipantList &list) { list.setParticipants(participants); });
}

// Does nothing when the address cannot be interpreted or there is no core. One running call with
// the address is enough to leave the whole method, not just the loop.
void ParticipantListBridge::invite(const std::shared_ptr<ConferenceModel> &model, const QString &address) {
	Thread::checkSipThread(getClassName());
	const auto interpreted = ToolModel::interpretUrl(address);
	const auto sipCore = CoreModel::getInstance()->getCore();
	if (!interpreted || !sipCore) return;
	// A call of ours with that address runs already: it is not called a second time.
	for (const auto &call : sipCore->getCalls()) {
		const auto remote = call->getRemoteAddress();
		if (remote && remote->weakEqual(interpreted)) return;
	}
	model->addParticipant(interpreted);
}

// An address that cannot be interpreted is dropped without a report to the list.
void ParticipantListBridge::removeParticipant(const std::shared_ptr<ConferenceModel> &model, const QString &address) {
	if (const auto interpreted = ToolModel::interpretUrl(address)) model->removeParticipant(interpreted);
}

// Finds the participant by exact text, the URI form of its address against the row's, unlike the
// weak comparison used for invitations. Only the first match is changed, and getMe is not
// searched.
void ParticipantListBridge::setAdminStatus(const std::shared_ptr<ConferenceModel> &model, const QString &address,
                                           bool status) {
	const auto conference = model->getMonitor();
	if (!conference) return;
	for (const auto &candidate : conference->getParticipantList()) {
		const auto own = candidate->getAddress();
		if (own && StringConversion::cppStringToQString(own->asStringUriOnly()) == address) {
			model->setParticipantAdminStatus(candidate, status);
			return;
		}
	}
}
