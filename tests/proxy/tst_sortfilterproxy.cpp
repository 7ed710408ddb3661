/*
 * Checks a sorting and filtering proxy on its own and under a paging proxy that shows the head of
 * its rows. Many tests build a Chain of list, filter and page: a write goes in at one end, and the
 * page's rows, count, maximum and signals are read back. Spies are set up after the preparation,
 * so that they count what the tested step alone causes. The page size follows from three values
 * that the tests play against each other: the first page, the step and the current maximum.
 */
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include "ModelFixtures.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Numbers are padded to two digits, so rows(3) gives "r00", "r01", "r02", and the filter text "r0"
// matches the first ten rows.
QVariantList rows(int count, const QString &prefix = "r") {
	QVariantList list;
	for (int i = 0; i < count; ++i)
		list << QStringLiteral("%1%2").arg(prefix).arg(i, 2, 10, QChar('0'));
	return list;
}

// Keeps rows containing the filter text; filter type 1 also hides rows starting with "x".
class TextFilter : public SortFilterProxy {
public:
	using SortFilterProxy::SortFilterProxy;
	void setDeleteSource(bool value) { mDeleteSource = value; }
	// Mutable because filterAcceptsRow() is const; it shows whether a write made the proxy filter
	// again.
	mutable int filterCalls = 0;

protected:
	// The row is one of the source, so the text is read there and not through the proxy's own
	// index().
	bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
		++filterCalls;
		const QString text = sourceModel()->data(sourceModel()->index(row, 0, parent), 0).toString();
		if (getFilterType() == 1 && text.startsWith('x')) return false;
		return text.contains(getFilterText());
	}
};

// list → TextFilter → LimitProxy, each under a model tester.
struct Chain {
	explicit Chain(const QVariantList &items) {
		list = new StringList;
		list->appendItems(items);
		filter = new TextFilter(list);
		limit.setSourceProxy(filter);
		watch(list);
		watch(filter);
		watch(&limit);
	}
	// The body runs before the members are destroyed, so the list goes while the page still
	// exists.
	~Chain() { delete list; }
	QStringList shown() const {
		QStringList result;
		for (const QVariant &item : limit.getAll())
			result << item.toString();
		return result;
	}
	StringList *list;
	TextFilter *filter;
	LimitProxy limit;
};
} // namespace

class TestSortFilterProxy : public QObject {
	Q_OBJECT
private slots:
	void filterChanges_data();
	void filterChanges();
	void removeThroughSortedProxy();
	void countFollowsSourceReset();
	void sourceReplacedAndDeleted();

	void limitWithoutSource();
	void pagingTwelveRows();
	void unlimitedDisplayMoreKeepsEveryRow();
	void stepWrites_data();
	void stepWrites();
	void limitBelowFirstPage();
	void insertionGrowsFullPage_data();
	void insertionGrowsFullPage();
	void removalRefillsPage_data();
	void removalRefillsPage();
	void haveMoreFollowsFilter();
	void replacedFilterCarriesOver();
};

void TestSortFilterProxy::filterChanges_data() {
	QTest::addColumn<QByteArray>("property");
	QTest::addColumn<QVariant>("value");
	QTest::addColumn<QStringList>("shown");

	const QStringList all{"a1", "b2", "x1", "c3"};
	// The two "same" rows write the value a new filter already has, and must neither signal nor
	// filter again.
	QTest::newRow("same text") << QByteArray("filterText") << QVariant(QString()) << all;
	QTest::newRow("new text") << QByteArray("filterText") << QVariant(QString("1")) << QStringList{"a1", "x1"};
	QTest::newRow("same type") << QByteArray("filterType") << QVariant(0) << all;
	QTest::newRow("new type") << QByteArray("filterType") << QVariant(1) << QStringList{"a1", "b2", "c3"};
}

void TestSortFilterProxy::filterChanges() {
	QFETCH(QByteArray, property);
	QFETCH(QVariant, value);
	QFETCH(QStringList, shown);

	Chain chain(variants({"a1", "b2", "x1", "c3"}));
	// The property is known only at run time, so the signal is chosen by its signature; filter and
	// page both have it, and one string serves both spies.
	const char *signal = property == "filterText" ? SIGNAL(filterTextChanged()) : SIGNAL(filterTypeChanged(int));
	QSignalSpy changed(chain.filter, signal);
	QSignalSpy relayed(&chain.limit, signal);
	QSignalSpy counts(chain.filter, &SortFilterProxy::countChanged);
	// Building the chain and its testers may already have filtered rows; only calls made by the
	// write below may count.
	chain.filter->filterCalls = 0;

	// QML writes through the paging proxy, which forwards to the filter.
	QVERIFY(chain.limit.setProperty(property, value));

	// Each new value hides at least one of the four rows, so a shorter result marks a real change:
	// text "1" leaves two rows, type 1 leaves three.
	const bool isNew = shown.size() != 4;
	QCOMPARE(changed.count(), isNew ? 1 : 0);
	QCOMPARE(relayed.count(), isNew ? 1 : 0);
	// One pass over the four source rows: a single change must not filter twice.
	QCOMPARE(chain.filter->filterCalls, isNew ? 4 : 0);
	QCOMPARE(texts(*chain.filter), shown);
	QCOMPARE(chain.shown(), shown);
	QCOMPARE(chain.limit.property(property), value);
	QCOMPARE(counts.isEmpty(), !isNew);
	QCOMPARE(chain.filter->property("count").toInt(), shown.size());
	if (property == "filterType" && isNew) QCOMPARE(changed.first().first(), value);
}

void TestSortFilterProxy::removeThroughSortedProxy() {
	StringList list;
	// The source order differs from both sorted orders, so a proxy row taken for a source row
	// would remove the wrong item.
	list.appendItems(variants({"c", "a", "b"}));
	auto *proxy = new TextFilter(&list);
	proxy->setSortOrder(Qt::DescendingOrder);
	watch(&list);
	watch(proxy);
	QCOMPARE(texts(*proxy), QStringList({"c", "b", "a"}));
	QCOMPARE(proxy->getAt(1).toString(), QString("b"));
	QVERIFY(!proxy->getAt(3).isValid());

	// Row 1 of c, b, a is "b", which is row 2 of the source; source row 1 would have been "a".
	proxy->remove(1);
	QCOMPARE(texts(list), QStringList({"c", "a"}));
	// Two rows are left, so row 2 is past the end and the call changes nothing.
	proxy->remove(2);
	QCOMPARE(texts(list), QStringList({"c", "a"}));

	proxy->setSortOrder(Qt::AscendingOrder);
	QCOMPARE(texts(*proxy), QStringList({"a", "c"}));
	// The range is in sorted order too: a and c are rows 1 and 0 of the source, so removal has to
	// cope with rows that run backwards there.
	proxy->remove(0, 2);
	QCOMPARE(list.getCount(), 0);
}

void TestSortFilterProxy::countFollowsSourceReset() {
	StringList list;
	list.appendItems(rows(3));
	auto *proxy = new TextFilter(&list);
	watch(proxy);
	// Starts at -1 so that an announced count of 0 differs from no announcement.
	int announced = -1;
	// The count is read inside the handler: it must already be the new one when the signal goes
	// out.
	connect(proxy, &SortFilterProxy::countChanged, this, [&] { announced = proxy->getCount(); });

	list.replaceItems(rows(5));
	QCOMPARE(announced, 5);
	list.clearData();
	QCOMPARE(announced, 0);
}

void TestSortFilterProxy::sourceReplacedAndDeleted() {
	StringList first, second;
	first.appendItems(rows(2));
	second.appendItems(rows(4));
	// Turns null when the list is deleted, which is how the end of the test sees it.
	QPointer<StringList> owned = new StringList;
	auto *proxy = new TextFilter(&first);
	watch(proxy);

	// Connections from the proxy to the source it leaves are dropped with it.
	connect(proxy, &SortFilterProxy::filterTextChanged, &first, &StringList::clearData);
	proxy->setSourceModel(&second);
	// Emits filterTextChanged; were the connection above still there, it would empty the first
	// list.
	proxy->setFilterText("r0");
	QCOMPARE(first.getCount(), 2);
	QCOMPARE(proxy->getCount(), 4);

	proxy->setSourceModel(owned);
	// Set only once the heap list is the source: the other two live on the stack, and a proxy must
	// not delete them.
	proxy->setDeleteSource(true);
	delete proxy;
	// Handles pending deferred deletions now, as no event loop turns before the check.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	QVERIFY(owned.isNull());
}

// With no source the calls do nothing: a filter text or type written now is not kept, and both
// read back as their defaults.
void TestSortFilterProxy::limitWithoutSource() {
	LimitProxy limit;
	watch(&limit);
	QSignalSpy maxChanges(&limit, &LimitProxy::maxDisplayItemsChanged);
	limit.displayMore();
	limit.setFilterText("a");
	limit.setFilterType(2);
	QCOMPARE(limit.property("count").toInt(), 0);
	QCOMPARE(limit.property("haveMore").toBool(), false);
	QVERIFY(limit.getAll().isEmpty());
	QVERIFY(!limit.getAt(0).isValid());
	QCOMPARE(limit.getFilterText(), QString());
	QCOMPARE(limit.getFilterType(), 0);
	QCOMPARE(maxChanges.count(), 0);
}

void TestSortFilterProxy::pagingTwelveRows() {
	Chain chain(rows(12));
	LimitProxy &limit = chain.limit;
	QSignalSpy maxChanges(&limit, &LimitProxy::maxDisplayItemsChanged);

	limit.setProperty("initialDisplayItems", 5);
	QCOMPARE(limit.getMaxDisplayItems(), 5);
	QCOMPARE(limit.getCount(), 5);
	QVERIFY(limit.getHaveMore());
	QCOMPARE(chain.shown(), texts(*chain.list).mid(0, 5));
	QCOMPARE(limit.getAt(4).toString(), QString("r04"));

	// The step is 5: 5 + 5 = 10, then 15 is cut to the 12 rows there are, and the third call stays
	// at 12.
	const QList<int> expected{10, 12, 12};
	for (int max : expected) {
		limit.displayMore();
		QCOMPARE(limit.getMaxDisplayItems(), max);
		QCOMPARE(limit.getCount(), max);
	}
	QCOMPARE(maxChanges.count(), 3); // the first page, 10 and 12; the last call changes nothing
	QVERIFY(!limit.getHaveMore());

	// A reset of the list keeps the page size.
	limit.setMaxDisplayItems(10);
	// Three rows under a maximum of 10 show three; the maximum must not shrink to 3, or the next
	// reset would show too few.
	chain.list->replaceItems(rows(3));
	QCOMPARE(limit.getCount(), 3);
	chain.list->replaceItems(rows(12));
	QCOMPARE(limit.getCount(), 10);
	QCOMPARE(limit.getMaxDisplayItems(), 10);
}

// A maximum of -1 means no limit. Adding the step of 5 to it would give 4 and hide eight of the
// twelve rows.
void TestSortFilterProxy::unlimitedDisplayMoreKeepsEveryRow() {
	Chain chain(rows(12));
	QSignalSpy maxChanges(&chain.limit, &LimitProxy::maxDisplayItemsChanged);
	chain.limit.displayMore();
	QCOMPARE(chain.limit.getMaxDisplayItems(), -1);
	QCOMPARE(chain.limit.getCount(), 12);
	QCOMPARE(maxChanges.count(), 0);
}

// A step starts at 5; zero and negative values are refused, since displayMore() could not grow the
// page with them.
void TestSortFilterProxy::stepWrites_data() {
	QTest::addColumn<int>("value");
	QTest::addColumn<int>("step");
	QTest::newRow("zero") << 0 << 5;
	QTest::newRow("negative") << -3 << 5;
	QTest::newRow("same") << 5 << 5;
	QTest::newRow("new") << 7 << 7;
}

void TestSortFilterProxy::stepWrites() {
	QFETCH(int, value);
	QFETCH(int, step);
	LimitProxy limit;
	QSignalSpy changes(&limit, &LimitProxy::displayItemsStepChanged);
	limit.setProperty("displayItemsStep", value);
	QCOMPARE(limit.getDisplayItemsStep(), step);
	QCOMPARE(changes.count(), step == 5 ? 0 : 1);
}

// The first page may not be larger than the maximum: lowering the maximum from 5 to 3 takes the
// first page down with it, each with one signal.
void TestSortFilterProxy::limitBelowFirstPage() {
	Chain chain(rows(12));
	chain.limit.setInitialDisplayItems(5);
	QSignalSpy initialChanges(&chain.limit, &LimitProxy::initialDisplayItemsChanged);
	QSignalSpy maxChanges(&chain.limit, &LimitProxy::maxDisplayItemsChanged);

	chain.limit.setMaxDisplayItems(3);
	QCOMPARE(chain.limit.getInitialDisplayItems(), 3);
	QCOMPARE(chain.limit.getMaxDisplayItems(), 3);
	QCOMPARE(initialChanges.count(), 1);
	QCOMPARE(maxChanges.count(), 1);
	QCOMPARE(chain.limit.getCount(), 3);
}

// The first page is 5 in each case. One arrival that fills the page exactly (4 + 1) already raises
// the maximum to 6, while a batch that runs past it (2 + 6) leaves it at 5. Three arrivals on a
// full page raise it by one, not three.
void TestSortFilterProxy::insertionGrowsFullPage_data() {
	QTest::addColumn<int>("before");
	QTest::addColumn<int>("added");
	QTest::addColumn<bool>("prepend");
	QTest::addColumn<int>("max");
	QTest::addColumn<int>("count");

	QTest::newRow("full page, one appended") << 5 << 1 << false << 6 << 6;
	QTest::newRow("short page, one appended") << 3 << 1 << false << 5 << 4;
	QTest::newRow("page filled by the arrival") << 4 << 1 << false << 6 << 5;
	QTest::newRow("full page, three in one batch") << 5 << 3 << false << 6 << 6;
	QTest::newRow("short page, a batch past it") << 2 << 6 << false << 5 << 5;
	// The page held r00 to r04; with n00 in front it needs six places to keep r04 visible.
	QTest::newRow("long list, one prepended") << 8 << 1 << true << 6 << 6;
}

void TestSortFilterProxy::insertionGrowsFullPage() {
	QFETCH(int, before);
	QFETCH(int, added);
	QFETCH(bool, prepend);
	QFETCH(int, max);
	QFETCH(int, count);

	Chain chain(rows(before));
	// Set after the first rows are in, so only the insertion below can raise the maximum.
	chain.limit.setInitialDisplayItems(5);
	if (prepend)
		chain.list->prependItems(rows(added, "n"));
	else
		chain.list->appendItems(rows(added, "n"));

	QCOMPARE(chain.limit.getMaxDisplayItems(), max);
	QCOMPARE(chain.limit.getCount(), count);
	// The page is the head of the list: an arrival pushes no visible row out.
	QCOMPARE(chain.shown(), texts(*chain.list).mid(0, count));
}

// A removal leaves the maximum at 5. With eight rows r05 moves up into the page; with five nothing
// can, and four remain.
void TestSortFilterProxy::removalRefillsPage_data() {
	QTest::addColumn<int>("before");
	QTest::addColumn<QStringList>("shown");

	QTest::newRow("rows behind the page") << 8 << QStringList{"r00", "r02", "r03", "r04", "r05"};
	QTest::newRow("nothing behind") << 5 << QStringList{"r00", "r02", "r03", "r04"};
}

void TestSortFilterProxy::removalRefillsPage() {
	QFETCH(int, before);
	QFETCH(QStringList, shown);

	Chain chain(rows(before));
	chain.limit.setInitialDisplayItems(5);
	// The handlers keep the last value read, so signals on the way are allowed, but the last must
	// come after the page is refilled.
	int announced = -1;
	bool announcedMore = false;
	connect(&chain.limit, &LimitProxy::countChanged, this, [&] { announced = chain.limit.getCount(); });
	connect(&chain.limit, &LimitProxy::haveMoreChanged, this, [&] { announcedMore = chain.limit.getHaveMore(); });

	QVERIFY(chain.list->removeAt(1));
	QCOMPARE(chain.shown(), shown);
	QCOMPARE(chain.limit.getMaxDisplayItems(), 5);
	// A view bound to count and haveMore reads the final page.
	QCOMPARE(announced, shown.size());
	// Seven rows remain of eight, more than the page of 5; of five only four remain, and the flag
	// stays false.
	QCOMPARE(announcedMore, before - 1 > 5);
}

void TestSortFilterProxy::haveMoreFollowsFilter() {
	// Five "r" rows and seven "x" rows: under type 1 the five fill the page exactly and nothing is
	// behind it.
	QVariantList items = rows(5);
	items << rows(7, "x");
	Chain chain(items);
	chain.limit.setFilterType(1);
	chain.limit.setInitialDisplayItems(5);
	QVERIFY(!chain.limit.getHaveMore());
	bool announced = false;
	connect(&chain.limit, &LimitProxy::haveMoreChanged, this, [&] { announced = chain.limit.getHaveMore(); });

	// The rows that come back all fall behind the full page, which itself stays the same.
	chain.limit.setFilterType(0);
	QCOMPARE(chain.limit.getCount(), 5);
	QVERIFY(announced);
}

// The page hands its filter text and type to each new filter. The second replacement shows that
// values which were themselves carried over are passed on again.
void TestSortFilterProxy::replacedFilterCarriesOver() {
	Chain chain(rows(8));
	chain.limit.setFilterText("r0");
	chain.limit.setFilterType(1);

	auto *second = new TextFilter(chain.list);
	chain.limit.setSourceProxy(second);
	QCOMPARE(second->getFilterText(), QString("r0"));
	QCOMPARE(second->getFilterType(), 1);

	auto *third = new TextFilter(chain.list);
	chain.limit.setSourceProxy(third);
	QCOMPARE(third->getFilterText(), QString("r0"));
	QCOMPARE(third->getFilterType(), 1);

	// Only the current filter's changes reach the page.
	QSignalSpy relayed(&chain.limit, &LimitProxy::filterTextChanged);
	chain.filter->setFilterText("r01");
	second->setFilterText("r02");
	QCOMPARE(relayed.count(), 0);
	// Also widens the filter, as "r99" below does not contain "r0" and would never reach the page.
	third->setFilterText("r");
	QCOMPARE(relayed.count(), 1);

	// Each arrival grows a full page by one row, however often the filter was replaced.
	chain.limit.setInitialDisplayItems(5);
	chain.list->appendItem(QString("r99"));
	QCOMPARE(chain.limit.getMaxDisplayItems(), 6);
	QCOMPARE(chain.limit.getCount(), 6);
}

// Models need no window system, so the tests run on a core application.
QTEST_GUILESS_MAIN(TestSortFilterProxy)
#include "tst_sortfilterproxy.moc"
