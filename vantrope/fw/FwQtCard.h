#pragma once

#include <QAudioDevice>
#include <memory>
#include <string>

#include "vantrope/fw/FwSndCard.h"

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace vantrope::fw {

// A card of the system, seen through Qt Multimedia: the capture and playback
// devices that share a description form one card.
class QtCard : public FWSndCard {
public:
	QtCard(const QAudioDevice &input, const QAudioDevice &output);
	std::string key() const override;
	static std::string nameOf(const QAudioDevice &device);

	FWFilter *createReader() override;
	FWFilter *createWriter() override;

private:
	QAudioDevice mInput;
	QAudioDevice mOutput;
};

// Opens the device in the ticker's thread, where its Qt objects then live.
class QtReader : public SoundReader {
public:
	explicit QtReader(const QAudioDevice &device);
	~QtReader() override;
	void preprocess() override;
	void process() override;
	void postprocess() override;

private:
	QAudioDevice mDevice;
	QAudioSource *mSource = nullptr;
	QIODevice *mIo = nullptr;
};

class QtWriter : public SoundWriter {
public:
	explicit QtWriter(const QAudioDevice &device);
	~QtWriter() override;
	int callMethod(unsigned int id, void *arg) override;
	void preprocess() override;
	void receive(Frame &frame) override;
	void postprocess() override;

private:
	QAudioDevice mDevice;
	QAudioSink *mSink = nullptr;
	QIODevice *mIo = nullptr;
};

} // namespace vantrope::fw
