#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QString>
#include <memory>

class CoreModel;
class RecorderCore;
class RecorderModel;

// The voice recorder's SIP-thread half: it builds the library recorder and its model, runs QML's
// requests on that model, and hands the recorder object what the model reports. It reaches the
// recorder object through the core model's connection.
class RecorderCoreBridge : public Bridge<RecorderCore, CoreModel>,
                           public std::enable_shared_from_this<RecorderCoreBridge>,
                           public AbstractObject {
public:
	explicit RecorderCoreBridge(Road road);
	~RecorderCoreBridge() override;

	// The recorder and its model, once; without a recorder from the library, nothing.
	void buildRecorder();

	// Requests, on the model built.
	void start();
	void pause();
	void stop();
	void refresh();

private:
	void onStateChanged();
	void onFileChanged();
	void onErrorChanged(const QString &error);

	std::shared_ptr<RecorderModel> mRecorderModel;

	DECLARE_ABSTRACT_OBJECT
};
