#pragma once

#include <QObject>
#include <memory>

namespace vantrope {
class Recorder;
}

// Stand-in until voice recording lands: a recorder of the library, in the SIP thread.
class RecorderModel : public QObject {
	Q_OBJECT
public:
	explicit RecorderModel(std::shared_ptr<vantrope::Recorder> recorder) : mRecorder(std::move(recorder)) {}
	std::shared_ptr<vantrope::Recorder> getRecorder() const { return mRecorder; }

private:
	std::shared_ptr<vantrope::Recorder> mRecorder;
};
