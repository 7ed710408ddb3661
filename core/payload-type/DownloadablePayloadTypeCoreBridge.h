#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>

class DownloadablePayloadTypeCore;
class DownloadablePayloadTypeModel;

// The downloadable codec's SIP-thread half: it hears its model there, which loads the library.
class DownloadablePayloadTypeCoreBridge : public Bridge<DownloadablePayloadTypeCore, DownloadablePayloadTypeModel>,
                                          public AbstractObject {
public:
	explicit DownloadablePayloadTypeCoreBridge(Road road);
	~DownloadablePayloadTypeCoreBridge() override;

	// The model's signals, to the bridge's handlers; the links go with the codec.
	static void connectModel(const std::shared_ptr<DownloadablePayloadTypeCoreBridge> &bridge, Connection &connection);

private:
	void onLoaded(bool success);

	DECLARE_ABSTRACT_OBJECT
};
