/*
 * Relays the outcome of a library load from the model to the codec object. connectModel links the
 * model's signal to onLoaded, which gives toCore a job that emits the codec's own loaded signal,
 * for success and failure alike.
 */
#include "core/payload-type/DownloadablePayloadTypeCoreBridge.h"

#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "model/payload-type/DownloadablePayloadTypeModel.h"

// Its lines are the codec's: they keep its name.
QString DownloadablePayloadTypeCoreBridge::getClassName() const {
	return QStringLiteral("DownloadablePayloadTypeCore");
}

DownloadablePayloadTypeCoreBridge::DownloadablePayloadTypeCoreBridge(Road road) : Bridge(std::move(road)) {}

DownloadablePayloadTypeCoreBridge::~DownloadablePayloadTypeCoreBridge() = default;

void DownloadablePayloadTypeCoreBridge::connectModel(const std::shared_ptr<DownloadablePayloadTypeCoreBridge> &bridge,
                                                     Connection &connection) {
	connection.connectModelSignal(&DownloadablePayloadTypeModel::loaded,
	                              onBridge(bridge, &DownloadablePayloadTypeCoreBridge::onLoaded));
}

void DownloadablePayloadTypeCoreBridge::onLoaded(bool success) {
	// The flag is captured by value, so the job does not depend on this call still being on the
	// stack.
	toCore([success](DownloadablePayloadTypeCore &codec) { emit codec.loaded(success); });
}
