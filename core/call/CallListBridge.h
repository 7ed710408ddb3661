#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>

namespace vantrope {
class Call;
}
class CallList;
class CoreModel;

// The call list's SIP-thread half: it reads the core's calls, makes their call objects there and
// follows the core's news of calls made and of the last call ended; it merges the calls into one
// conference.
class CallListBridge : public Bridge<CallList, CoreModel>, public AbstractObject {
public:
	explicit CallListBridge(Road road);
	~CallListBridge() override;

	// Every call of the core, with the current one and whether a meeting gives the user no admin rights.
	void update();
	// Every call of the core into one conference: the first one the user runs, else a new one.
	void mergeAllCalls();

	// The core's news.
	void onCallCreated(const std::shared_ptr<vantrope::Call> &call);
	void onLastCallEnded();

	DECLARE_ABSTRACT_OBJECT
};
