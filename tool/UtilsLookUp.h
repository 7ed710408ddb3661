#pragma once

#include "base/ProgramState.h"
#include "base/thread/VariantObject.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace utilslookup {

// The common road of a look-up: null while the core is not started; else a new object with its
// default, the computation bound by `bind` (it runs in the SIP thread) and asked once.
template <class Bind>
VariantObject *startLookUp(const QString &name, const QVariant &defaultValue, Bind bind,
                           const std::function<void(VariantObject *)> &addRefresh) {
	auto state = ProgramState::getInstance();
	if (!state || !state->getCoreStarted()) return nullptr;
	auto *object = new VariantObject(name, defaultValue);
	bind(object);
	if (addRefresh) addRefresh(object);
	object->requestValue();
	return object;
}

// A computation that returns its value.
template <class Compute>
VariantObject *lookUp(const QString &name, const QVariant &defaultValue, Compute compute,
                      const std::function<void(VariantObject *)> &addRefresh = {}) {
	return startLookUp(
	    name, defaultValue, [&compute](VariantObject *object) { object->bindRequest(std::move(compute)); }, addRefresh);
}

// A computation that answers through the reply it is given, once it asked another thread.
template <class Compute>
VariantObject *lookUpDeferred(const QString &name, const QVariant &defaultValue, Compute compute) {
	return startLookUp(name, defaultValue,
	                   [&compute](VariantObject *object) { object->bindDeferredRequest(std::move(compute)); }, {});
}

} // namespace utilslookup
