#pragma once

#include "vantrope/Config.h"

#include <QString>
#include <memory>
#include <vector>

// A sign-in profile loaded into the configuration, with what it replaced there,
// so that a sign-in that does not succeed leaves the user's settings as they
// were. Destroyed while pending, it reverts the load.
class PendingProfile {
public:
	PendingProfile() = default;
	PendingProfile(const PendingProfile &) = delete;
	PendingProfile &operator=(const PendingProfile &) = delete;
	~PendingProfile() { rollback(); }

	// Loads the compiled-in profile `resourcePath` into `config`, reverting a
	// pending load first. False, with nothing applied, when it cannot be read or is refused.
	bool load(const std::shared_ptr<vantrope::Config> &config, const QString &resourcePath);
	// Keeps the profile's values.
	void commit();
	// Puts back what the profile replaced, except values changed since; then commits.
	void rollback();

private:
	std::shared_ptr<vantrope::Config> mConfig;
	std::vector<vantrope::Config::XmlChange> mChanges;
};
