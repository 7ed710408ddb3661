#pragma once

#include <QTimer>
#include <memory>
#include <vector>

class CaptureGraph;

// Where microphone tests go when they end. One whose card still opens cannot be stopped yet (its
// going would wait for the card, for good if the sound server holds it back): it is kept, and
// goes once its card has opened. Those still opening when this goes are left to the process.
// In the SIP thread, which checks on them every 100 ms while it keeps any.
class CaptureGraphRetirement {
public:
	static constexpr int kCheckMs = 100;

	CaptureGraphRetirement();
	~CaptureGraphRetirement();
	CaptureGraphRetirement(const CaptureGraphRetirement &) = delete;
	CaptureGraphRetirement &operator=(const CaptureGraphRetirement &) = delete;

	// Stops and destroys the graph now, or once its cards have opened.
	void retire(std::unique_ptr<CaptureGraph> graph);
	// The graphs still waiting for their card.
	int waiting() const { return static_cast<int>(mOpening.size()); }

private:
	void check();

	std::vector<std::unique_ptr<CaptureGraph>> mOpening;
	QTimer mTimer;
};
