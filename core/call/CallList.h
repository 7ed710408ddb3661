#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <memory>

namespace vantrope {
class Call;
}
class CallCore;
class CallGui;
class CoreModel;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/call/CallGui.h")

// Every call of the core as QML sees it, in the GUI thread, and which one is
// current. Calls enter when the core makes them and leave when released.
class CallList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
public:
	// GUI thread.
	static QSharedPointer<CallList> create();
	explicit CallList(QObject *parent = nullptr);
	~CallList() override;
	void setSelf(QSharedPointer<CallList> me);

	// SIP thread: the call object of a call, its state changes wired to this list.
	QSharedPointer<CallCore> createCallCore(const std::shared_ptr<vantrope::Call> &call);

	// A new handle at every read; null without a current call.
	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	void setCurrentCall(const QSharedPointer<CallCore> &call);
	QSharedPointer<CallCore> getCurrentCallCore() const { return mCurrentCall; }
	bool getHaveCall() const { return mHaveCall; }
	void setHaveCall(bool haveCall);
	bool getHaveNonAdminMeeting() const { return mHaveNonAdminMeeting; }
	void setHaveNonAdminMeeting(bool have);
	void updateHaveNonAdminMeeting();
	QSharedPointer<CallCore> getFirstIncomingCall() const;
	QSharedPointer<CallCore> getNextCall() const;
	// Whether `call` is another leg of the current call's conference.
	bool inCurrentConference(const QSharedPointer<CallCore> &call) const;
	QSharedPointer<CallCore> findCallByCallId(const QString &callId) const;
	QSharedPointer<CallCore> getCallAt(int row) const;

	// Role 0 of a row: the row's handle over its call, the same at every read while the row stays.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lUpdate();
	void lMergeAll();
	void haveCallChanged();
	void haveNonAdminMeetingChanged();
	void currentCallChanged();

private:
	void onCallCoreStateChanged();
	// The handles of rows gone go with them.
	void dropHandles();
	// SIP thread: every call of the core into one conference.
	void mergeAllCalls();

	bool mHaveCall = false;
	bool mHaveNonAdminMeeting = false;
	QSharedPointer<CallCore> mCurrentCall;
	HandleCache<CallCore, CallGui> mCurrentCallHandle;
	QSharedPointer<SafeConnection<CallList, CoreModel>> mModelConnection;
	// One handle per row, owned by the list, so that views and testers see stable row data.
	mutable QHash<const QObject *, QPointer<CallGui>> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
