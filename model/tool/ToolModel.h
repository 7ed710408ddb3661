#pragma once

#include <QString>
#include <memory>

namespace vantrope {
class Address;
class Config;
} // namespace vantrope

// Functions of the model layer shared by every model; SIP thread only.
class ToolModel {
public:
	// The user agent: product, device name, system and Qt version.
	static QString computeUserAgent(const std::shared_ptr<vantrope::Config> &config);
	// A SIP address from a text; null when it cannot be interpreted.
	static std::shared_ptr<vantrope::Address> interpretUrl(const QString &address);
};
