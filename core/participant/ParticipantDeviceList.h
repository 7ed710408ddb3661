#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/call/CallGui.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <atomic>
#include <memory>

class ConferenceCore;
class ConferenceModel;
class CoreModel;
class ParticipantDeviceListBridge;
template <class A, class B> class SafeConnection;

// The devices of the conference of the call it follows, in the library's order at the last
// build, later arrivals at the end. A build reads the library and makes the device objects in
// the SIP thread (ParticipantDeviceListBridge) and replaces the rows in one reset; the
// conference's device events then add and remove single rows.
class ParticipantDeviceList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantDeviceList> create();
	explicit ParticipantDeviceList(QObject *parent = nullptr);
	~ParticipantDeviceList() override;
	void setSelf(QSharedPointer<ParticipantDeviceList> me);

	CallGui *getCurrentCall() const { return mCurrentCall; }
	// A null call, or one without core, keeps the conference followed so far.
	void setCurrentCall(CallGui *call);
	void setConferenceCore(QSharedPointer<ConferenceCore> conference);
	// No view shows the rows any more (the view went with its layout): the call and conference are
	// no longer followed, and a build under way is dropped in both threads.
	void stopFollowing();

	void setDevices(const QList<QSharedPointer<ParticipantDeviceCore>> &devices);
	QSharedPointer<ParticipantDeviceCore> findDeviceByUniqueAddress(const QString &address) const;
	// The first row's device, whichever it is; null when empty.
	QSharedPointer<ParticipantDeviceCore> getMe() const;
	QSharedPointer<ParticipantDeviceCore> getDeviceAt(int row) const;

	// One handle per row object while QML keeps it.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// What the bridge's jobs hand over, in this thread: the devices of build number `build`, in
	// place of the rows unless a later build was asked for meanwhile.
	void showBuild(const QList<QSharedPointer<ParticipantDeviceCore>> &devices, bool counted, unsigned build);

signals:
	void currentCallChanged();

private:
	using CoreModelConnection = SafeConnection<ParticipantDeviceList, CoreModel>;
	void requestDevices(const std::shared_ptr<ConferenceModel> &model, bool counted);
	void onDeviceAdded(const std::shared_ptr<vantrope::ParticipantDevice> &device,
	                   const QSharedPointer<ParticipantDeviceCore> &core);
	void onDeviceRemoved(const std::shared_ptr<const vantrope::ParticipantDevice> &device);
	void onConferenceStateChanged(int state);

	// QML owns the handle: one it deleted reads as null.
	QPointer<CallGui> mCurrentCall;
	QSharedPointer<ConferenceCore> mConference;
	QSharedPointer<CoreModelConnection> mCoreModelConnection;
	std::shared_ptr<ParticipantDeviceListBridge> mBridge;
	QMetaObject::Connection mCallConnection;
	QList<QMetaObject::Connection> mConferenceConnections;
	// Bumped by each build asked and by stopFollowing: a build that is no longer the latest is
	// dropped. Handed to the bridge with each build, which reads it through its own reference.
	std::shared_ptr<std::atomic<unsigned>> mBuilds = std::make_shared<std::atomic<unsigned>>(0);
	HandleCache<ParticipantDeviceCore, ParticipantDeviceGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
