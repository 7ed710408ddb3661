// A core that takes chat messages until it is killed: the other end of the crash test.
// Usage: vantrope_chat_receiver <configuration file>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "vantrope/Core.h"
#include "vantrope/Factory.h"

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	if (argc < 2) return 2;
	auto core = vantrope::Factory::get()->createCore(argv[1], "");
	core->start();
	if (core->getGlobalState() != vantrope::GlobalState::On) return 1;
	QTimer timer;
	QObject::connect(&timer, &QTimer::timeout, [&core] { core->iterate(); });
	timer.start(10);
	std::printf("ready\n");
	std::fflush(stdout);
	return app.exec();
}
