#include "../account/AccountTests.h"
#include "../call/CallFixture.h"

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!callfixture::startCore()) return 1;
	int failures = 0;
	for (const auto &make : accounttests::registry()) {
		auto test = make();
		failures += QTest::qExec(test.get(), argc, argv);
	}
	return failures;
}
