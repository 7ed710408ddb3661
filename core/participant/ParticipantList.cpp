#include "core/participant/ParticipantList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantList)

QSharedPointer<ParticipantList> ParticipantList::create() {
	QSharedPointer<ParticipantList> list(new ParticipantList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

ParticipantList::ParticipantList(QObject *parent) : ListProxy(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

ParticipantList::~ParticipantList() {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
}

void ParticipantList::setSelf(QSharedPointer<ParticipantList> me) {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
	mCoreModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	mCoreModelConnection->connectCoreSignal(&ParticipantList::lUpdateParticipants, [this]() { updateParticipants(); });
	mCoreModelConnection->connectCoreSignal(
	    &ParticipantList::lSetParticipantAdminStatus,
	    [this](ParticipantCore *participant, bool status) { setParticipantAdminStatus(participant, status); });
	emit lUpdateParticipants();
}

void ParticipantList::setCurrentCall(CallGui *call) {
	if (call == mCurrentCall) return;
	disconnect(mCallConnection);
	mCurrentCall = call;
	if (auto *core = call ? call->getCore() : nullptr) {
		mCallConnection = connect(core, &CallCore::conferenceChanged, this,
		                          [this, core]() { setConferenceCore(core->getConferenceCore()); });
		const auto conference = core->getConferenceCore();
		qCDebug(lcConference) << "[ParticipantList] : call's conference" << conference.get();
		setConferenceCore(conference);
	}
	emit currentCallChanged();
}

void ParticipantList::setConferenceCore(QSharedPointer<ConferenceCore> conference) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	for (const auto &connection : std::as_const(mConferenceConnections))
		disconnect(connection);
	mConferenceConnections.clear();
	mConference = conference;
	qCDebug(lcConference) << "[ParticipantList] : set Conference " << conference.get();
	resetData();
	if (!conference) return;
	auto *core = conference.get();
	mConferenceConnections << connect(core, &ConferenceCore::participantAdminStatusChanged, this,
	                                  &ParticipantList::lUpdateParticipants);
	mConferenceConnections << connect(core, &ConferenceCore::participantAdded, this,
	                                  &ParticipantList::lUpdateParticipants);
	mConferenceConnections << connect(core, &ConferenceCore::participantRemoved, this,
	                                  &ParticipantList::lUpdateParticipants);
	emit lUpdateParticipants();
}

void ParticipantList::updateParticipants() {
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	mCoreModelConnection->postToModel([this, model]() {
		Thread::checkSipThread(getClassName());
		QList<QSharedPointer<ParticipantCore>> participants;
		const auto conference = model->getMonitor();
		if (!conference) return;
		for (const auto &participant : conference->getParticipantList())
			participants << ParticipantCore::create(participant);
		if (const auto me = conference->getMe()) participants << ParticipantCore::create(me);
		mCoreModelConnection->postToCore([this, participants]() { setParticipants(participants); });
	});
}

void ParticipantList::setParticipants(const QList<QSharedPointer<ParticipantCore>> &participants) {
	Thread::checkMainThread(getClassName());
	QList<QSharedPointer<QObject>> rows;
	for (const auto &participant : participants)
		rows << participant.objectCast<QObject>();
	replaceItems(rows);
}

void ParticipantList::addAddress(const QString &address) {
	if (contains(address)) return;
	QSharedPointer<ParticipantCore> placeholder(new ParticipantCore(), &ThreadSanitizer::deleteLater);
	connect(placeholder.get(), &ParticipantCore::invitationTimeout, this,
	        qOverload<ParticipantCore *>(&ParticipantList::remove));
	placeholder->setSipAddress(address);
	appendItem(placeholder);
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	mCoreModelConnection->postToModel([model, address]() {
		Thread::checkSipThread(QStringLiteral("ParticipantList"));
		const auto interpreted = ToolModel::interpretUrl(address);
		const auto sipCore = CoreModel::getInstance()->getCore();
		if (!interpreted || !sipCore) return;
		// A call of ours with that address runs already: it is not called a second time.
		for (const auto &call : sipCore->getCalls()) {
			const auto remote = call->getRemoteAddress();
			if (remote && remote->weakEqual(interpreted)) return;
		}
		model->addParticipant(interpreted);
	});
	emit placeholder->lStartInvitation(30);
	emit countChanged();
}

bool ParticipantList::contains(const QString &address) const {
	QStringList rows;
	for (const auto &item : mList)
		if (auto participant = item.objectCast<ParticipantCore>()) rows << participant->getSipAddress();
	if (rows.isEmpty()) return false;
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	auto found = std::make_shared<bool>(false);
	const bool answered = ThreadSanitizer::blockingCall(
	    coreModel.get(),
	    [found, rows, address]() {
		    const auto wanted = ToolModel::interpretUrl(address);
		    if (!wanted) return;
		    for (const auto &row : rows) {
			    const auto other = ToolModel::interpretUrl(row);
			    if (other && wanted->weakEqual(other)) {
				    *found = true;
				    return;
			    }
		    }
	    },
	    []() {}, SipJobs::kBlockingWaitMs);
	return answered && *found;
}

void ParticipantList::remove(ParticipantCore *participant) {
	if (!participant) return;
	const QString address = participant->getSipAddress();
	bool listed = false;
	for (const auto &item : std::as_const(mList)) {
		auto row = item.objectCast<ParticipantCore>();
		if (row && row->getSipAddress() == address) {
			listed = true;
			break;
		}
	}
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!listed || !model) return;
	// The row goes when the conference reports the removal.
	mCoreModelConnection->postToModel([model, address]() {
		if (const auto interpreted = ToolModel::interpretUrl(address)) model->removeParticipant(interpreted);
	});
}

void ParticipantList::setParticipantAdminStatus(ParticipantCore *participant, bool status) {
	if (!participant) return;
	const QString address = participant->getSipAddress();
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	mCoreModelConnection->postToModel([model, address, status]() {
		const auto conference = model->getMonitor();
		if (!conference) return;
		for (const auto &candidate : conference->getParticipantList()) {
			const auto own = candidate->getAddress();
			if (own && StringConversion::cppStringToQString(own->asStringUriOnly()) == address) {
				model->setParticipantAdminStatus(candidate, status);
				return;
			}
		}
	});
}

QVariant ParticipantList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role)) return QVariant();
	return QVariant::fromValue(mHandles.get(getAt(index.row()).objectCast<ParticipantCore>()));
}
