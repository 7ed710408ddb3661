#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "core/recording/RecordingList.h"
#include "vantrope/Call.h"

#include <QString>
#include <memory>
#include <string>

namespace vantrope {
class Core;
}
class CoreModel;

// The recordings list's SIP-thread half: it scans the recordings folder there, reading each file's
// duration and video flag through the core's media factory, and tells the list when a call ends.
class RecordingListBridge : public Bridge<RecordingList, CoreModel>, public AbstractObject {
public:
	explicit RecordingListBridge(Road road);
	~RecordingListBridge() override;

	// The core model's signals, to the bridge's handlers; the links go with the list.
	static void connectModel(const std::shared_ptr<RecordingListBridge> &bridge, Connection &connection);

	// The recordings of the folder of the settings, for the list.
	void scan();

private:
	// The recordings of `folder`, in the order of their modification times, newest first.
	static RecordingList::ScanResult scanFolder(const QString &folder);
	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &message);

	DECLARE_ABSTRACT_OBJECT
};
