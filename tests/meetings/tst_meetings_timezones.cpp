#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include "core/timezone/TimeZoneList.h"
#include "core/timezone/TimeZoneModel.h"
#include "core/timezone/TimeZoneProxy.h"

// The meeting form's time-zone choice.
class TestTimeZones : public QObject {
	Q_OBJECT

private slots:
	void labels_data();
	void labels();
	void listIsBuiltInOrder();
	void zonesAreFound_data();
	void zonesAreFound();
	void aListGoneBeforeItsBuildIsLeftAlone();

private:
	// A proxy whose list has been built.
	static bool built(TimeZoneProxy &proxy) {
		return proxy.getList()->rowCount() > 0 || QSignalSpy(proxy.getList(), &TimeZoneList::built).wait(10000);
	}
};

void TestTimeZones::labels_data() {
	QTest::addColumn<int>("offset");
	QTest::addColumn<QString>("comment");
	QTest::addColumn<QString>("label");
	QTest::newRow("whole hours, no comment") << 3600 << ""
	                                         << "(GMT+01:00) Ruritania ";
	QTest::newRow("ten hours, no leading zero") << 36000 << ""
	                                            << "(GMT+10:00) Ruritania ";
	QTest::newRow("half an hour ahead") << 19800 << ""
	                                    << "(GMT+05:30) Ruritania ";
	QTest::newRow("half an hour behind") << -12600 << ""
	                                     << "(GMT-03:30) Ruritania ";
	QTest::newRow("less than an hour behind") << -1800 << ""
	                                          << "(GMT-00:30) Ruritania ";
	QTest::newRow("quarter hours") << 20700 << ""
	                               << "(GMT+05:45) Ruritania ";
	QTest::newRow("comment") << 0 << "Capital"
	                         << "(GMT+00:00) Ruritania  - Capital";
}

void TestTimeZones::labels() {
	QFETCH(int, offset);
	QFETCH(QString, comment);
	QTEST(TimeZoneModel::label(offset, "Ruritania", comment), "label");
}

void TestTimeZones::listIsBuiltInOrder() {
	TimeZoneProxy proxy;
	QAbstractItemModelTester tester(proxy.getList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
	// Before the build: nothing to choose from.
	QCOMPARE(proxy.getCount(), 0);
	QCOMPARE(proxy.getIndex(), -1);
	QVERIFY(built(proxy));
	TimeZoneList *list = proxy.getList();
	QVERIFY(list->rowCount() > 100);
	QCOMPARE(proxy.getCount(), list->rowCount());
	const TimeZoneModel *previous = nullptr;
	for (int row = 0; row < list->rowCount(); ++row) {
		const QModelIndex index = list->index(row, 0);
		auto *model = index.data(Qt::DisplayRole + 1).value<TimeZoneModel *>();
		QVERIFY(model);
		QVERIFY(model->getTimeZone().territory() != QLocale::AnyTerritory);
		// The label names the row's own territory and offset.
		const QString label = index.data(Qt::DisplayRole).toString();
		QVERIFY2(label.startsWith(
		             TimeZoneModel::label(model->getStandardTimeOffset(), model->getCountryName(), "").trimmed()),
		         qPrintable(label));
		if (previous) QVERIFY2(!TimeZoneList::lessThan(*model, *previous), qPrintable(label));
		previous = model;
	}
	// A -3:30 zone comes after every -4 h zone and before the -3 h ones.
	const QTimeZone newfoundland("America/St_Johns");
	const int at = list->findTimeZoneIndex(newfoundland);
	auto modelAt = [&](int row) { return list->index(row, 0).data(Qt::DisplayRole + 1).value<TimeZoneModel *>(); };
	QCOMPARE(modelAt(at)->getTimeZone(), newfoundland);
	for (int row = 0; row < at; ++row)
		QVERIFY(modelAt(row)->getStandardTimeOffset() <= -12600);
	for (int row = at + 1; row < list->rowCount(); ++row)
		QVERIFY(modelAt(row)->getStandardTimeOffset() >= -12600);
}

void TestTimeZones::zonesAreFound_data() {
	QTest::addColumn<QByteArray>("wanted");
	QTest::addColumn<QByteArray>("expected");
	QTest::newRow("listed zone") << QByteArray("Europe/Paris") << QByteArray("Europe/Paris");
	QTest::newRow("another zone's row") << QByteArray("Asia/Kolkata") << QByteArray("Asia/Kolkata");
	// A zone of no territory: the first listed zone of its standard offset (none moves in summer there).
	QTest::newRow("no territory") << QByteArray("Etc/GMT-9") << QByteArray("+9h");
	// UTC is not listed: a zone at its offset that stays there all year, not the first one at it.
	QTest::newRow("UTC") << QByteArray("UTC") << QByteArray("0h all year");
	// No listed zone is 12 hours behind: the first row.
	QTest::newRow("offset of no listed zone") << QByteArray("Etc/GMT+12") << QByteArray("row 0");
}

void TestTimeZones::zonesAreFound() {
	QFETCH(QByteArray, wanted);
	QFETCH(QByteArray, expected);
	TimeZoneProxy proxy;
	QVERIFY(built(proxy));
	TimeZoneModel model{QTimeZone(wanted)};
	QVERIFY(model.getTimeZone().isValid());
	const int row = proxy.getIndex(&model);
	QVERIFY(row >= 0);
	auto *found = proxy.getList()->index(row, 0).data(Qt::DisplayRole + 1).value<TimeZoneModel *>();
	QVERIFY(found);
	if (expected == "row 0") {
		QCOMPARE(row, 0);
	} else if (expected == "0h all year") {
		QCOMPARE(found->getStandardTimeOffset(), 0);
		QVERIFY2(!found->getTimeZone().hasDaylightTime(), found->getTimeZone().id().constData());
	} else if (expected.endsWith('h')) {
		const int seconds = expected.chopped(1).toInt() * 3600;
		QCOMPARE(found->getStandardTimeOffset(), seconds);
		for (int before = 0; before < row; ++before)
			QVERIFY(proxy.getList()
			            ->index(before, 0)
			            .data(Qt::DisplayRole + 1)
			            .value<TimeZoneModel *>()
			            ->getStandardTimeOffset() != seconds);
	} else {
		QCOMPARE(found->getTimeZone().id(), expected);
	}
	// Without a model: the system zone's row.
	QCOMPARE(proxy.getIndex(), proxy.getList()->findTimeZoneIndex(QTimeZone::systemTimeZone()));
}

void TestTimeZones::aListGoneBeforeItsBuildIsLeftAlone() {
	{ TimeZoneProxy gone; }
	// A second list built after it: once it is in place, the first build has long delivered.
	TimeZoneProxy after;
	QVERIFY(built(after));
	QThreadPool::globalInstance()->waitForDone(10000);
	QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(TestTimeZones)
#include "tst_meetings_timezones.moc"
