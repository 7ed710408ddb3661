// Start-up clean-ups and the migration of configurations written by older versions.
#include "model/core/CoreModel.h"

#include "app/LogCategories.h"
#include "vantrope/Config.h"

void CoreModel::migrate() {
	auto config = mCore->getConfig();
	const int version = config->getInt("ui", "rc_version", 0);
	if (version == CoreModel::kRcVersion) return;
	if (version > CoreModel::kRcVersion) {
		qCWarning(lcCore).noquote() << log("RC file version (%1) is more recent than app rc file version (%2)!!!")
		                                   .arg(version)
		                                   .arg(CoreModel::kRcVersion);
		return;
	}
	qCInfo(lcCore).noquote() << log("Migrate from old rc file (%1 to %2).").arg(version).arg(CoreModel::kRcVersion);
	if (version < 7) {
		if (!config->hasEntry("video", "automatically_accept")) config->setInt("video", "automatically_accept", 1);
		if (!config->hasEntry("video", "automatically_initiate")) config->setInt("video", "automatically_initiate", 0);
		config->setInt("video", "automatically_accept_direction", 2);
		qCInfo(lcCore).noquote() << log("Migrating) Video Policy for version 7.");
	}
	config->setInt("ui", "rc_version", CoreModel::kRcVersion);
}
