/*
 * Loads a settings profile in a way that can be undone: load() keeps the list of changes, which
 * rollback() hands back to the same configuration and commit() drops.
 */
#include "model/account/PendingProfile.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"

#include <QFile>
#include <QTemporaryFile>

bool PendingProfile::load(const std::shared_ptr<vantrope::Config> &config, const QString &resourcePath) {
	rollback();
	if (!config) return false;
	// The library reads real files only: the profile goes through a copy on disk.
	QFile resource(resourcePath);
	// Also null for a file already on disk, so the path must name a Qt resource. The copy is
	// deleted on return, once loaded.
	std::unique_ptr<QTemporaryFile> copy(QTemporaryFile::createNativeFile(resource));
	if (!copy) {
		qCWarning(lcAccount).noquote() << "Cannot copy the sign-in profile" << resourcePath << ":"
		                               << resource.errorString();
		return false;
	}
	std::vector<vantrope::Config::XmlChange> changes;
	const std::string error = config->loadFromXmlFile(StringConversion::qStringToCppString(copy->fileName()), changes);
	if (!error.empty()) {
		qCWarning(lcAccount).noquote() << "The sign-in profile" << resourcePath
		                               << "is refused:" << StringConversion::cppStringToQString(error);
		return false;
	}
	// Set only on success; until then a rollback has nothing to revert.
	mConfig = config;
	mChanges = std::move(changes);
	return true;
}

void PendingProfile::commit() {
	mChanges.clear();
	mConfig.reset();
}

void PendingProfile::rollback() {
	if (mConfig) mConfig->revertXmlChanges(mChanges);
	commit();
}
