// The dial plans for QML: filled once from the SIP thread, ordered by country
// name, filtered literally, and a calling code's row found in the factory's order.
#include "../account/AccountTests.h"
#include "FriendFixture.h"

#include "core/phone-number/PhoneNumber.h"
#include "core/phone-number/PhoneNumberProxy.h"
#include "vantrope/DialPlan.h"

#include <QSignalSpy>

using namespace friendfixture;

namespace {
// Gives null when the row holds no PhoneNumber, as for the -1 of a calling code that was not
// found.
PhoneNumber *numberAt(const PhoneNumberProxy &proxy, int row) {
	return qobject_cast<PhoneNumber *>(proxy.getAt(row).value<QObject *>());
}

// An empty name stands for a missing row, so a comparison fails with a message instead of
// dereferencing null.
QString countryAt(const PhoneNumberProxy &proxy, int row) {
	auto *number = numberAt(proxy, row);
	return number ? number->getCountry() : QString();
}
} // namespace

class TestPhoneNumber : public QObject {
	Q_OBJECT

private slots:
	// The rows arrive later from the SIP thread: a new proxy is empty and finds no code until the
	// event loop has run, which the QTRY macro does while it waits.
	void filledOnceThenOrderedByName() {
		PhoneNumberProxy proxy;
		QCOMPARE(proxy.rowCount(), 0);
		QCOMPARE(proxy.findIndexByCountryCallingCode("33"), -1);
		QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
		QTRY_VERIFY_WITH_TIMEOUT(proxy.rowCount() > 200, 5000);
		const int plans = int(vantrope::DialPlan::all().size());
		QCOMPARE(proxy.rowCount(), plans);
		// Compares neighbours with "not less than", so equal names may stand side by side.
		for (int row = 1; row < proxy.rowCount(); ++row)
			QVERIFY2(!(countryAt(proxy, row) < countryAt(proxy, row - 1)), qPrintable(countryAt(proxy, row)));
		auto *france = numberAt(proxy, proxy.findIndexByCountryCallingCode("33"));
		QVERIFY(france);
		QCOMPARE(france->property("isoCountryCode").toString(), QString("FR"));
		QCOMPARE(france->property("internationalCallPrefix").toString(), QString("00"));
		QCOMPARE(france->property("nationalNumberLength").toInt(), 9);
		QVERIFY(!france->property("flag").toString().isEmpty());
	}

	// Codes are matched as bare digits: neither an empty text nor a leading "+" finds a row.
	void findsACallingCode() {
		PhoneNumberProxy proxy;
		QTRY_VERIFY_WITH_TIMEOUT(proxy.rowCount() > 200, 5000);
		QCOMPARE(proxy.findIndexByCountryCallingCode(""), -1);
		QCOMPARE(proxy.findIndexByCountryCallingCode("+33"), -1);
		// A shared code gives the first country of the library's order, wherever sorting put it.
		QString first;
		for (const auto &plan : vantrope::DialPlan::all())
			if (plan->getCountryCallingCode() == "1") {
				first = QString::fromStdString(plan->getCountry());
				break;
			}
		QCOMPARE(countryAt(proxy, proxy.findIndexByCountryCallingCode("1")), first);
		// The index is a row of the filtered proxy. With "germ" France has no row, so 33 gives -1,
		// while 49 gives the row where Germany now stands.
		proxy.setFilterText("germ");
		QCOMPARE(proxy.findIndexByCountryCallingCode("33"), -1);
		QCOMPARE(countryAt(proxy, proxy.findIndexByCountryCallingCode("49")), QString("Germany"));
	}

	// "(." would be a broken pattern as a regular expression; taken literally it occurs in no row,
	// so nothing is left.
	void filterIsLiteralAndIgnoresCase_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("any");
		QTest::newRow("name in any case") << "FRAN" << true;
		QTest::newRow("calling code digit") << "3" << true;
		QTest::newRow("regular expression characters") << "(." << false;
		QTest::newRow("star keeps everything") << "*" << true;
	}

	void filterIsLiteralAndIgnoresCase() {
		QFETCH(QString, text);
		QFETCH(bool, any);
		PhoneNumberProxy proxy;
		QTRY_VERIFY_WITH_TIMEOUT(proxy.rowCount() > 200, 5000);
		// Counted before the filter is set, to prove afterwards that "*" hides no row.
		const int all = proxy.rowCount();
		proxy.setFilterText(text);
		QCOMPARE(proxy.rowCount() > 0, any);
		// The star is left out of the loop because it keeps all rows without being part of their
		// text.
		for (int row = 0; row < proxy.rowCount() && text != "*"; ++row) {
			auto *number = numberAt(proxy, row);
			QVERIFY(number->getCountry().contains(text, Qt::CaseInsensitive) ||
			        number->getCountryCallingCode().contains(text));
		}
		if (text == "*") QCOMPARE(proxy.rowCount(), all);
	}
};

ORVIA_ACCOUNT_TEST(TestPhoneNumber)
#include "tst_phone_number.moc"
