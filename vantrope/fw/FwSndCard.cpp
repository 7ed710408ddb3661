/*
 * Keeps the sound cards and the gain and format handling that readers and writers share. The
 * manager starts with the null card and adds system cards at each reload; lookups take the same
 * mutex and skip absent cards. On the audio side, a reader applies its gain before forwarding a
 * frame, and a format change is reported through the filter's callbacks.
 */
#include "vantrope/fw/FwSndCard.h"

#include <QMediaDevices>
#include <algorithm>
#include <cmath>

#include "vantrope/fw/FwNullCard.h"
#include "vantrope/fw/FwQtCard.h"

FWSndCardManager::FWSndCardManager(std::function<std::string()> nullCaptureFile) {
	auto nullCard = std::make_unique<vantrope::fw::NullCard>(std::move(nullCaptureFile));
	// The list owns the card; this pointer marks it for the reload and default lookups.
	mNullCard = nullCard.get();
	mCards.push_back(std::move(nullCard));
	reload();
}

FWSndCardManager::~FWSndCardManager() = default;

bool FWSndCardManager::reload() {
	// The capture and playback devices of one piece of hardware share a description: one card.
	std::vector<std::pair<QAudioDevice, QAudioDevice>> groups;
	// The reference points into the vector and holds until the next group is added. The caller
	// must fill a new group at once, since groups are found by their device's description.
	auto groupOf = [&](const QAudioDevice &device) -> std::pair<QAudioDevice, QAudioDevice> & {
		for (auto &group : groups) {
			const auto &known = group.first.isNull() ? group.second : group.first;
			if (known.description() == device.description()) return group;
		}
		return groups.emplace_back();
	};
	for (const auto &device : QMediaDevices::audioInputs())
		groupOf(device).first = device;
	for (const auto &device : QMediaDevices::audioOutputs()) {
		auto &group = groupOf(device);
		if (group.second.isNull()) group.second = device;
	}
	std::vector<std::unique_ptr<FWSndCard>> found;
	for (const auto &[input, output] : groups)
		found.push_back(std::make_unique<vantrope::fw::QtCard>(input, output));
	const auto defaultInput = QMediaDevices::defaultAudioInput();
	const auto defaultOutput = QMediaDevices::defaultAudioOutput();

	// The devices are queried before locking, so lookups from other threads wait just for the
	// merge below.
	std::lock_guard<std::mutex> lock(mMutex);
	bool changed = false;
	for (auto &card : mCards) {
		if (card.get() == mNullCard) continue;
		const bool present = std::any_of(found.begin(), found.end(),
		                                 [&](const auto &candidate) { return candidate->key() == card->key(); });
		changed = changed || present != card->isPresent();
		// An unplugged card is marked absent, not removed, so pointers handed out earlier stay
		// valid while the manager lives. Plugging the device back in revives the same object.
		card->setPresent(present);
	}
	for (auto &candidate : found) {
		// Cards added earlier in this loop are searched too, so two candidates with one key give a
		// single card.
		const bool known = std::any_of(mCards.begin(), mCards.end(),
		                               [&](const auto &card) { return card->key() == candidate->key(); });
		if (known) continue;
		mCards.push_back(std::move(candidate));
		changed = true;
	}
	mDefaultCapture = defaultInput.isNull() ? std::string() : vantrope::fw::QtCard::nameOf(defaultInput);
	mDefaultPlayback = defaultOutput.isNull() ? std::string() : vantrope::fw::QtCard::nameOf(defaultOutput);
	return changed;
}

FWSndCard *FWSndCardManager::getCard(const std::string &id) const {
	std::lock_guard<std::mutex> lock(mMutex);
	for (const auto &card : mCards)
		if (card->isPresent() && card->id() == id) return card.get();
	return nullptr;
}

std::vector<FWSndCard *> FWSndCardManager::getCards() const {
	std::lock_guard<std::mutex> lock(mMutex);
	std::vector<FWSndCard *> cards;
	for (const auto &card : mCards)
		if (card->isPresent()) cards.push_back(card.get());
	return cards;
}

// The system default is remembered by name, so the capability is checked as well. When no present
// card matches, the null card is returned, and callers get a usable card.
FWSndCard *FWSndCardManager::getDefaultCard(FWSndCard::Capability capability) const {
	std::lock_guard<std::mutex> lock(mMutex);
	const std::string &name = capability == FWSndCard::Capture ? mDefaultCapture : mDefaultPlayback;
	for (const auto &card : mCards)
		if (card.get() != mNullCard && card->isPresent() && card->name() == name && (card->capabilities() & capability))
			return card.get();
	return mNullCard;
}

namespace vantrope::fw {

void applyGain(std::vector<int16_t> &samples, float gain) {
	if (gain == 1.f) return;
	// Clamping keeps loud samples from wrapping around: 20000 at gain 2 becomes 32767, not a
	// negative value.
	for (auto &sample : samples)
		sample = static_cast<int16_t>(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}

int SoundEndpoint::callMethod(unsigned int id, void *arg) {
	if (id == FW_FILTER_GET_SAMPLE_RATE) {
		*static_cast<int *>(arg) = mRate.load();
		return 0;
	}
	if (id == FW_FILTER_GET_NCHANNELS) {
		*static_cast<int *>(arg) = mChannels.load();
		return 0;
	}
	// The gain identifiers come from the endpoint's own pair, so one implementation serves readers
	// and writers.
	if (id == mGainMethods.get) {
		*static_cast<float *>(arg) = mGain.load();
		return 0;
	}
	if (id == mGainMethods.set) {
		// A negative gain would invert the signal; it is stored as 0, which is silence.
		mGain.store(std::max(0.f, *static_cast<float *>(arg)));
		return 0;
	}
	return FWFilter::callMethod(id, arg);
}

void SoundEndpoint::setFormat(int rate, int channels) {
	// When the rate differs, the && skips the channel exchange, so the channels are stored again
	// below. An unchanged format returns without notifying.
	if (mRate.exchange(rate) == rate && mChannels.exchange(channels) == channels) return;
	mChannels.store(channels);
	notify(FW_FILTER_OUTPUT_FMT_CHANGED, nullptr);
}

void SoundReader::deliver(Frame &frame) {
	applyGain(frame.samples, mGain.load());
	forward(frame);
}

void SoundWriter::applyGain(Frame &frame) const {
	vantrope::fw::applyGain(frame.samples, mGain.load());
}

} // namespace vantrope::fw
