/*
 * Passes the model's reports of the enabled state on to the codec object. connectModel links the
 * signal to onEnabledChanged, which gives toCore a job calling applyModelEnabled. Nothing is
 * filtered here: the codec decides whether a report may replace its own value.
 */
#include "core/payload-type/PayloadTypeCoreBridge.h"

#include "core/payload-type/PayloadTypeCore.h"
#include "model/payload-type/PayloadTypeModel.h"

// Its lines are the codec's: they keep its name.
QString PayloadTypeCoreBridge::getClassName() const {
	return QStringLiteral("PayloadTypeCore");
}

PayloadTypeCoreBridge::PayloadTypeCoreBridge(Road road) : Bridge(std::move(road)) {}

PayloadTypeCoreBridge::~PayloadTypeCoreBridge() = default;

void PayloadTypeCoreBridge::connectModel(const std::shared_ptr<PayloadTypeCoreBridge> &bridge, Connection &connection) {
	connection.connectModelSignal(&PayloadTypeModel::enabledChanged,
	                              onBridge(bridge, &PayloadTypeCoreBridge::onEnabledChanged));
}

void PayloadTypeCoreBridge::onEnabledChanged(bool enabled) {
	toCore([enabled](PayloadTypeCore &codec) { codec.applyModelEnabled(enabled); });
}
