#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/call/CallGui.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"

#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>

class ConferenceCore;
class CoreModel;
class ParticipantListBridge;
template <class A, class B> class SafeConnection;

// The participants of the conference of the call it follows, the local participant last, and
// the participant panel's requests. Rebuilt whole, in the SIP thread (ParticipantListBridge), on
// each participant change the conference reports; an invited address shows at once as a
// placeholder row.
class ParticipantList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantList> create();
	explicit ParticipantList(QObject *parent = nullptr);
	~ParticipantList() override;
	void setSelf(QSharedPointer<ParticipantList> me);

	CallGui *getCurrentCall() const { return mCurrentCall; }
	// A null call, or one without core, keeps the conference followed so far.
	void setCurrentCall(CallGui *call);
	void setConferenceCore(QSharedPointer<ConferenceCore> conference);

	// Invites `address` unless a row has it: a placeholder row, and the conference calls it
	// unless a call with it runs already.
	void addAddress(const QString &address);
	// Whether a row's address is the same SIP address (weak comparison). Blocks for the SIP thread,
	// SipJobs::kBlockingWaitMs at most: a row is added only once the answer is known.
	bool contains(const QString &address) const;
	// Asks the conference to remove the participant of a row with its address. The list's own
	// removals of a row stay beside it.
	Q_INVOKABLE void remove(ParticipantCore *participant);
	using ListProxy::remove;

	// One handle per row object while QML keeps it.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// What the bridge's jobs hand over, in this thread: the participants, in place of the rows.
	void setParticipants(const QList<QSharedPointer<ParticipantCore>> &participants);

signals:
	void lUpdateParticipants();
	void lSetParticipantAdminStatus(ParticipantCore *participant, bool status);
	void currentCallChanged();

private:
	using CoreModelConnection = SafeConnection<ParticipantList, CoreModel>;
	void updateParticipants();
	void setParticipantAdminStatus(ParticipantCore *participant, bool status);

	// QML owns the handle: one it deleted reads as null.
	QPointer<CallGui> mCurrentCall;
	QSharedPointer<ConferenceCore> mConference;
	QSharedPointer<CoreModelConnection> mCoreModelConnection;
	std::shared_ptr<ParticipantListBridge> mBridge;
	QMetaObject::Connection mCallConnection;
	QList<QMetaObject::Connection> mConferenceConnections;
	HandleCache<ParticipantCore, ParticipantGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
