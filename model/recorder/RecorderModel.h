#pragma once

#include "base/abstract/AbstractObject.h"
#include "vantrope/Recorder.h"

#include <QObject>
#include <QString>
#include <memory>

// The SIP-thread half of the voice-message recorder: one library recorder, the
// file it records into, and signals for what each request did.
class RecorderModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit RecorderModel(std::shared_ptr<vantrope::Recorder> recorder, QObject *parent = nullptr);
	~RecorderModel() override;

	// Records into a new file of the saved-calls folder.
	void start();
	void pause();
	void stop();

	vantrope::Recorder::State getState() const;
	QString getFile() const;
	int getDuration() const;
	float getCaptureVolume() const;
	// The recorder that wrote, and after stop() closed, the voice message's file.
	std::shared_ptr<vantrope::Recorder> getRecorder() const { return mRecorder; }

signals:
	void stateChanged();
	void fileChanged();
	void errorChanged(QString error);

private:
	// Logs `warning` and emits `error`, each filled with `fileName`.
	void fail(const QString &warning, const QString &error, const QString &fileName);

	const std::shared_ptr<vantrope::Recorder> mRecorder;

	DECLARE_ABSTRACT_OBJECT
};
