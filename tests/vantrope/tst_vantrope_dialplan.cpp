/*
 * Checks the table of dial plans handed out by the factory and the number formatting built on it.
 * The listing test walks the whole table for order, uniqueness and flags. The other two are
 * data-driven: a _data slot fills rows, and the slot of the same name runs once per row, starting
 * from a calling code that DialPlan::byCcc turns into a plan. The class holds no state, so the
 * tests do not depend on each other.
 */
#include <QSet>
#include <QTest>

#include "vantrope/DialPlan.h"
#include "vantrope/Factory.h"

using namespace vantrope;

class TestDialPlan : public QObject {
	Q_OBJECT

private slots:
	void plansAreListedByEnglishCountryName();
	void planByCountryCallingCode_data();
	void planByCountryCallingCode();
	void phoneNumbersAreFormatted_data();
	void phoneNumbersAreFormatted();
};

void TestDialPlan::plansAreListedByEnglishCountryName() {
	const auto plans = Factory::get()->getDialPlans();
	QVERIFY(plans.size() > 200);
	QStringList countries;
	QSet<QString> isoCodes;
	for (const auto &plan : plans) {
		const QString iso = QString::fromStdString(plan->getIsoCountryCode());
		// The ISO code doubles as the failure message, so a bad entry in a list of over 200 can be
		// found.
		QVERIFY2(iso.size() == 2 && iso == iso.toUpper(), qPrintable(iso));
		isoCodes.insert(iso);
		// toUInt() gives 0 for text that is not a number, so one comparison refuses both a
		// malformed code and zero.
		QVERIFY2(!plan->getCountryCallingCode().empty() &&
		             QString::fromStdString(plan->getCountryCallingCode()).toUInt() > 0,
		         qPrintable(iso));
		// The flag is the two regional indicator symbols of the ISO code.
		const std::u32string flag = QString::fromStdString(plan->getFlag()).toStdU32String();
		// Counted in code points, not bytes: the same flag takes eight bytes in UTF-8. The size is
		// checked first because both elements are read next.
		QCOMPARE(flag.size(), size_t(2));
		// 0x1F1E6 is the symbol for A and the others follow in alphabetical order. For FR the
		// first symbol is 0x1F1EB, 5 past it, and 'A' + 5 is F.
		QCOMPARE(char(flag[0] - 0x1F1E6 + 'A'), iso[0].toLatin1());
		QCOMPARE(char(flag[1] - 0x1F1E6 + 'A'), iso[1].toLatin1());
		countries << QString::fromStdString(plan->getCountry());
	}
	// The set drops duplicates, so equal sizes mean that no two plans share an ISO code.
	QCOMPARE(isoCodes.size(), qsizetype(plans.size()));
	QCOMPARE(countries.front(), QString("Afghanistan"));
	// Accented names sort with their letters, not after "Z".
	QCOMPARE(countries.indexOf("Åland Islands"), countries.indexOf("Afghanistan") + 1);
	// The name is spelt with a typographic apostrophe; with a straight one indexOf() would find
	// nothing and give -1.
	QCOMPARE(countries.indexOf("Côte d’Ivoire"), countries.indexOf("Costa Rica") + 1);
	QVERIFY(countries.indexOf("United States") < countries.indexOf("Vietnam"));

	// The same objects every time, and the list never changes.
	QCOMPARE(Factory::get()->getDialPlans(), plans);
	const auto france =
	    *std::find_if(plans.begin(), plans.end(), [](const auto &plan) { return plan->getIsoCountryCode() == "FR"; });
	QCOMPARE(france->getCountry(), std::string("France"));
	QCOMPARE(france->getCountryCallingCode(), std::string("33"));
	QCOMPARE(france->getFlag(), std::string("🇫🇷"));
}

// An empty iso stands for a code that must give no plan.
void TestDialPlan::planByCountryCallingCode_data() {
	QTest::addColumn<QString>("code");
	QTest::addColumn<QString>("iso");
	QTest::newRow("France") << "33"
	                        << "FR";
	// The plus sign and the blanks are dropped before the look-up, so this reads as 33.
	QTest::newRow("with + and blanks") << " +33 "
	                                   << "FR";
	// Shared codes give the code's main country.
	QTest::newRow("North America") << "1"
	                               << "US";
	QTest::newRow("Russia and Kazakhstan") << "7"
	                                       << "RU";
	QTest::newRow("United Kingdom and dependencies") << "44"
	                                                 << "GB";
	QTest::newRow("unknown code") << "999"
	                              << "";
	QTest::newRow("empty") << ""
	                       << "";
	QTest::newRow("not a code") << "abc"
	                            << "";
	// A leading 00 is not taken off as a + is, so this does not become 33.
	QTest::newRow("international prefix") << "0033"
	                                      << "";
}

void TestDialPlan::planByCountryCallingCode() {
	QFETCH(QString, code);
	QFETCH(QString, iso);
	const auto plan = DialPlan::byCcc(code.toStdString());
	// Returning here keeps the null plan from being dereferenced below.
	if (iso.isEmpty()) {
		QVERIFY(!plan);
		return;
	}
	QVERIFY(plan);
	QCOMPARE(QString::fromStdString(plan->getIsoCountryCode()), iso);
	// One of the factory's plans, not a copy.
	const auto plans = Factory::get()->getDialPlans();
	// std::find compares the pointers, so another object with the same fields would not be found.
	QVERIFY(std::find(plans.begin(), plans.end(), plan) != plans.end());
}

// The code picks the plan the number is dialled from, and escapePlus asks for that plan's
// international prefix in place of the +. An empty result means the input was refused.
void TestDialPlan::phoneNumbersAreFormatted_data() {
	QTest::addColumn<QString>("code");
	QTest::addColumn<QString>("number");
	QTest::addColumn<bool>("escapePlus");
	QTest::addColumn<QString>("formatted");
	// The leading 0 is the national trunk prefix: 0612345678 loses it and gains +33.
	QTest::newRow("national") << "33"
	                          << "06 12 34 56 78" << false << "+33612345678";
	QTest::newRow("national, escaped") << "33"
	                                   << "06 12 34 56 78" << true << "0033612345678";
	QTest::newRow("international with +") << "33"
	                                      << "+33 6 12 34 56 78" << false << "+33612345678";
	QTest::newRow("international with 00") << "33"
	                                       << "0033612345678" << false << "+33612345678";
	// A number with a country code of its own keeps it; the plan's 33 is not put in front.
	QTest::newRow("another country's number") << "33"
	                                          << "+44 20 7031 3000" << false << "+442070313000";
	// The prefix is the one dialled from France, 00, whichever country the number belongs to.
	QTest::newRow("another country's, escaped") << "33"
	                                            << "+44 20 7031 3000" << true << "00442070313000";
	QTest::newRow("US national") << "1"
	                             << "(650) 253-0000" << false << "+16502530000";
	// From North America the prefix is 011, followed by the country code 1 and the ten digits.
	QTest::newRow("US escaped") << "1"
	                            << "650-253-0000" << true << "01116502530000";
	// The trunk prefix here is 8, not 0: 89123456789 becomes 9123456789 behind +7.
	QTest::newRow("Russian trunk prefix") << "7"
	                                      << "8 912 345-67-89" << false << "+79123456789";
	// Several international prefixes and none preferred: the + stays.
	QTest::newRow("Brazil escaped") << "55"
	                                << "(11) 91234-5678" << true << "+5511912345678";
	// Other scripts' digits are turned into ASCII ones before the trunk prefix is looked for, so
	// this ends like the first row.
	QTest::newRow("Arabic-Indic digits") << "33"
	                                     << "٠٦١٢٣٤٥٦٧٨" << false << "+33612345678";
	QTest::newRow("letters") << "33"
	                         << "abc" << false << "";
	QTest::newRow("empty") << "33"
	                       << "" << false << "";
	QTest::newRow("plus alone") << "33"
	                            << "+" << true << "";
	QTest::newRow("unknown country code") << "33"
	                                      << "+999 1234 5678" << false << "";
	// The whole input is refused rather than cut off after the last digit that fits.
	QTest::newRow("trailing words") << "33"
	                                << "06 12 34 56 78; drop" << false << "";
}

void TestDialPlan::phoneNumbersAreFormatted() {
	QFETCH(QString, code);
	QFETCH(QString, number);
	QFETCH(bool, escapePlus);
	QFETCH(QString, formatted);
	const auto plan = DialPlan::byCcc(code.toStdString());
	QVERIFY(plan);
	QCOMPARE(QString::fromStdString(plan->formatPhoneNumber(number.toStdString(), escapePlus)), formatted);
}

QTEST_GUILESS_MAIN(TestDialPlan)
#include "tst_vantrope_dialplan.moc"
