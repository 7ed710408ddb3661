#include <QDir>
#include <QFile>
#include <QTest>

#include "../common/TestPaths.h"
#include "FuzzTargets.h"

// Each input the fuzzers start from or once found a fault with, read again by
// its reader: faults/NAME/ holds the inputs that crashed or broke a reading.
class TestSavedInputs : public QObject {
	Q_OBJECT

private slots:
	void readsEveryInput_data();
	void readsEveryInput();
};

void TestSavedInputs::readsEveryInput_data() {
	QTest::addColumn<int>("target");
	QTest::addColumn<QString>("path");
	int total = 0;
	for (int i = 0; i < int(std::size(fuzztargets::kTargets)); ++i) {
		const QString name = fuzztargets::kTargets[i].name;
		for (const char *kind : {"seeds", "faults"}) {
			const QDir folder(testpaths::sourcePath("tests/fuzz/%1/%2").arg(kind, name));
			for (const auto &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
				QTest::newRow(qPrintable(name + "/" + kind + "/" + file.fileName())) << i << file.filePath();
				++total;
			}
		}
	}
	QVERIFY2(total > 0, "no saved inputs found");
}

void TestSavedInputs::readsEveryInput() {
	QFETCH(int, target);
	QFETCH(QString, path);
	QFile file(path);
	QVERIFY(file.open(QIODevice::ReadOnly));
	const QByteArray data = file.readAll();
	const std::string fault = fuzztargets::kTargets[target].entry(
	    {reinterpret_cast<const uint8_t *>(data.constData()), static_cast<size_t>(data.size())});
	QVERIFY2(fault.empty(), fault.c_str());
}

// An application of the GUI: pictures with text need its fonts.
QTEST_MAIN(TestSavedInputs)
#include "tst_fuzz_saved_inputs.moc"
