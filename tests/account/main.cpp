#include "AccountFixture.h"
#include "AccountTests.h"

// ORVIA_ACCOUNT_TESTS, when set, names the test classes to run (comma separated).
int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!accountfixture::start()) return 1;
	const QStringList only = qEnvironmentVariable("ORVIA_ACCOUNT_TESTS").split(',', Qt::SkipEmptyParts);
	int failures = 0;
	for (const auto &make : accounttests::registry()) {
		auto test = make();
		if (!only.isEmpty() && !only.contains(QLatin1String(test->metaObject()->className()))) continue;
		failures += QTest::qExec(test.get(), argc, argv);
	}
	return failures;
}
