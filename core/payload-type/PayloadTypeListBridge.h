#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>
#include <string>

namespace vantrope {
class Core;
enum class ConfiguringState;
} // namespace vantrope
class CoreModel;
class PayloadTypeList;

// The codec list's SIP-thread half: it builds the rows from the core's codecs there, and has the list
// rebuilt after a successful remote provisioning.
class PayloadTypeListBridge : public Bridge<PayloadTypeList, CoreModel>, public AbstractObject {
public:
	explicit PayloadTypeListBridge(Road road);
	~PayloadTypeListBridge() override;

	// The core model's signals, to the bridge's handlers; the links go with the list.
	static void connectModel(const std::shared_ptr<PayloadTypeListBridge> &bridge, Connection &connection);

	// New codec objects for every codec of the core, then the downloadable ones it lacks.
	void build();

private:
	void onConfiguringStatus(const std::shared_ptr<vantrope::Core> &core, vantrope::ConfiguringState status,
	                         const std::string &message);

	DECLARE_ABSTRACT_OBJECT
};
