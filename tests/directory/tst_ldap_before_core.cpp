// A new LDAP configuration asked for before the SIP core exists: refused, and made once the core runs.
#include "../account/AccountFixture.h"
#include "base/thread/RequestInThread.h"
#include "core/directory/LdapCore.h"
#include "core/directory/LdapGui.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace accountfixture;

class TestLdapBeforeCore : public QObject {
	Q_OBJECT

	// Asked of the SIP thread after what `caller` asked before it, so answered after it too.
	bool roundTrip(QObject *caller) {
		auto answered = std::make_shared<bool>(false);
		if (!requestInThread(
		        CoreModel::getInstance().get(), caller, []() {}, [answered](QObject *) { *answered = true; }))
			return false;
		return QTest::qWaitFor([answered]() { return *answered; }, 5000);
	}

private slots:
	void refusedBeforeTheCoreThenMade() {
		QVERIFY(!fromSipThread([]() { return core(); }));
		QTest::ignoreMessage(QtWarningMsg,
		                     "[LdapCore] No LDAP configuration can be made before the SIP core has started");
		LdapGui early;
		QSignalSpy earlyMade(&early, &LdapGui::coreChanged);
		QVERIFY(roundTrip(&early));
		QVERIFY(!early.getCore());
		QCOMPARE(earlyMade.count(), 0);

		inSipThread([]() { CoreModel::getInstance()->start(); });
		QVERIFY(fromSipThread([]() { return core() != nullptr; }));
		LdapGui later;
		QSignalSpy made(&later, &LdapGui::coreChanged);
		QVERIFY(made.wait(10000));
		QVERIFY(later.getCore());
		QCOMPARE(later.getCore()->getDelay(), 2000);
	}
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!prepare()) return 1;
	TestLdapBeforeCore test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_ldap_before_core.moc"
