#pragma once

#include "base/thread/VariantObject.h"
#include "core/ProgramState.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace utilslookup {

// The common road of a look-up: null while the core is not started; else a new object with its
// default, the computation bound (it runs in the SIP thread) and asked once.
template <class Compute>
VariantObject *lookUp(const QString &name, const QVariant &defaultValue, Compute compute,
                      const std::function<void(VariantObject *)> &addRefresh = {}) {
	auto state = ProgramState::getInstance();
	if (!state || !state->getCoreStarted()) return nullptr;
	auto *object = new VariantObject(name, defaultValue);
	object->bindRequest(std::move(compute));
	if (addRefresh) addRefresh(object);
	object->requestValue();
	return object;
}

} // namespace utilslookup
