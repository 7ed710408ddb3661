/*
 * Keeps the device rows in step with the conference of the followed call. setCurrentCall takes the
 * call's conference and listens for a later one; setConferenceCore empties the rows, asks for a
 * build and connects to the conference's device and state events. A build travels through the
 * bridge to the SIP thread and returns to showBuild, which replaces the rows if its number is
 * still the latest. Builds and removals travel over the connection made in setSelf, which is why
 * create calls it before handing the list out.
 */
#include "core/participant/ParticipantDeviceList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantDeviceListBridge.h"
#include "model/core/CoreModel.h"
#include "vantrope/Address.h"
#include "vantrope/ParticipantDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceList)

namespace {
// Gives the same text as a row's uniqueAddress, parameters included, so that a library device can
// be matched to its row. Without a device or an address the text is empty.
QString uniqueAddressOf(const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	const auto address = device ? device->getAddress() : nullptr;
	return address ? StringConversion::cppStringToQString(address->asString()) : QString();
}
} // namespace

QSharedPointer<ParticipantDeviceList> ParticipantDeviceList::create() {
	QSharedPointer<ParticipantDeviceList> list(new ParticipantDeviceList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	// Cannot be done in the constructor: the connection needs the shared pointer, which exists
	// only once the object is built.
	list->setSelf(list);
	return list;
}

ParticipantDeviceList::ParticipantDeviceList(QObject *parent) : ListProxy(parent) {
	// The shared pointer owns the list, so the JavaScript engine must not collect it when QML lets
	// go of it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

ParticipantDeviceList::~ParticipantDeviceList() {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
}

void ParticipantDeviceList::setSelf(QSharedPointer<ParticipantDeviceList> me) {
	if (mCoreModelConnection) mCoreModelConnection->invalidate();
	mCoreModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	mBridge = makeBridge<ParticipantDeviceListBridge>(mCoreModelConnection.toWeakRef());
	// A conference set earlier gets a new build over the new connection, since the old one has
	// just been invalidated.
	if (mConference && mConference->getModel()) requestDevices(mConference->getModel(), false);
}

void ParticipantDeviceList::setCurrentCall(CallGui *call) {
	if (call == mCurrentCall) return;
	auto *oldCore = mCurrentCall ? mCurrentCall->getCore() : nullptr;
	// Another handle of the same call: only the handle is swapped. The connection below hangs on
	// the core, not on the handle, so it stays valid and the rows are not built again.
	if (call && oldCore && call->getCore() == oldCore) {
		mCurrentCall = call;
		qCDebug(lcConference).noquote() << log("Same call core");
		emit currentCallChanged();
		return;
	}
	// From here the former call can no longer change the conference, even when the new call is
	// null and nothing takes its place.
	disconnect(mCallConnection);
	mCurrentCall = call;
	if (auto *core = call ? call->getCore() : nullptr) {
		// The raw core pointer in the lambda is sound because the core is also the sender: Qt
		// drops the connection when it is destroyed.
		mCallConnection = connect(core, &CallCore::conferenceChanged, this, [this, core]() {
			const auto conference = core->getConferenceCore();
			qCDebug(lcConference).noquote() << log("Set conference") << this << " => " << conference.get();
			setConferenceCore(conference);
		});
		// The signal tells later changes only, so the conference the call already has is taken
		// here.
		const auto conference = core->getConferenceCore();
		qCDebug(lcConference).noquote() << log("Set conference") << this << " => " << conference.get();
		setConferenceCore(conference);
	}
	emit currentCallChanged();
}

void ParticipantDeviceList::setConferenceCore(QSharedPointer<ConferenceCore> conference) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (conference == mConference) return;
	// Another leg of the same conference (the calls window moving between its calls): the rows and
	// the conference object followed stay, so that no tile is made again and no device event that
	// the other object never heard of is missed.
	if (conference && mConference && conference->isSameConference(*mConference)) return;
	// Must come before the new conference is taken, or devices of the old one would still be added
	// to and removed from the new rows.
	for (const auto &connection : std::as_const(mConferenceConnections))
		disconnect(connection);
	mConferenceConnections.clear();
	mConference = conference;
	qCDebug(lcConference).noquote() << log(QString("Set Conference %1").arg(quintptr(conference.get())));
	// The old rows go at once rather than when the build arrives, so a view does not show the
	// former conference's devices in the meantime.
	resetData();
	if (!conference) return;
	qCDebug(lcConference) << "[ParticipantDeviceList] : request devices";
	if (const auto model = conference->getModel()) requestDevices(model, false);
	auto *core = conference.get();
	mConferenceConnections << connect(core, &ConferenceCore::participantDeviceAdded, this,
	                                  &ParticipantDeviceList::onDeviceAdded);
	mConferenceConnections << connect(core, &ConferenceCore::participantDeviceRemoved, this,
	                                  &ParticipantDeviceList::onDeviceRemoved);
	mConferenceConnections << connect(
	    core, &ConferenceCore::conferenceStateChanged, this,
	    [this](vantrope::Conference::State state) { onConferenceStateChanged(int(state)); });
}

void ParticipantDeviceList::stopFollowing() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Outdates a build under way: if number 4 is running, the counter becomes 5, and both the
	// bridge's check and the one in showBuild then refuse 4. The rows already shown are left as
	// they are.
	++*mBuilds;
	disconnect(mCallConnection);
	for (const auto &connection : std::as_const(mConferenceConnections))
		disconnect(connection);
	mConferenceConnections.clear();
	mCurrentCall = nullptr;
	mConference.reset();
}

void ParticipantDeviceList::requestDevices(const std::shared_ptr<ConferenceModel> &model, bool counted) {
	// Numbers rise with each request, so the latest wins. After requests 1 and 2, build 1 is
	// skipped if it has not started, and thrown away by showBuild if it has.
	const unsigned build = ++*mBuilds;
	// The job shares ownership of the counter and the model, so it can use both in the SIP thread
	// without reaching into the list.
	toBridge(mCoreModelConnection, mBridge,
	         [model, counted, build, builds = mBuilds](ParticipantDeviceListBridge &bridge) {
		         bridge.build(model, counted, build, builds);
	         });
}

void ParticipantDeviceList::showBuild(const QList<QSharedPointer<ParticipantDeviceCore>> &devices, bool counted,
                                      unsigned build) {
	// Checked again after the bridge's own check, as another request or stopFollowing may have
	// come while the devices were being read.
	if (mBuilds->load() != build) return;
	// The flag changes the log line only; the rows are set the same way.
	if (counted)
		qCDebug(lcConference) << "[ParticipantDeviceList] : set devices" << devices.size();
	else
		qCDebug(lcConference) << "[ParticipantDeviceList] : set devices";
	setDevices(devices);
}

void ParticipantDeviceList::setDevices(const QList<QSharedPointer<ParticipantDeviceCore>> &devices) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> rows;
	for (const auto &device : devices)
		rows << device.objectCast<QObject>();
	replaceItems(rows);
	qCDebug(lcConference).noquote() << log(QString("Add %1 devices").arg(devices.size()));
}

// Walks the rows in order and returns the first exact match, or null. The text is compared with
// its parameters, so two devices of one participant that differ only there stay apart.
QSharedPointer<ParticipantDeviceCore> ParticipantDeviceList::findDeviceByUniqueAddress(const QString &address) const {
	qCDebug(lcConference) << "address to find" << address;
	for (const auto &item : mList) {
		auto device = item.objectCast<ParticipantDeviceCore>();
		if (!device) continue;
		qCDebug(lcConference) << "address" << device->getUniqueAddress();
		if (device->getUniqueAddress() == address) return device;
	}
	return nullptr;
}

QSharedPointer<ParticipantDeviceCore> ParticipantDeviceList::getMe() const {
	return getDeviceAt(0);
}

QSharedPointer<ParticipantDeviceCore> ParticipantDeviceList::getDeviceAt(int row) const {
	return getAt(row).objectCast<ParticipantDeviceCore>();
}

void ParticipantDeviceList::onDeviceAdded(const std::shared_ptr<vantrope::ParticipantDevice> &,
                                          const QSharedPointer<ParticipantDeviceCore> &core) {
	// It may have come by a build meanwhile.
	if (!core || findDeviceByUniqueAddress(core->getUniqueAddress())) return;
	qCDebug(lcConference) << "[ParticipantDeviceList] : add a device";
	appendItem(core);
}

void ParticipantDeviceList::onDeviceRemoved(const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	const auto found = findDeviceByUniqueAddress(uniqueAddressOf(device));
	// Already gone with its conference: the call left it and the list was emptied first.
	if (!found) return;
	// Removal is posted, not done in place. The lambda holds the device, which therefore outlives
	// the wait; if a build replaces the rows first, the remove fails and is only logged.
	mCoreModelConnection->postToCore([found](ParticipantDeviceList &list) {
		qCDebug(lcConference) << "[ParticipantDeviceList] : remove a device" << found.get();
		if (!list.remove(found.objectCast<QObject>()))
			qCWarning(lcConference).noquote()
			    << list.log("Unable to remove") << found.get() << "as it is not part of the list";
	});
}

void ParticipantDeviceList::onConferenceStateChanged(int state) {
	qCDebug(lcConference) << "[ParticipantDeviceList] new state = " << state;
	// Reaching Created asks for a full build, whose result replaces rows gathered so far; other
	// states are logged and change nothing.
	if (state != int(vantrope::Conference::State::Created) || !mConference) return;
	if (const auto model = mConference->getModel()) requestDevices(model, true);
}

QVariant ParticipantDeviceList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role)) return QVariant();
	// The view receives a handle, not the core itself; the cache looks it up by the row's device.
	return QVariant::fromValue(mHandles.get(getDeviceAt(index.row())));
}
