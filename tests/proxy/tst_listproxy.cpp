/*
 * Drives the list models through their public calls and checks what a view would notice: row
 * texts, row numbers in signals, resets and count changes. The table-driven tests take their cases
 * from a paired data method, and each test puts a model tester on a list early on, so an
 * inconsistent notification aborts the run even where no comparison looks for it. Spies and change
 * logs are created after the starting rows are in place, so they record just the operation under
 * test. The last test adds script engines and a handle cache, and runs queued deletions by hand to
 * see which handles survive.
 */
#include "base/proxy/HandleCache.h"
#include "base/proxy/HandleEngineWatch.h"
#include "base/proxy/ListProxy.h"
#include "base/proxy/VariantList.h"

#include "../common/RowChanges.h"
#include "ModelFixtures.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

namespace {
// Collects log lines, for the paths that must stay silent.
QStringList gMessages;
// Qt takes a plain function as message handler, hence the file-level list. While this is
// installed, messages bypass the test framework's own handler.
void collect(QtMsgType, const QMessageLogContext &, const QString &message) {
	gMessages << message;
}
} // namespace

class TestListProxy : public QObject {
	Q_OBJECT
private slots:
	// Qt Test runs this once, before the other slots.
	void initTestCase();
	void insertAndReset_data();
	void insertAndReset();
	void removeRows_data();
	void removeRows();
	void dataOutsideRows();
	void objectListRemoveAndFind();
	void itemsReleasedWhenTheyLeave();
	void variantListWrites();
	void updateAnnouncesRows_data();
	void updateAnnouncesRows();
	void reloadGivesBackTheObjectsThatLeft();
	void handlesFollowTheirRows();
};

namespace {
// A row object and its QML handle, as the lists of the program pair them.
class Row : public QObject {
	Q_OBJECT
};
class RowHandle : public QObject {
	Q_OBJECT
public:
	// Handed to the engine, as the program's handles are.
	explicit RowHandle(QSharedPointer<Row> row) : mRow(std::move(row)) {
		// Explicit ownership lets the collector delete a handle once an engine has wrapped it and
		// no script reaches it. A handle that was never wrapped is unknown to any engine, so
		// whoever took it has to delete it.
		QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	}
	// Shared, so the row object lives at least as long as its handle.
	QSharedPointer<Row> mRow;
};
} // namespace

void TestListProxy::initTestCase() {
	// Role 0 of an object list holds the object, for QML; the model tester wants
	// the display role to read as text, as widget views do.
	QMetaType::registerConverterFunction(
	    [](const void *from, void *to) {
		    *static_cast<QString *>(to) = (*static_cast<QObject *const *>(from))->objectName();
		    // Reports the conversion as successful; returning false would make the variant yield
		    // no text.
		    return true;
	    },
	    QMetaType::fromType<QObject *>(), QMetaType::fromType<QString>());
}

// The announced rows are inclusive and numbered as they stand after the insertion: three items
// appended to two rows give 2 to 4.
void TestListProxy::insertAndReset_data() {
	QTest::addColumn<QStringList>("before");
	QTest::addColumn<QString>("operation");
	QTest::addColumn<QStringList>("items");
	QTest::addColumn<QStringList>("after");
	QTest::addColumn<int>("first"); // announced inserted rows, -1 for none
	QTest::addColumn<int>("last");
	QTest::addColumn<bool>("reset");

	const QStringList ab{"a", "b"};
	QTest::newRow("append batch") << ab << "appendItems" << QStringList{"c", "d", "e"}
	                              << QStringList{"a", "b", "c", "d", "e"} << 2 << 4 << false;
	// An empty batch must stay silent, because a range for it would end before it starts (2 to 1).
	QTest::newRow("append nothing") << ab << "appendItems" << QStringList{} << ab << -1 << -1 << false;
	// The batch keeps its own order in front: c, d, e, not e, d, c.
	QTest::newRow("prepend batch") << ab << "prependItems" << QStringList{"c", "d", "e"}
	                               << QStringList{"c", "d", "e", "a", "b"} << 0 << 2 << false;
	QTest::newRow("prepend nothing") << ab << "prependItems" << QStringList{} << ab << -1 << -1 << false;
	QTest::newRow("append one") << ab << "appendItem" << QStringList{"c"} << QStringList{"a", "b", "c"} << 2 << 2
	                            << false;
	QTest::newRow("prepend one") << ab << "prependItem" << QStringList{"c"} << QStringList{"c", "a", "b"} << 0 << 0
	                             << false;
	// A replacement is announced as one reset, not as a removal plus an insertion, so no inserted
	// rows are expected.
	QTest::newRow("replace") << ab << "replaceItems" << QStringList{"c"} << QStringList{"c"} << -1 << -1 << true;
	QTest::newRow("clear") << ab << "clearData" << QStringList{} << QStringList{} << -1 << -1 << true;
}

void TestListProxy::insertAndReset() {
	QFETCH(QStringList, before);
	QFETCH(QString, operation);
	QFETCH(QStringList, items);
	QFETCH(QStringList, after);
	QFETCH(int, first);
	QFETCH(int, last);
	QFETCH(bool, reset);

	StringList list;
	watch(&list);
	// Filling the list causes a reset of its own, so this has to come before the spies.
	list.replaceItems(variants(before));
	QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
	QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
	QSignalSpy counts(&list, &Proxy::countChanged);

	const QVariantList values = variants(items);
	// The single-item operations take the first value, so their table rows need at least one item.
	if (operation == "appendItems")
		list.appendItems(values);
	else if (operation == "prependItems")
		list.prependItems(values);
	else if (operation == "appendItem")
		list.appendItem(values.first());
	else if (operation == "prependItem")
		list.prependItem(values.first());
	else if (operation == "replaceItems")
		list.replaceItems(values);
	else if (operation == "clearData")
		list.clearData();

	QCOMPARE(texts(list), after);
	if (first < 0) {
		QCOMPARE(inserted.count(), 0);
	} else {
		QCOMPARE(inserted.count(), 1);
		// Argument 0 of the signal is the parent index; 1 and 2 are the first and last row.
		QCOMPARE(inserted.first().at(1).toInt(), first);
		QCOMPARE(inserted.first().at(2).toInt(), last);
	}
	QCOMPARE(resets.count(), reset ? 1 : 0);
	// The condition groups as (first >= 0 || reset), so an operation that changes something
	// announces the count once and an empty batch not at all.
	QCOMPARE(counts.count(), first >= 0 || reset ? 1 : 0);
	// Read by name through the meta-object, the way QML does; both names must give the same
	// number.
	QCOMPARE(list.property("count").toInt(), after.size());
	QCOMPARE(list.property("length").toInt(), after.size());
}

void TestListProxy::removeRows_data() {
	QTest::addColumn<int>("row");
	QTest::addColumn<int>("count");
	QTest::addColumn<bool>("result");
	QTest::addColumn<QStringList>("after");

	QTest::newRow("tail") << 1 << 2 << true << QStringList{"a"};
	QTest::newRow("all") << 0 << 3 << true << QStringList{};
	// Two rows from row 2 would need four rows and there are three, so nothing is removed, not
	// even the one row that exists.
	QTest::newRow("past the end") << 2 << 2 << false << QStringList{"a", "b", "c"};
	QTest::newRow("negative row") << -1 << 1 << false << QStringList{"a", "b", "c"};
	QTest::newRow("negative count") << 0 << -1 << false << QStringList{"a", "b", "c"};
	// Removing no rows is accepted while the start is at most the count: 3 + 0 fits in three rows,
	// but 4 + 0 below does not.
	QTest::newRow("none at the end") << 3 << 0 << true << QStringList{"a", "b", "c"};
	QTest::newRow("none past the end") << 4 << 0 << false << QStringList{"a", "b", "c"};
}

void TestListProxy::removeRows() {
	QFETCH(int, row);
	QFETCH(int, count);
	QFETCH(bool, result);
	QFETCH(QStringList, after);

	StringList list;
	watch(&list);
	list.appendItems(variants({"a", "b", "c"}));
	QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
	QSignalSpy counts(&list, &Proxy::countChanged);

	QCOMPARE(list.removeRows(row, count), result);
	QCOMPARE(texts(list), after);
	// Removal is the one change possible here, so a different size is enough to tell that signals
	// are due.
	const bool changed = after.size() != 3;
	QCOMPARE(removed.count(), changed ? 1 : 0);
	if (changed) {
		QCOMPARE(removed.first().at(1).toInt(), row);
		// The last row is inclusive: for "tail", 1 + 2 - 1 = 2.
		QCOMPARE(removed.first().at(2).toInt(), row + count - 1);
	}
	QCOMPARE(counts.count(), changed ? 1 : 0);
}

void TestListProxy::dataOutsideRows() {
	StringList list;
	watch(&list);
	list.appendItems(variants({"a", "b", "c"}));
	// A plain index is not adjusted by the model, unlike a persistent one, so it still says row 2
	// once two rows are left.
	const QModelIndex stale = list.index(2, 0);
	QVERIFY(list.removeAt(2));

	QCOMPARE(list.data(list.index(1, 0), 0).toString(), QString("b"));
	QVERIFY(!list.data(list.index(1, 0), 1).isValid());
	// An index kept from before a removal now names the row equal to the count.
	QVERIFY(!list.data(stale, 0).isValid());
	QVERIFY(!list.data(QModelIndex(), 0).isValid());
	QCOMPARE(list.roleNames(), (QHash<int, QByteArray>{{0, "$modelData"}}));
	QCOMPARE(list.getAt(1).toString(), QString("b"));
	QVERIFY(!list.getAt(-1).isValid());
	QVERIFY(!list.getAt(2).isValid());
	// The list is flat: a row has no child rows, so a valid parent gives 0.
	QCOMPARE(list.rowCount(list.index(0, 0)), 0);
	QVERIFY(!list.removeAt(2));
}

void TestListProxy::objectListRemoveAndFind() {
	ListProxy list;
	watch(&list);
	QSharedPointer<QObject> first(new QObject), second(new QObject), stranger(new QObject);
	list.appendItems({first, second});

	// QML delegates get the object itself.
	QCOMPARE(list.data(list.index(1, 0), 0).value<QObject *>(), second.data());
	// A lookup by name finds only registered types, so this shows the shared pointer type is known
	// to the meta-type system.
	QVERIFY(QMetaType::fromName("QSharedPointer<QObject>").isValid());
	QCOMPARE(QVariant::fromValue(first).value<QObject *>(), first.data());

	// Neither lookup should give 7, so the values 1 and -1 below prove that the row is written
	// both on success and on failure.
	int row = 7;
	QCOMPARE(list.findItem(second.data(), &row), second);
	QCOMPARE(row, 1);
	QVERIFY(list.findItem(stranger.data(), &row).isNull());
	QCOMPARE(row, -1);

	gMessages.clear();
	QtMessageHandler previous = qInstallMessageHandler(collect);
	const bool removedNull = list.remove(static_cast<QObject *>(nullptr));
	// Restored before the checks, so that their output and the expected messages below go through
	// the test framework again.
	qInstallMessageHandler(previous);
	QVERIFY(!removedNull);
	QVERIFY2(gMessages.isEmpty(), qPrintable(gMessages.join('\n')));

	// An expected message that never arrives also fails the test, so these lines demand the log
	// output as well as hide it.
	QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing QObject : "));
	QTest::ignoreMessage(QtWarningMsg,
	                     QRegularExpression("Item not found\\. Unable to remove .*Count=.* 2 .*index=.* 2"));
	QVERIFY(!list.remove(stranger));
	QCOMPARE(list.getCount(), 2);

	QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
	QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing QObject : "));
	QVERIFY(list.remove(second));
	QCOMPARE(removed.count(), 1);
	QCOMPARE(removed.first().at(1).toInt(), 1);
	QCOMPARE(list.getAt(0), first);
	QCOMPARE(list.getCount(), 1);
}

void TestListProxy::itemsReleasedWhenTheyLeave() {
	auto *list = new ListProxy;
	watch(list);
	// These pointers watch without owning. The shared pointers passed below are temporaries, which
	// leaves the list as sole owner, and null then means the list let go.
	QPointer<QObject> removed = new QObject, kept = new QObject;
	list->appendItems({QSharedPointer<QObject>(removed.data()), QSharedPointer<QObject>(kept.data())});

	QVERIFY(list->removeAt(0));
	QVERIFY(removed.isNull());
	QVERIFY(!kept.isNull());

	// A view still attached sees the list emptied before it goes.
	QSignalSpy resets(list, &QAbstractItemModel::modelReset);
	// Stays -1 if the reset never comes, which keeps that case apart from a reset seen with 0
	// rows.
	int rowsAtReset = -1;
	// Runs while the delete is under way, so the reset must be emitted while the list can still
	// answer for its rows.
	connect(list, &QAbstractItemModel::modelReset, this, [&] { rowsAtReset = list->rowCount(); });
	delete list;
	// The spy keeps its records after the list is gone.
	QCOMPARE(resets.count(), 1);
	QCOMPARE(rowsAtReset, 0);
	QVERIFY(kept.isNull());
}

void TestListProxy::variantListWrites() {
	VariantList list(variants({"a", "b"}));
	watch(&list);
	QCOMPARE(list.getClassName(), QString("VariantList"));
	QCOMPARE(list.property("count").toInt(), 2);

	QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
	QSignalSpy changes(&list, &VariantList::modelChanged);
	QSignalSpy counts(&list, &Proxy::countChanged);
	const QVariantList same = variants({"a", "b", "c"});
	QVERIFY(list.setProperty("model", same));
	// Writing an equal value is not skipped: it resets and announces again, hence 2 rather than 1
	// in the counts below.
	QVERIFY(list.setProperty("model", same));
	QCOMPARE(resets.count(), 2);
	QCOMPARE(changes.count(), 2);
	QCOMPARE(counts.count(), 2);
	QCOMPARE(list.getModel(), same);
	QCOMPARE(texts(list), QStringList({"a", "b", "c"}));
	QCOMPARE(list.property("length").toInt(), 3);
}

// Rows are keyed by their first letter: "b1" and "b2" are the same row with new content.
void TestListProxy::updateAnnouncesRows_data() {
	// The expected lines are in the order announced, and each uses the row numbers valid at that
	// moment, after the changes before it.
	QTest::addColumn<QStringList>("before");
	QTest::addColumn<QStringList>("after");
	QTest::addColumn<QStringList>("changes");

	QTest::newRow("same rows") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{};
	QTest::newRow("from empty") << QStringList{} << QStringList{"a", "b"} << QStringList{"insert 0-1"};
	QTest::newRow("to empty") << QStringList{"a", "b"} << QStringList{} << QStringList{"remove 0-1"};
	QTest::newRow("inserted runs") << QStringList{"a"} << QStringList{"b", "c", "a", "d", "e"}
	                               << QStringList{"insert 0-1", "insert 3-4"};
	// Runs are removed from the end upwards, so taking out row 4 leaves the numbers 1 to 2 of the
	// earlier run valid.
	QTest::newRow("removed runs") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "d"}
	                              << QStringList{"remove 4-4", "remove 1-2"};
	// Moving c to the front is one step; moving a and b behind it would take two.
	QTest::newRow("moved") << QStringList{"a", "b", "c"} << QStringList{"c", "a", "b"} << QStringList{"move 2>0"};
	QTest::newRow("changed content") << QStringList{"a1", "b1"} << QStringList{"a1", "b2"} << QStringList{"change 1-1"};
	// Step by step: removing c and then a leaves b1, d; the move gives d, b1; the insertion gives
	// d, x, b1; last, row 2 takes its new content b2.
	QTest::newRow("all at once") << QStringList{"a", "b1", "c", "d"} << QStringList{"d", "x", "b2"}
	                             << QStringList{"remove 2-2", "remove 0-0", "move 1>0", "insert 1-1", "change 2-2"};
	// Both new items have the key "b", so rows can't be matched by key and the whole list is
	// reset.
	QTest::newRow("duplicate keys reload") << QStringList{"a"} << QStringList{"b1", "b2"} << QStringList{"reset"};
}

void TestListProxy::updateAnnouncesRows() {
	QFETCH(QStringList, before);
	QFETCH(QStringList, after);
	QFETCH(QStringList, changes);

	StringList list;
	watch(&list);
	list.appendItems(variants(before));
	// Created after the starting rows are appended, so their insertion is not logged.
	RowChanges log(&list);
	list.updateItems(variants(after), [](const QVariant &item) { return item.toString().left(1); });
	QCOMPARE(texts(list), after);
	QCOMPARE(log.mLines, changes);
}

// Rows keyed by their name: a new object under a kept name replaces the row's object.
void TestListProxy::reloadGivesBackTheObjectsThatLeft() {
	const auto named = [](const QString &name) {
		QSharedPointer<QObject> row(new QObject);
		row->setObjectName(name);
		return row;
	};
	const auto same = named("same"), replaced = named("kept"), removed = named("gone");
	ListProxy list;
	watch(&list);
	list.appendItems({same, replaced, removed});
	const auto replacement = named("kept"), added = named("new");
	RowChanges log(&list);
	const auto left = list.reloadItems({added, same, replacement}, &QObject::objectName);
	// Once "gone" is removed and "new" inserted in front, the kept row has moved from 1 to 2,
	// which is where its new object is announced.
	QCOMPARE(log.mLines, (QStringList{"remove 2-2", "insert 0-0", "change 2-2"}));
	// Both the object swapped out under a kept name and the one whose row vanished come back; the
	// one that stayed does not.
	QCOMPARE(left, (QList<QSharedPointer<QObject>>{replaced, removed}));
	QCOMPARE(list.getAt(1), same);
	QCOMPARE(list.getAt(2), replacement);
}

// Deletions the engine or the cache queued, run now.
static void runDeferredDeletes() {
	// A deferred deletion is only a posted event, and no event loop turns inside a test function.
	// Without this call, objects due to go would still look alive.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestListProxy::handlesFollowTheirRows() {
	// Declared first and so destroyed last, after the script value, the caches and the list.
	QJSEngine engine;
	ListProxy list;
	watch(&list);
	HandleCache<Row, RowHandle> handles;
	handles.follow(&list);
	QSharedPointer<Row> first(new Row), second(new Row), third(new Row);
	list.appendItems({first, second, third});

	const QPointer<RowHandle> firstHandle = handles.get(first);
	QCOMPARE(handles.get(first), firstHandle.data());
	QCOMPARE(firstHandle->mRow, first);
	QVERIFY(handles.get(second) != firstHandle);

	// A script read the handle and let it go, and the engine collected: the row still hands out
	// that handle, alive (one queued for deletion would read as null in a script).
	engine.newQObject(handles.get(first));
	engine.collectGarbage();
	QVERIFY(!engine.newQObject(handles.get(first)).isNull());
	engine.collectGarbage();
	// Carries out whatever the two collections queued, so a handle wrongly given up would be gone
	// before the next comparison.
	runDeferredDeletes();
	QCOMPARE(handles.get(first), firstHandle.data());

	// Rows that leave: the handle a script holds stays with it until it lets go, the one no
	// script saw stays with the code that took it. The same object back is a new row with a new
	// handle.
	QJSValue held = engine.newQObject(handles.get(second));
	const QPointer<RowHandle> secondHandle = handles.get(second);
	const QPointer<RowHandle> thirdHandle = handles.get(third);
	QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing "));
	QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing "));
	QVERIFY(list.remove(second) && list.remove(third));
	runDeferredDeletes();
	QVERIFY(thirdHandle);
	// No engine wrapped this handle, so deleting it falls to the test.
	delete thirdHandle.data();
	QCOMPARE(held.toQObject(), secondHandle.data());
	// The object and its address are the same as before, so a cache that did not drop its entry on
	// removal would return the old handle here.
	list.appendItem(second);
	QVERIFY(handles.get(second) != secondHandle);
	// Dropping the last script reference makes the handle collectable; the collection and the
	// deferred deletions must follow in this order.
	held = QJSValue();
	engine.collectGarbage();
	runDeferredDeletes();
	QVERIFY(!secondHandle);

	// A reset forgets every row's handle; a property's handle is the one of its current value.
	const QPointer<RowHandle> kept = handles.get(second);
	list.replaceItems({second});
	QVERIFY(handles.get(second) != kept);
	// This cache follows no list; it is asked for the handle of one current value, and null gives
	// no handle.
	HandleCache<Row, RowHandle> property;
	const QPointer<RowHandle> value = property.current(first);
	QCOMPARE(property.current(first), value.data());
	QVERIFY(property.current(second) != value);
	QVERIFY(!property.current(nullptr));
	runDeferredDeletes();
	QVERIFY(kept && value);
	delete kept.data();
	delete value.data();

	// Handles a view engine wrapped, the engine ended while their rows stayed: each is deleted once,
	// when its row leaves or its list goes, as the engine would have; one no script saw stays
	// with the code that took it. The engine is told by its set-up, or learnt from a handle read again.
	for (const bool told : {true, false}) {
		// Declared outside the inner block so they can be checked after the list and the cache are
		// destroyed.
		QPointer<RowHandle> leaving, staying, taken;
		{
			auto *views = new QQmlEngine;
			// Must come before the engine is deleted, as the cache could not learn of its end
			// afterwards.
			if (told) HandleEngineWatch::watch(views);
			ListProxy rows;
			HandleCache<Row, RowHandle> viewed;
			viewed.follow(&rows);
			rows.appendItems({first, second, third});
			leaving = viewed.get(first);
			staying = viewed.get(second);
			taken = viewed.get(third);
			views->newQObject(leaving);
			views->newQObject(staying);
			// Only the second handle is read again after wrapping, yet the first must be cleaned
			// up too: one read is enough to learn the engine for both.
			if (!told) viewed.get(second);
			delete views;
			runDeferredDeletes();
			// The end of the engine alone must not delete handles whose rows are still in the
			// list.
			QVERIFY(leaving && staying);
			QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing "));
			QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Removing "));
			QVERIFY(rows.remove(first) && rows.remove(third));
			runDeferredDeletes();
			// The text names the pass of the loop that failed.
			QVERIFY2(!leaving, told ? "told" : "learnt");
			QVERIFY(staying && taken);
		}
		// Leaving the block destroyed the cache first and then the list; what that queued is run
		// here.
		runDeferredDeletes();
		QVERIFY(!staying);
		QVERIFY(taken);
		delete taken.data();
	}
}

// Needs no display, since the tests use models and engines but no windows. The include after it
// brings in the generated meta-object code for the classes declared in this source file.
QTEST_GUILESS_MAIN(TestListProxy)
#include "tst_listproxy.moc"
