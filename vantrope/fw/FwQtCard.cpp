/*
 * Connects system audio devices to filter chains through Qt. A card creates a reader or writer for
 * the side it has; preprocess opens the device, process or receive moves samples without waiting,
 * and postprocess closes it. The Qt objects are made and deleted in the ticker's thread, so a
 * filter must be detached before it is destroyed.
 */
#include "vantrope/fw/FwQtCard.h"

#include <QAudioSink>
#include <QAudioSource>

#include "vantrope/internal/Log.h"

namespace vantrope::fw {

namespace {
const char *kDriver = "System";

// 16-bit samples at the device's preferred rate and channel count.
QAudioFormat formatFor(const QAudioDevice &device) {
	// The constructors announce this format and preprocess requests it, so both must come from
	// here. The fallbacks cover a device that reports no usable rate or channel count.
	QAudioFormat format = device.preferredFormat();
	format.setSampleFormat(QAudioFormat::Int16);
	if (format.sampleRate() <= 0) format.setSampleRate(48000);
	if (format.channelCount() <= 0) format.setChannelCount(1);
	return format;
}

int capabilitiesOf(const QAudioDevice &input, const QAudioDevice &output) {
	// A null device marks a missing side, so a microphone alone yields Capture and a headset both
	// flags.
	return (input.isNull() ? 0 : FWSndCard::Capture) | (output.isNull() ? 0 : FWSndCard::Playback);
}
} // namespace

QtCard::QtCard(const QAudioDevice &input, const QAudioDevice &output) :
    FWSndCard(kDriver, nameOf(input.isNull() ? output : input), capabilitiesOf(input, output)), mInput(input),
    mOutput(output) {}

std::string QtCard::nameOf(const QAudioDevice &device) {
	return device.description().toStdString();
}

// Adds the device ids to the card id, so that a different device with the same description counts
// as another card.
std::string QtCard::key() const {
	return id() + "|" + mInput.id().toStdString() + "|" + mOutput.id().toStdString();
}

FWFilter *QtCard::createReader() {
	return mInput.isNull() ? nullptr : new QtReader(mInput);
}

FWFilter *QtCard::createWriter() {
	return mOutput.isNull() ? nullptr : new QtWriter(mOutput);
}

QtReader::QtReader(const QAudioDevice &device) :
    SoundReader(formatFor(device).sampleRate(), formatFor(device).channelCount()), mDevice(device) {}

QtReader::~QtReader() {
	// The source is set from preprocess to postprocess, so finding it here means the chain still
	// runs.
	if (mSource) internal::logError("Sound reader destroyed while running: detach it from its ticker first");
}

void QtReader::preprocess() {
	const QAudioFormat format = formatFor(mDevice);
	mSource = new QAudioSource(mDevice, format);
	mIo = mSource->start();
	if (!mIo) internal::logWarning("Sound reader: cannot open " + mDevice.description().toStdString());
	// Publishes the format the device really uses; listeners are notified if it differs from the
	// one announced.
	setFormat(mSource->format().sampleRate(), mSource->format().channelCount());
}

void QtReader::process() {
	if (!mIo) return;
	const QByteArray data = mIo->readAll();
	// Fewer than two bytes hold no whole 16-bit sample.
	if (data.size() < 2) return;
	Frame frame;
	frame.rate = mRate.load();
	frame.channels = mChannels.load();
	frame.samples.resize(static_cast<size_t>(data.size()) / sizeof(int16_t));
	memcpy(frame.samples.data(), data.constData(), frame.samples.size() * sizeof(int16_t));
	deliver(frame);
}

void QtReader::postprocess() {
	if (!mSource) return;
	mSource->stop();
	delete mSource;
	mSource = nullptr;
	// The I/O device belongs to the source just deleted, so its pointer must go too.
	mIo = nullptr;
}

QtWriter::QtWriter(const QAudioDevice &device) :
    SoundWriter(formatFor(device).sampleRate(), formatFor(device).channelCount()), mDevice(device) {}

QtWriter::~QtWriter() {
	if (mSink) internal::logError("Sound writer destroyed while running: detach its chain first");
}

// Free room is counted in samples over all channels: 960 free bytes give 480, or 240 stereo
// frames. A device that did not open reports 0.
int QtWriter::callMethod(unsigned int id, void *arg) {
	if (id != FW_AUDIO_PLAYBACK_GET_FREE_SAMPLES) return SoundWriter::callMethod(id, arg);
	*static_cast<int *>(arg) = mIo ? static_cast<int>(mSink->bytesFree() / sizeof(int16_t)) : 0;
	return 0;
}

void QtWriter::preprocess() {
	mSink = new QAudioSink(mDevice, formatFor(mDevice));
	mIo = mSink->start();
	if (!mIo) internal::logWarning("Sound writer: cannot open " + mDevice.description().toStdString());
	setFormat(mSink->format().sampleRate(), mSink->format().channelCount());
}

void QtWriter::receive(Frame &frame) {
	if (!mIo) return;
	applyGain(frame);
	// Never block the chain: what the card cannot take now is dropped.
	const qint64 bytes =
	    std::min<qint64>(mSink->bytesFree(), static_cast<qint64>(frame.samples.size() * sizeof(int16_t)));
	// Clearing the lowest bit rounds down to whole 16-bit samples, so 961 bytes become 960.
	if (bytes > 0) mIo->write(reinterpret_cast<const char *>(frame.samples.data()), bytes & ~qint64(1));
}

void QtWriter::postprocess() {
	if (!mSink) return;
	mSink->stop();
	delete mSink;
	mSink = nullptr;
	mIo = nullptr;
}

} // namespace vantrope::fw
