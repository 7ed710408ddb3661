#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <memory>

class CallCore;
class CallGui;
class CallListBridge;
class CoreModel;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/call/CallGui.h")

// Every call of the core as QML sees it, in the GUI thread, and which one is
// current. Calls enter when the core makes them and leave when released; the
// list's bridge (CallListBridge) reads them in the SIP thread.
class CallList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
public:
	// GUI thread.
	static QSharedPointer<CallList> create();
	explicit CallList(QObject *parent = nullptr);
	~CallList() override;
	void setSelf(QSharedPointer<CallList> me);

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

	// What the bridge's jobs hand over, in this thread.
	// Every call of the core, which replace the rows, with the current one.
	void takeCalls(const QList<QSharedPointer<CallCore>> &calls, const QSharedPointer<CallCore> &current,
	               bool haveNonAdminMeeting);
	// A call the core has just made: the current one when it is the only one.
	void addCall(const QSharedPointer<CallCore> &call);

signals:
	void lUpdate();
	void lMergeAll();
	void haveCallChanged();
	void haveNonAdminMeetingChanged();
	void currentCallChanged();

private:
	// The list follows the state of each call it takes.
	void follow(const QSharedPointer<CallCore> &call);
	void onCallCoreStateChanged();
	// The handles of rows gone go with them.
	void dropHandles();

	bool mHaveCall = false;
	bool mHaveNonAdminMeeting = false;
	QSharedPointer<CallCore> mCurrentCall;
	HandleCache<CallCore, CallGui> mCurrentCallHandle;
	QSharedPointer<SafeConnection<CallList, CoreModel>> mModelConnection;
	std::shared_ptr<CallListBridge> mBridge;
	// One handle per row, owned by the list, so that views and testers see stable row data.
	mutable QHash<const QObject *, QPointer<CallGui>> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
