#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <re.h>

namespace vantrope::internal {

// Owns one reference to a libre object and releases it with mem_deref.
template <class T> class ReHandle {
public:
	ReHandle() = default;
	// Takes over a reference the caller holds.
	explicit ReHandle(T *pointer) : mPointer(pointer) {}
	~ReHandle() { reset(); }
	ReHandle(const ReHandle &) = delete;
	ReHandle &operator=(const ReHandle &) = delete;
	ReHandle(ReHandle &&other) noexcept : mPointer(other.release()) {}
	ReHandle &operator=(ReHandle &&other) noexcept {
		if (this != &other) {
			reset();
			mPointer = other.release();
		}
		return *this;
	}

	T *get() const { return mPointer; }
	explicit operator bool() const { return mPointer != nullptr; }
	// For the libre calls that allocate into a T**; the previous object is released first.
	T **out() {
		reset();
		return &mPointer;
	}
	// Gives the reference back to the caller.
	T *release() {
		T *pointer = mPointer;
		mPointer = nullptr;
		return pointer;
	}
	void reset() {
		if (mPointer) {
			T *pointer = mPointer;
			mPointer = nullptr;
			mem_deref(pointer);
		}
	}

private:
	T *mPointer = nullptr;
};

} // namespace vantrope::internal
