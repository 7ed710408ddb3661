#include "core/call-history/CallHistoryCore.h"

#include "base/thread/BulkDeletion.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryList.h"
#include "core/conference/ConferenceInfoCore.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/core/CoreModel.h"

DEFINE_ABSTRACT_OBJECT(CallHistoryCore)

QSharedPointer<CallHistoryCore> CallHistoryCore::create(const std::shared_ptr<vantrope::CallLog> &callLog,
                                                        CallHistoryContact::ByAddress *contacts) {
	Thread::checkSipThread(QStringLiteral("CallHistoryCore::create"));
	QSharedPointer<CallHistoryCore> core(new CallHistoryCore(CallHistoryEntry::read(callLog, contacts)),
	                                     &deleteLaterInBulk);
	GuiThread::moveToGuiThread(core.get());
	if (const auto &contact = core->mEntry.contact())
		contact->follow(SharedGuiHandle<CallHistoryCore>(core), core->mEntry.waitsForAContact());
	return core;
}

QSharedPointer<CallHistoryCore> CallHistoryCore::ofRow(const CallHistoryEntry &entry, CallHistoryList *list) {
	Thread::checkMainThread(QStringLiteral("CallHistoryCore::ofRow"));
	QSharedPointer<CallHistoryCore> core(new CallHistoryCore(entry), &deleteLaterInBulk);
	core->mList = list;
	return core;
}

// QML's ownership is settled by the entry's handle (CallHistoryGui).
CallHistoryCore::CallHistoryCore(CallHistoryEntry entry) : mEntry(std::move(entry)) {}

CallHistoryCore::~CallHistoryCore() {
	Thread::checkMainThread("~" + getClassName());
}

QObject *CallHistoryCore::getConferenceInfoGui() const {
	return mConferenceInfoHandle.get(mEntry.conferenceInfo());
}

void CallHistoryCore::setDisplayName(const QString &name) {
	if (mEntry.getDisplayName() == name) return;
	mEntry.setDisplayName(name);
	emit displayNameChanged();
	if (mList) mList->entryNameChanged(this);
}

void CallHistoryCore::applyContactName(const QString &name, bool always, bool announceFriend) {
	if (always || mEntry.getDisplayName() != name) {
		mEntry.setDisplayName(name);
		emit displayNameChanged();
	}
	if (announceFriend) emit friendUpdated();
}

void CallHistoryCore::remove() {
	// A one-off answer: the entry hears of it in its own thread, if it is still there.
	requestInThread(
	    CoreModel::getInstance().get(), this,
	    [callLog = mEntry.callLog()]() { CallHistoryModel(callLog).removeCallHistory(); },
	    [](CallHistoryCore *entry) {
		    // Its row goes once the log is deleted: a reload before that would bring it back.
		    if (entry->mList) entry->mList->entryRemoved(entry);
		    emit entry->removed();
	    });
}
