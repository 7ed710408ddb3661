// Group roles of a proxy: which rows open a group of one key, in the proxy's order under its filter
// and sort, and which rows a change tells, so that a view holding rows reads what the proxy says.
#include "base/proxy/RowGroups.h"

#include "ModelFixtures.h"

#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

namespace {
constexpr int kStartsRole = Qt::UserRole;
constexpr int kKeyBeforeRole = Qt::UserRole + 1;

// A text's key is its first letter in lower case; a text written "#…" is in no group (a notice).
QVariant keyOf(const QString &text) {
	return text.isEmpty() || text.startsWith('#') ? QVariant() : QVariant(text.left(1).toLower());
}

// Texts filtered on a part, sorted when asked, with the two group roles.
class GroupedTexts : public QSortFilterProxyModel {
public:
	GroupedTexts(QStringListModel *texts, RowGroups::Before before) {
		setSourceModel(texts);
		mGroups = new RowGroups(this, before, [this](int row) { return keyOf(index(row, 0).data().toString()); },
		                        {kStartsRole, kKeyBeforeRole}, {Qt::DisplayRole});
	}
	QVariant data(const QModelIndex &index, int role) const override {
		if (role == kStartsRole) return mGroups->startsGroup(index.row());
		if (role == kKeyBeforeRole) return mGroups->keyBefore(index.row());
		return QSortFilterProxyModel::data(index, role);
	}
	// "1" for a row that opens a group, "0" for one that does not.
	QString starts() const {
		QString marks;
		for (int row = 0; row < rowCount(); ++row)
			marks += index(row, 0).data(kStartsRole).toBool() ? '1' : '0';
		return marks;
	}

private:
	RowGroups *mGroups;
};

// What a view shows: each row's group roles as they were when its item was made, and as told since.
class ShownRows : public QObject {
public:
	explicit ShownRows(QAbstractItemModel *model) : mModel(model) {
		read(0, model->rowCount() - 1);
		connect(model, &QAbstractItemModel::rowsInserted, this,
		        [this](const QModelIndex &, int first, int last) { read(first, last); });
		connect(model, &QAbstractItemModel::modelReset, this, [this]() {
			mRows.clear();
			read(0, mModel->rowCount() - 1);
		});
		connect(model, &QAbstractItemModel::dataChanged, this,
		        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
			        if (!roles.isEmpty() && !roles.contains(kStartsRole)) return;
			        for (auto &row : mRows)
				        if (row.index.isValid() && row.index.row() >= topLeft.row() &&
				            row.index.row() <= bottomRight.row())
					        row.values = valuesOf(row.index);
		        });
	}
	// The rows whose shown values differ from the model's, as "row: shown, now".
	QStringList stale() const {
		QStringList found;
		for (const auto &row : mRows)
			if (row.index.isValid() && row.values != valuesOf(row.index))
				found << QString("%1: %2, %3")
				             .arg(row.index.row())
				             .arg(row.values.join('/'))
				             .arg(valuesOf(row.index).join('/'));
		return found;
	}

private:
	struct Row {
		QPersistentModelIndex index;
		QStringList values;
	};
	static QStringList valuesOf(const QModelIndex &index) {
		return {index.data(kStartsRole).toString(), index.data(kKeyBeforeRole).toString()};
	}
	void read(int first, int last) {
		for (int row = first; row <= last; ++row) {
			const QModelIndex index = mModel->index(row, 0);
			mRows << Row{index, valuesOf(index)};
		}
	}
	QAbstractItemModel *mModel;
	QList<Row> mRows;
};
} // namespace

Q_DECLARE_METATYPE(RowGroups::Before)

class TestRowGroups : public QObject {
	Q_OBJECT
private slots:
	// The answers in the proxy's own order: the rows the filter hides count for nothing.
	void starts_data() {
		QTest::addColumn<QStringList>("texts");
		QTest::addColumn<QString>("filter");
		QTest::addColumn<RowGroups::Before>("before");
		QTest::addColumn<QString>("starts");
		QTest::addColumn<QString>("firstKeyBefore");
		const QStringList names{"Anna", "anton", "Bob", "#joined", "Bea", "carl"};
		QTest::newRow("above") << names << "" << RowGroups::Before::Above << "101111"
		                       << "";
		QTest::newRow("below") << names << "" << RowGroups::Before::Below << "011111"
		                       << "a";
		QTest::newRow("filtered above") << names << "n" << RowGroups::Before::Above << "101"
		                                << "";
		// Without the notice, Bob and Bea meet.
		QTest::newRow("filtered across a notice") << names << "b" << RowGroups::Before::Above << "10"
		                                          << "";
		QTest::newRow("one sender below")
		    << QStringList{"me 3", "me 2", "me 1"} << "" << RowGroups::Before::Below << "001"
		    << "m";
		QTest::newRow("notice between below")
		    << QStringList{"me 2", "#subject", "me 1"} << "" << RowGroups::Before::Below << "111"
		    << "";
		QTest::newRow("empty") << QStringList{} << "" << RowGroups::Before::Above << ""
		                       << "";
	}
	void starts() {
		QFETCH(QStringList, texts);
		QFETCH(QString, filter);
		QFETCH(RowGroups::Before, before);
		QFETCH(QString, starts);
		QFETCH(QString, firstKeyBefore);
		QStringListModel list(texts);
		GroupedTexts grouped(&list, before);
		grouped.setFilterFixedString(filter);
		grouped.setFilterCaseSensitivity(Qt::CaseInsensitive);
		QCOMPARE(grouped.starts(), starts);
		if (grouped.rowCount() > 0) QCOMPARE(grouped.index(0, 0).data(kKeyBeforeRole).toString(), firstKeyBefore);
	}

	// After each change, once the event loop has turned, every row a view holds reads what the proxy
	// says: the rows whose neighbour changed were told.
	void changesAreTold_data() {
		QTest::addColumn<RowGroups::Before>("before");
		QTest::addColumn<QString>("change");
		QTest::addColumn<QString>("starts");
		for (const auto before : {RowGroups::Before::Above, RowGroups::Before::Below}) {
			const bool above = before == RowGroups::Before::Above;
			const auto row = [above](const char *name) { return QByteArray(name) + (above ? " above" : " below"); };
			// The texts: "ann", "bob", "bea", "cid", "cyd".
			QTest::newRow(row("insert at the top")) << before << "insert 0 bo" << (above ? "111010" : "110101");
			QTest::newRow(row("insert inside")) << before << "insert 2 bill" << (above ? "110010" : "100101");
			QTest::newRow(row("append")) << before << "insert 5 cy" << (above ? "110100" : "101001");
			QTest::newRow(row("remove a neighbour")) << before << "remove 1" << (above ? "1110" : "1101");
			QTest::newRow(row("remove the first")) << before << "remove 0" << (above ? "1010" : "0101");
			QTest::newRow(row("change a key")) << before << "set 2 amy" << (above ? "11110" : "11101");
			QTest::newRow(row("notice in place")) << before << "set 1 #left" << (above ? "11110" : "11101");
			QTest::newRow(row("filter")) << before << "filter y"
			                             << "1";
			QTest::newRow(row("filter leaves neighbours")) << before << "filter b" << (above ? "10" : "01");
			QTest::newRow(row("sort")) << before << "sort" << (above ? "10101" : "01011");
			QTest::newRow(row("move")) << before << "move 4 0" << (above ? "11101" : "11011");
		}
	}
	void changesAreTold() {
		QFETCH(RowGroups::Before, before);
		QFETCH(QString, change);
		QFETCH(QString, starts);
		QStringListModel list({"ann", "bob", "bea", "cid", "cyd"});
		GroupedTexts grouped(&list, before);
		watch(&grouped);
		ShownRows shown(&grouped);
		const QStringList words = change.split(' ');
		const QString what = words.at(0);
		if (what == "insert") {
			const int row = words.at(1).toInt();
			QVERIFY(list.insertRows(row, 1));
			QVERIFY(list.setData(list.index(row, 0), words.at(2)));
		} else if (what == "remove") {
			QVERIFY(list.removeRows(words.at(1).toInt(), 1));
		} else if (what == "set") {
			QVERIFY(list.setData(list.index(words.at(1).toInt(), 0), words.at(2)));
		} else if (what == "filter") {
			grouped.setFilterFixedString(words.at(1));
		} else if (what == "sort") {
			grouped.sort(0, Qt::DescendingOrder);
		} else if (what == "move") {
			QVERIFY(list.moveRows({}, words.at(1).toInt(), 1, {}, words.at(2).toInt()));
		}
		QCOMPARE(grouped.starts(), starts);
		QCoreApplication::processEvents();
		QCOMPARE(shown.stale(), QStringList());
	}
};

QTEST_GUILESS_MAIN(TestRowGroups)
#include "tst_rowgroups.moc"
