/*
 * Puts a sorted and filtered view over a recordings list that each proxy makes for itself.
 * Reloading and removing go straight to that list, so removeAll() also deletes the files that the
 * search hides. The list's loading signals become the loading property.
 */
#include "core/recording/RecordingProxy.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(RecordingProxy)

namespace {
RecordingCore *recordingAt(const QAbstractItemModel *model, int row) {
	auto *list = qobject_cast<const RecordingList *>(model);
	return list ? qobject_cast<RecordingCore *>(list->getAt(row).get()) : nullptr;
}
} // namespace

RecordingProxy::RecordingProxy(QObject *parent) : LimitProxy(parent) {
	mList = RecordingList::create();
	connect(mList.get(), &RecordingList::listAboutToBeReset, this, &RecordingProxy::listAboutToBeReset);
	connect(mList.get(), &RecordingList::loadingChanged, this, [this](bool loading) {
		// create() asks for the first scan before these links exist, so mLoading starts true, and
		// only real changes are passed on.
		if (loading == mLoading) return;
		mLoading = loading;
		emit loadingChanged();
	});
	setSourceProxy(new SortFilterList(mList.get(), Qt::DescendingOrder));
}

RecordingProxy::~RecordingProxy() {
	// The nested model hangs on the shared list: it goes with this proxy.
	delete getSourceProxy();
}

void RecordingProxy::reload() {
	emit mList->lUpdate();
}

void RecordingProxy::removeAll() {
	mList->removeAll();
}

bool RecordingProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	if (mFilterText.isEmpty() || mFilterText == "*") return true;
	// The text is escaped and matched anywhere in a name: "a.b" finds that very text, not "axb".
	// Only a lone "*" means everything.
	const QRegularExpression search(QRegularExpression::escape(mFilterText),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	const RecordingCore *recording = recordingAt(sourceModel(), sourceRow);
	return recording && (recording->getDisplayName().contains(search) || recording->getFileName().contains(search));
}

bool RecordingProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const {
	const RecordingCore *left = recordingAt(sourceModel(), sourceLeft.row());
	const RecordingCore *right = recordingAt(sourceModel(), sourceRight.row());
	if (!left || !right) return false;
	// Equal dates fall back on the file name. The sort is descending, so of two such files "b.mkv"
	// comes before "a.mkv".
	if (left->getDateTime() == right->getDateTime()) return left->getFileName() < right->getFileName();
	return left->getDateTime() < right->getDateTime();
}
