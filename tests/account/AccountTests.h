#pragma once

// The account tests are one program: each test class registers itself here
// and main() runs them all against one running core.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace accounttests {

using Maker = std::function<std::unique_ptr<QObject>()>;

inline std::vector<Maker> &registry() {
	static std::vector<Maker> makers;
	return makers;
}

struct Registration {
	explicit Registration(Maker maker) { registry().push_back(std::move(maker)); }
};

} // namespace accounttests

#define ORVIA_ACCOUNT_TEST(Class)                                                                                      \
	static const accounttests::Registration registration##Class([]() { return std::make_unique<Class>(); });
