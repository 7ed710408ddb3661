#pragma once

#include "base/thread/ThreadSanitizer.h"

#include <QObject>
#include <memory>
#include <utility>

// A new T held by a std::shared_ptr whose deleter defers the deletion to the
// event loop of the object's thread, so the last holder may let go from any
// thread. Every Model is held this way.
template <class T, class... Args> std::shared_ptr<T> makeQObject_ptr(Args &&...args) {
	return std::shared_ptr<T>(new T(std::forward<Args>(args)...),
	                          [](T *object) { ThreadSanitizer::deleteLater(object); });
}
