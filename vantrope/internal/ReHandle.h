#pragma once

#include <re.h>

namespace vantrope::internal {

// Owns one reference to a libre object and releases it with mem_deref.
template <class T> class ReHandle {
public:
	ReHandle() = default;
	~ReHandle() { reset(); }
	ReHandle(const ReHandle &) = delete;
	ReHandle &operator=(const ReHandle &) = delete;

	T *get() const { return mPointer; }
	explicit operator bool() const { return mPointer != nullptr; }
	// For the libre calls that allocate into a T**; the previous object is released first.
	T **out() {
		reset();
		return &mPointer;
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
