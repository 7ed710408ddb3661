/*
 * Gives a view the calls of a CallList, filtered on the remote address and compared by it for
 * sorting, and passes on the list's current call and flags. The list is looked up through the
 * source model at each use; without one the flags read false. Writing the current call goes to the
 * list alone, whose queued signal then makes the proxy drop its handle, so that the next read asks
 * for a new one.
 */
#include "core/call/CallProxy.h"

#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"

DEFINE_ABSTRACT_OBJECT(CallProxy)

CallProxy::CallProxy(QObject *parent) {
	setParent(parent);
	connect(this, &QAbstractItemModel::rowsInserted, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::rowsRemoved, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxy::countChanged);
}

CallProxy::~CallProxy() = default;

CallList *CallProxy::callList() const {
	return qobject_cast<CallList *>(sourceModel());
}

CallGui *CallProxy::getCurrentCall() {
	// Null at first, after resetCurrentCall, or once the handle has been deleted; each case asks
	// the list again.
	if (!mCurrentCall)
		if (auto list = callList()) mCurrentCall = list->getCurrentCall();
	return mCurrentCall;
}

void CallProxy::setCurrentCall(CallGui *call) {
	// mCurrentCall is not touched here: it is renewed when the list reports the change.
	if (auto list = callList()) list->setCurrentCall(call);
}

bool CallProxy::getHaveCall() const {
	auto list = callList();
	return list && list->getHaveCall();
}

bool CallProxy::getHaveNonAdminMeeting() const {
	auto list = callList();
	return list && list->getHaveNonAdminMeeting();
}

void CallProxy::setShowCurrentCall(bool show) {
	if (show == mShowCurrentCall) return;
	mShowCurrentCall = show;
	emit showCurrentCallChanged();
}

void CallProxy::resetCurrentCall() {
	mCurrentCall = nullptr;
	emit currentCallChanged();
}

void CallProxy::setSourceModel(QAbstractItemModel *model) {
	// Read before the base swaps the source, since callList() would then return the new list. Both
	// directions are cut, or a merge asked of this proxy would still reach the old list.
	if (auto old = callList()) {
		disconnect(old, nullptr, this, nullptr);
		disconnect(this, &CallProxy::lMergeAll, old, nullptr);
	}
	if (auto list = qobject_cast<CallList *>(model)) {
		// Queued, so that bindings run after the list has finished its change: addCall, for one,
		// sets the current call before it appends the row.
		connect(list, &CallList::currentCallChanged, this, &CallProxy::resetCurrentCall, Qt::QueuedConnection);
		connect(list, &CallList::haveCallChanged, this, &CallProxy::haveCallChanged, Qt::QueuedConnection);
		connect(list, &CallList::haveNonAdminMeetingChanged, this, &CallProxy::haveNonAdminMeetingChanged,
		        Qt::QueuedConnection);
		connect(this, &CallProxy::lMergeAll, list, &CallList::lMergeAll);
	}
	// Past the base's own setter: nothing else is cut from the old source.
	QSortFilterProxyModel::setSourceModel(model);
	// A view made while a call runs read no current call before its list came.
	resetCurrentCall();
}

bool CallProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	auto list = callList();
	if (!list) return true;
	const auto call = list->getCallAt(sourceRow);
	if (!call) return false;
	// Compares the calls themselves, as two handles may stand for the same call.
	if (!mShowCurrentCall && call == list->getCurrentCallCore()) return false;
	if (mFilterText.isEmpty() || mFilterText == QStringLiteral("*")) return true;
	if (mPatternText != mFilterText) {
		mPatternText = mFilterText;
		// Escaped, so the text is searched literally: "a.b" is found in "xa.b" but not in "axb".
		mPattern = QRegularExpression(QRegularExpression::escape(mFilterText),
		                              QRegularExpression::CaseInsensitiveOption |
		                                  QRegularExpression::UseUnicodePropertiesOption);
	}
	return mPattern.match(call->getRemoteAddress()).hasMatch();
}

bool CallProxy::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	auto list = callList();
	if (!list) return false;
	const auto left = list->getCallAt(sourceLeft.row());
	const auto right = list->getCallAt(sourceRight.row());
	// QString's own order is case-sensitive, with "B" before "a". A missing call gives false both
	// ways, which counts as equal.
	return left && right && left->getRemoteAddress() < right->getRemoteAddress();
}
