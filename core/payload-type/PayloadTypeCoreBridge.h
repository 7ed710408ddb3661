#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>

class PayloadTypeCore;
class PayloadTypeModel;

// The codec's SIP-thread half: it hears its model there and hands the codec the state it reports.
class PayloadTypeCoreBridge : public Bridge<PayloadTypeCore, PayloadTypeModel>, public AbstractObject {
public:
	explicit PayloadTypeCoreBridge(Road road);
	~PayloadTypeCoreBridge() override;

	// The model's signals, to the bridge's handlers; the links go with the codec.
	static void connectModel(const std::shared_ptr<PayloadTypeCoreBridge> &bridge, Connection &connection);

private:
	void onEnabledChanged(bool enabled);

	DECLARE_ABSTRACT_OBJECT
};
