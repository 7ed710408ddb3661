/*
 * Wraps a shared recording in an object that QML can hold, exposing it as a constant property.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/recording/RecordingCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle through which QML holds one recording.
class RecordingGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(RecordingCore *core READ getCore CONSTANT)
public:
	explicit RecordingGui(QSharedPointer<RecordingCore> core);
	~RecordingGui() override;
	// Borrowed: callers must not delete it or keep it beyond the shared references.
	RecordingCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<RecordingCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
