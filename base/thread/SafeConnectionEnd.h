#pragma once

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// Readable run-time name of T for the connection's log lines.
template <class T> QString safeConnectionTypeName() {
	int status = 0;
	char *demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
	QString name = QString::fromUtf8(status == 0 && demangled ? demangled : typeid(T).name());
	std::free(demangled);
	return name;
}

// One end of a SafeConnection: a weak reference that a lock turns into a strong
// one, so the object cannot die while work for it is queued. Only the owning
// connection touches it, under its mutex.
template <class T> class SafeConnectionEnd {
public:
	explicit SafeConnectionEnd(const QSharedPointer<T> &object) : mWeak(object) {}
	explicit SafeConnectionEnd(const std::shared_ptr<T> &object) : mStdWeak(object) {}

	bool lock() {
		if (mLockCount > 0) {
			++mLockCount;
			return true;
		}
		if (!mWeak.isNull()) {
			mLocked = mWeak.toStrongRef();
			if (mLocked) mLockCount = 1;
			return !mLocked.isNull();
		}
		mStdLocked = mStdWeak.lock();
		if (mStdLocked) mLockCount = 1;
		return mStdLocked != nullptr;
	}

	void unlock() {
		if (mLockCount == 0) {
			qCWarning(lcThread) << "[SafeConnection] too much unlocking on " << safeConnectionTypeName<T>()
			                    << "pointer";
			return;
		}
		if (--mLockCount == 0) {
			// This may be the last reference: the deletion then follows in the object's thread.
			ThreadSanitizer::markHandOver(get());
			mLocked.reset();
			mStdLocked.reset();
		}
	}

	// The weak references themselves, set once at construction: a holder of its own may
	// promote them without the connection.
	QWeakPointer<T> weak() const { return mWeak; }
	std::weak_ptr<T> stdWeak() const { return mStdWeak; }

	// The locked object; null while unlocked.
	T *get() const { return mLocked ? mLocked.data() : mStdLocked.get(); }
	int getLockCount() const { return mLockCount; }

private:
	// Declared in this order so that destruction releases the standard references first.
	QSharedPointer<T> mLocked;
	QWeakPointer<T> mWeak;
	std::shared_ptr<T> mStdLocked;
	std::weak_ptr<T> mStdWeak;
	int mLockCount = 0;
};
