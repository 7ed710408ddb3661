/*
 * Shows one participant list through a sorting and filtering model and passes QML's requests to
 * that list. Rows go from the ParticipantList through the SortFilterList to this LimitProxy. The
 * followed call is kept by the list alone, so its change signal is forwarded to refresh the
 * properties here.
 */
#include "core/participant/ParticipantProxy.h"

#include "base/LogCategories.h"
#include "core/call/CallGui.h"

DEFINE_ABSTRACT_OBJECT(ParticipantProxy)

ParticipantProxy::ParticipantProxy(QObject *parent) : LimitProxy(parent), mList(ParticipantList::create()) {
	// `count` is read again for a new call, as `currentCall` is.
	connect(mList.get(), &ParticipantList::currentCallChanged, this, &ParticipantProxy::currentCallChanged);
	connect(mList.get(), &ParticipantList::currentCallChanged, this, &LimitProxy::countChanged);
	// Ascending puts first whatever lessThan calls smaller, so the order shown is decided there.
	mSortFilterList = new SortFilterList(mList.get(), Qt::AscendingOrder);
	setSourceProxy(mSortFilterList);
}

ParticipantProxy::~ParticipantProxy() {
	// The nested model is the list's child; the list itself goes later, through the event loop.
	delete getSourceProxy();
}

CallGui *ParticipantProxy::getCurrentCall() const {
	return mList ? mList->getCurrentCall() : nullptr;
}

// No signal is emitted here: the list emits its own when the call differs, and the constructor
// forwards it.
void ParticipantProxy::setCurrentCall(CallGui *call) {
	qCDebug(lcConference) << "[ParticipantProxy] set current call " << this << " => " << call;
	if (mList) mList->setCurrentCall(call);
}

bool ParticipantProxy::getShowMe() const {
	return mSortFilterList->mShowMe;
}

void ParticipantProxy::setShowMe(bool show) {
	if (show == mSortFilterList->mShowMe) return;
	// Set before invalidate(), because the filter reads the flag while it runs again.
	mSortFilterList->mShowMe = show;
	emit showMeChanged();
	invalidate();
}

void ParticipantProxy::addAddress(const QString &address) {
	mList->addAddress(address);
}

// Addresses are added one by one, so each check sees the rows added before it. With two addresses
// and an empty list, the first is not compared with anything, while the second may wait for the
// SIP thread.
void ParticipantProxy::addAddresses(const QStringList &addresses) {
	for (const auto &address : addresses)
		mList->addAddress(address);
}

void ParticipantProxy::removeParticipant(ParticipantCore *participant) {
	if (participant) mList->remove(participant);
}

// Emitting the list's signal runs the handler connected in its setSelf, which drops a null
// participant.
void ParticipantProxy::setParticipantAdminStatus(ParticipantCore *participant, bool status) {
	emit mList->lSetParticipantAdminStatus(participant, status);
}

bool ParticipantProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	if (mShowMe) return true;
	auto *list = qobject_cast<ParticipantList *>(sourceModel());
	return list && list->getAt(sourceRow).objectCast<ParticipantCore>();
}

// The latest to join first, the local participant last; a tie keeps the list's order.
bool ParticipantProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	auto *list = qobject_cast<ParticipantList *>(sourceModel());
	const auto left = list ? list->getAt(sourceLeft.row()).objectCast<ParticipantCore>() : nullptr;
	const auto right = list ? list->getAt(sourceRight.row()).objectCast<ParticipantCore>() : nullptr;
	// Rows without a participant compare as equal, which leaves them in the list's order.
	if (!left || !right) return false;
	// With a remote participant on the left and the local one on the right this gives true, and
	// false the other way round, whatever their creation times.
	if (left->isMe() != right->isMe()) return right->isMe();
	// Left created at 12:05 and right at 12:00 gives true, so the later one comes first.
	return left->getCreationTime() > right->getCreationTime();
}
