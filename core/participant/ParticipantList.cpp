/*
 * Keeps the participant rows in the GUI thread and hands whatever needs the SIP thread to a
 * bridge. Following a call leads to setConferenceCore, which resets the rows and emits
 * lUpdateParticipants; that signal reaches updateParticipants, the bridge builds the participants,
 * and setParticipants puts them in place of the rows. Requests to invite, remove or promote take
 * the same road with an address and the conference model, not a row. setSelf must have run first,
 * since the connection, the bridge and the signal handlers are made there.
 */
#include "core/participant/ParticipantList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantListBridge.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantList)

QSharedPointer<ParticipantList> ParticipantList::create() {
	QSharedPointer<ParticipantList> list(new ParticipantList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

ParticipantList::ParticipantList(QObject *parent) : ListProxy(parent) {
	// Shared pointers own the list, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

ParticipantList::~ParticipantList() {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
}

// A second call invalidates the earlier connection before making another. The bridge gets only a
// weak reference to the connection, so it does not keep it alive. The closing signal asks for a
// first build, which does nothing while no conference is followed.
void ParticipantList::setSelf(QSharedPointer<ParticipantList> me) {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
	mCoreModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	mBridge = makeBridge<ParticipantListBridge>(mCoreModelConnection.toWeakRef());
	mCoreModelConnection->connectCoreSignal(&ParticipantList::lUpdateParticipants, [this]() { updateParticipants(); });
	mCoreModelConnection->connectCoreSignal(
	    &ParticipantList::lSetParticipantAdminStatus,
	    [this](ParticipantCore *participant, bool status) { setParticipantAdminStatus(participant, status); });
	emit lUpdateParticipants();
}

void ParticipantList::setCurrentCall(CallGui *call) {
	if (call == mCurrentCall) return;
	// Without this, a conference change of the former call would still replace the conference
	// shown for the new one.
	disconnect(mCallConnection);
	mCurrentCall = call;
	if (auto *core = call ? call->getCore() : nullptr) {
		mCallConnection = connect(core, &CallCore::conferenceChanged, this,
		                          [this, core]() { setConferenceCore(core->getConferenceCore()); });
		// The signal tells only of later changes, so the conference the call already has is read
		// here.
		const auto conference = core->getConferenceCore();
		qCDebug(lcConference) << "[ParticipantList] : call's conference" << conference.get();
		setConferenceCore(conference);
	}
	emit currentCallChanged();
}

// GUI thread. The signals of the former conference are cut before the new one is stored, so that
// they cannot ask for rebuilds any more. A null conference stops after the reset, with nothing
// connected.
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
	// Signal to signal: each of these three changes leads to a whole rebuild, so none needs code
	// to patch a single row.
	mConferenceConnections << connect(core, &ConferenceCore::participantAdminStatusChanged, this,
	                                  &ParticipantList::lUpdateParticipants);
	mConferenceConnections << connect(core, &ConferenceCore::participantAdded, this,
	                                  &ParticipantList::lUpdateParticipants);
	mConferenceConnections << connect(core, &ConferenceCore::participantRemoved, this,
	                                  &ParticipantList::lUpdateParticipants);
	emit lUpdateParticipants();
}

// The job holds its own pointer to the conference model, which therefore lives until the job has
// run, even if the list has moved to another conference by then.
void ParticipantList::updateParticipants() {
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	toBridge(mCoreModelConnection, mBridge,
	         [model](ParticipantListBridge &bridge) { bridge.buildParticipants(model); });
}

// Called back from buildParticipants. All rows are replaced, so a placeholder made by addAddress
// goes too, and its participant shows once the conference lists it.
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
	// An invitation that times out goes through the same removal request as one from the panel.
	// The overload is named because the base class's remove functions are visible here as well.
	connect(placeholder.get(), &ParticipantCore::invitationTimeout, this,
	        qOverload<ParticipantCore *>(&ParticipantList::remove));
	// Set before the row is added, so that views and later calls of contains() find the address in
	// it.
	placeholder->setSipAddress(address);
	appendItem(placeholder);
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	toBridge(mCoreModelConnection, mBridge,
	         [model, address](ParticipantListBridge &bridge) { bridge.invite(model, address); });
	emit placeholder->lStartInvitation(30);
	emit countChanged();
}

// The addresses are copied out as strings in this thread, so the SIP-thread job never touches the
// list or its rows. An empty list answers false without making the caller wait.
bool ParticipantList::contains(const QString &address) const {
	QStringList rows;
	for (const auto &item : mList)
		if (auto participant = item.objectCast<ParticipantCore>()) rows << participant->getSipAddress();
	if (rows.isEmpty()) return false;
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The job owns what it writes: given up on, it may still run later.
	auto found = std::make_shared<bool>(false);
	const bool answered = ThreadSanitizer::blockingCall(
	    coreModel.get(), [found, rows, address]() { *found = ParticipantListBridge::anyIsAddress(rows, address); },
	    []() {}, SipJobs::kBlockingWaitMs);
	// The result is read only after an answer: a job given up on may still be writing it.
	return answered && *found;
}

// Rows are matched by address text rather than by pointer, since a rebuild may have replaced the
// object the caller holds. Nothing is sent for a null participant, an address no row has, or when
// no conference is followed.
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
	toBridge(mCoreModelConnection, mBridge,
	         [model, address](ParticipantListBridge &bridge) { bridge.removeParticipant(model, address); });
}

// Runs when lSetParticipantAdminStatus is emitted. Only the address travels to the SIP thread,
// because the participant object may be gone when the job runs. No row is changed here: the
// conference's participantAdminStatusChanged brings the rebuild.
void ParticipantList::setParticipantAdminStatus(ParticipantCore *participant, bool status) {
	if (!participant) return;
	const QString address = participant->getSipAddress();
	const auto model = mConference ? mConference->getModel() : nullptr;
	if (!model) return;
	toBridge(mCoreModelConnection, mBridge, [model, address, status](ParticipantListBridge &bridge) {
		bridge.setAdminStatus(model, address, status);
	});
}

QVariant ParticipantList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role)) return QVariant();
	return QVariant::fromValue(mHandles.get(getAt(index.row()).objectCast<ParticipantCore>()));
}
