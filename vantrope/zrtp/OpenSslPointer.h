#pragma once

#include <memory>

namespace vantrope::zrtp {

// An OpenSSL object released by its own free function,
// e.g. OpenSslPointer<EVP_PKEY, EVP_PKEY_free>.
template <auto Free> struct OpenSslFree {
	template <class T> void operator()(T *object) const { Free(object); }
};
template <class T, auto Free> using OpenSslPointer = std::unique_ptr<T, OpenSslFree<Free>>;

} // namespace vantrope::zrtp
