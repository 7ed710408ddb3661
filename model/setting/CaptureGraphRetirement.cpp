#include "model/setting/CaptureGraphRetirement.h"

#include "base/LogCategories.h"
#include "model/setting/CaptureGraph.h"

#include <QThread>

CaptureGraphRetirement::CaptureGraphRetirement() {
	mTimer.setInterval(kCheckMs);
	QObject::connect(&mTimer, &QTimer::timeout, [this]() { check(); });
}

CaptureGraphRetirement::~CaptureGraphRetirement() {
	check();
	if (mOpening.empty()) return;
	qCWarning(lcSettings) << "A microphone test still waits for its sound card; left as it is";
	for (auto &graph : mOpening)
		static_cast<void>(graph.release());
}

void CaptureGraphRetirement::retire(std::unique_ptr<CaptureGraph> graph) {
	if (!graph || graph->cardsOpen()) return;
	// Most often a first tick still to come; a card the sound server holds back stays longer.
	qCInfo(lcSettings) << "The microphone test's sound card is still opening: the test ends once it has";
	mOpening.push_back(std::move(graph));
	// Going away with the settings, maybe in another thread: nothing more to check then.
	if (mTimer.thread() == QThread::currentThread()) mTimer.start();
}

void CaptureGraphRetirement::check() {
	std::erase_if(mOpening, [](const auto &graph) { return graph->cardsOpen(); });
	if (mOpening.empty()) mTimer.stop();
}
