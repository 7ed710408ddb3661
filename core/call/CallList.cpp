/*
 * Keeps the calls as rows in the GUI thread, beside the current call and two flags. Requests
 * (lUpdate, lMergeAll) and the core model's signals go to the bridge, whose jobs come back through
 * takeCalls, addCall or the setters. After that the state changes of each call drive the list: a
 * call that gets going can become current, a released one loses its row. Views read rows through
 * cached handles that go when their call leaves. setSelf has to run once after construction, as it
 * makes the connections all this rests on.
 */
#include "core/call/CallList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallListBridge.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantCore.h"
#include "model/core/CoreModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CallList)

namespace {
using CoreModelConnection = SafeConnection<CallList, CoreModel>;
} // namespace

QSharedPointer<CallList> CallList::create() {
	QSharedPointer<CallList> list(new CallList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	// Needs the finished shared pointer, so the constructor cannot do it.
	list->setSelf(list);
	return list;
}

CallList::CallList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	connect(this, &QAbstractItemModel::rowsRemoved, this, &CallList::dropHandles);
	connect(this, &QAbstractItemModel::modelReset, this, &CallList::dropHandles);
}

CallList::~CallList() {
	Thread::checkMainThread("~" + getClassName());
	// The base empties the rows after this part is gone: nothing of it may answer then.
	disconnect(this, nullptr, this, nullptr);
	mModelConnection.reset();
	mCurrentCall.reset();
}

void CallList::setSelf(QSharedPointer<CallList> me) {
	mModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	mBridge = makeBridge<CallListBridge>(mModelConnection.toWeakRef());
	auto list = this;
	mModelConnection->connectCoreSignal(&CallList::lUpdate, [list]() {
		toBridge(list->mModelConnection, list->mBridge, [](CallListBridge &bridge) { bridge.update(); });
	});
	mModelConnection->connectCoreSignal(&CallList::lMergeAll, [list]() {
		toBridge(list->mModelConnection, list->mBridge, [](CallListBridge &bridge) { bridge.mergeAllCalls(); });
	});
	mModelConnection->connectModelSignal(&CoreModel::lastCallEnded,
	                                     onBridge(mBridge, &CallListBridge::onLastCallEnded));
	mModelConnection->connectModelSignal(&CoreModel::callCreated, onBridge(mBridge, &CallListBridge::onCallCreated));
	// Asks for the calls that exist already; emitted before the connections above, it would reach
	// nobody.
	emit lUpdate();
}

void CallList::takeCalls(const QList<QSharedPointer<CallCore>> &calls, const QSharedPointer<CallCore> &current,
                         bool haveNonAdminMeeting) {
	Thread::checkMainThread(getClassName());
	QList<QSharedPointer<QObject>> rows;
	for (const auto &call : calls) {
		follow(call);
		rows << call;
	}
	// A call object replaced by a new one for the same call no longer speaks for its row.
	for (const auto &left : reloadItems(rows, &CallCore::getCallId))
		disconnect(left.get(), nullptr, this, nullptr);
	// Called directly too, since a call object exchanged within its row need not cause a removal
	// or a reset.
	dropHandles();
	setHaveCall(!calls.isEmpty());
	setHaveNonAdminMeeting(haveNonAdminMeeting);
	// Comes last, so that whoever answers currentCallChanged finds the new rows and flags; a null
	// `current` leaves no current call.
	setCurrentCall(current);
}

void CallList::addCall(const QSharedPointer<CallCore> &call) {
	follow(call);
	// Tested before the append: with 0 rows the new call becomes current, with 1 or more the
	// current call stays until a state change moves it.
	if (mList.isEmpty()) setCurrentCall(call);
	appendItem(call);
	setHaveCall(true);
	updateHaveNonAdminMeeting();
}

void CallList::follow(const QSharedPointer<CallCore> &call) {
	connect(call.get(), &CallCore::stateChanged, this, &CallList::onCallCoreStateChanged);
}

void CallList::onCallCoreStateChanged() {
	// sender() is set only while a signal is being delivered; called directly, this method does
	// nothing.
	auto *emitter = qobject_cast<CallCore *>(sender());
	if (!emitter) return;
	auto row = findItem(emitter).objectCast<CallCore>();
	switch (emitter->getState()) {
	case VantropeEnums::CallState::OutgoingProgress:
	case VantropeEnums::CallState::StreamsRunning:
	case VantropeEnums::CallState::Resuming:
		// Another leg of the conference shown already keeps the current call: every update of a
		// leg (a layout, a share, a peer's camera) would hand the calls window a new call, and so
		// would each address the conference invites, while it rings.
		if (!inCurrentConference(row)) setCurrentCall(row);
		break;
	case VantropeEnums::CallState::Released: {
		if (!row) return;
		disconnect(emitter, nullptr, this, nullptr);
		// The next call is picked while the released one is still current, because getNextCall
		// skips the current call. With rows A, B, C and B released as current, A is asked to
		// resume and becomes current, then B's row goes. With B alone, `next` is null and no call
		// is current.
		if (row == mCurrentCall) {
			auto next = getNextCall();
			// Whatever its state: a ringing call refuses to resume and stays as it is.
			if (next) emit next->lSetPaused(false);
			setCurrentCall(next);
		}
		// `row` still shares ownership here, so the call whose signal is being handled outlives
		// its row. The haveCall flag is left as it is: takeCalls or the bridge's onLastCallEnded
		// clears it.
		remove(row);
		break;
	}
	default:
		break;
	}
}

bool CallList::inCurrentConference(const QSharedPointer<CallCore> &call) const {
	// The current call is no other leg of itself, so it gives false, and setCurrentCall then
	// returns early as nothing changes. With A current in a conference, B in the same one gives
	// true and A stays; B without a conference gives false and takes over.
	if (!call || !mCurrentCall || call == mCurrentCall) return false;
	const auto mine = call->getConferenceCore(), current = mCurrentCall->getConferenceCore();
	return mine && current && mine->isSameConference(*current);
}

CallGui *CallList::getCurrentCall() const {
	return mCurrentCallHandle.current(mCurrentCall);
}

void CallList::setCurrentCall(CallGui *call) {
	// Handles are reduced to their calls before comparing, so a second handle over the current
	// call changes nothing; a null handle clears it.
	setCurrentCall(call ? call->getSharedCore() : QSharedPointer<CallCore>());
}

void CallList::setCurrentCall(const QSharedPointer<CallCore> &call) {
	if (call == mCurrentCall) return;
	// Stored before the signal, as its listeners read the value back at once.
	mCurrentCall = call;
	emit currentCallChanged();
}

void CallList::setHaveCall(bool haveCall) {
	if (haveCall == mHaveCall) return;
	mHaveCall = haveCall;
	emit haveCallChanged();
}

void CallList::setHaveNonAdminMeeting(bool have) {
	if (have == mHaveNonAdminMeeting) return;
	mHaveNonAdminMeeting = have;
	emit haveNonAdminMeetingChanged();
}

void CallList::updateHaveNonAdminMeeting() {
	bool have = false;
	for (int row = 0; row < mList.size(); ++row) {
		const auto call = getCallAt(row);
		const auto conference = call ? call->getConferenceCore() : nullptr;
		if (!conference) continue;
		const auto me = conference->getMe();
		qCDebug(lcCall) << "call is conference, me admin :" << me.get() << (me && me->isAdmin());
		// One such meeting is enough: an admin in the first conference and not in the second still
		// gives true. A conference without a "me" does not count.
		if (me && !me->isAdmin()) have = true;
	}
	setHaveNonAdminMeeting(have);
}

QSharedPointer<CallCore> CallList::getCallAt(int row) const {
	return ListProxy::getAt(row).objectCast<CallCore>();
}

QSharedPointer<CallCore> CallList::getFirstIncomingCall() const {
	// Row order decides between several ringing calls.
	for (int row = 0; row < mList.size(); ++row)
		if (auto call = getCallAt(row); call && call->getState() == VantropeEnums::CallState::IncomingReceived)
			return call;
	return nullptr;
}

QSharedPointer<CallCore> CallList::getNextCall() const {
	for (int row = 0; row < mList.size(); ++row)
		if (auto call = getCallAt(row); call && call != mCurrentCall) return call;
	return nullptr;
}

QSharedPointer<CallCore> CallList::findCallByCallId(const QString &callId) const {
	for (int row = 0; row < mList.size(); ++row)
		if (auto call = getCallAt(row); call && call->getCallId() == callId) return call;
	return nullptr;
}

QVariant CallList::data(const QModelIndex &index, int role) const {
	// An index of another model, such as a proxy over this list, counts its rows differently and
	// would name the wrong call.
	if (!hasItem(index, role) || index.row() < 0 || index.column() < 0 || index.model() != this) return QVariant();
	auto call = getCallAt(index.row());
	if (!call) return QVariant();
	// operator[] adds an empty entry for a call not seen yet. The QPointer also turns null if the
	// handle is deleted elsewhere, and both cases make a new handle below.
	auto &handle = mHandles[call.get()];
	if (!handle) {
		handle = new CallGui(call);
		// Owned here: the engine never deletes an object that has a parent.
		QJSEngine::setObjectOwnership(handle, QJSEngine::CppOwnership);
		// As child of the list the handle is deleted with it at the latest; the cast is needed
		// because data() is const.
		handle->setParent(const_cast<CallList *>(this));
	}
	return QVariant::fromValue(static_cast<QObject *>(handle.data()));
}

void CallList::dropHandles() {
	for (auto handle = mHandles.begin(); handle != mHandles.end();) {
		if (!findItem(handle.key())) {
			// Later: a view may still be tearing down the row's delegate.
			if (handle.value()) handle.value()->deleteLater();
			// erase() returns the following entry, so only the other branch advances.
			handle = mHandles.erase(handle);
		} else
			++handle;
	}
}
