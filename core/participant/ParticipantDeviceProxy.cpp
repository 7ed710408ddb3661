/*
 * Presents a private device list to a call view, sorted so that the local user's device comes
 * last. The call set here is passed to the list, whose rows reach the view through the nested
 * SortFilterList; the list's signals are passed on as the proxy's own.
 */
#include "core/participant/ParticipantDeviceProxy.h"

#include "base/LogCategories.h"
#include "core/call/CallGui.h"

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceProxy)

ParticipantDeviceProxy::ParticipantDeviceProxy(QObject *parent) :
    LimitProxy(parent), mList(ParticipantDeviceList::create()) {
	// After the change is over: views read `me` from rows already in place.
	connect(mList.get(), &Proxy::countChanged, this, &ParticipantDeviceProxy::meChanged, Qt::QueuedConnection);
	connect(mList.get(), &ParticipantDeviceList::currentCallChanged, this, &ParticipantDeviceProxy::currentCallChanged);
	setSourceProxy(new SortFilterList(mList.get(), Qt::AscendingOrder));
}

ParticipantDeviceProxy::~ParticipantDeviceProxy() {
	// The list outlives this proxy for a while, so it must be told to stop: otherwise it would go
	// on following the call and taking builds for nobody.
	mList->stopFollowing();
	// The nested model is the list's child; the list itself goes later, through the event loop.
	delete getSourceProxy();
}

CallGui *ParticipantDeviceProxy::getCurrentCall() const {
	return mList->getCurrentCall();
}

void ParticipantDeviceProxy::setCurrentCall(CallGui *call) {
	qCDebug(lcConference).noquote() << log("Set current call") << this << " => " << call;
	mList->setCurrentCall(call);
}

ParticipantDeviceGui *ParticipantDeviceProxy::getMe() const {
	return mMeHandle.current(mList->getMe());
}

void ParticipantDeviceProxy::setQmlName(const QString &name) {
	if (name == mQmlName) return;
	mQmlName = name;
	emit qmlNameChanged();
}

QString ParticipantDeviceProxy::logFormat() const {
	return logFormatNamed(mQmlName);
}

bool ParticipantDeviceProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool ParticipantDeviceProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft,
                                                      const QModelIndex &sourceRight) const {
	auto *list = qobject_cast<ParticipantDeviceList *>(sourceModel());
	const auto left = list ? list->getDeviceAt(sourceLeft.row()) : nullptr;
	const auto right = list ? list->getDeviceAt(sourceRight.row()) : nullptr;
	const bool leftIsMe = left && left->isMe();
	const bool rightIsMe = right && right->isMe();
	// When just one side is the local device, the other sorts first: list rows me, A, B are shown
	// as A, B, me.
	if (leftIsMe != rightIsMe) return rightIsMe;
	// Two local rows are equal, false both ways round, which keeps the ordering consistent; other
	// rows follow their list position.
	return !leftIsMe && sourceLeft.row() < sourceRight.row();
}
