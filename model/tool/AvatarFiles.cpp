#include "model/tool/AvatarFiles.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Whether a contact or an account of the core still shows the picture of `file`.
bool shownElsewhere(const QString &file) {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	if (!core) return true; // nothing can be checked: nothing goes
	const auto names = [&file](const std::string &uri) {
		return AvatarFiles::fileOf(StringConversion::cppStringToQString(uri)) == file;
	};
	for (const auto &list : core->getFriendsLists())
		for (const auto &contact : list->getFriends())
			if (contact && names(contact->getPhoto())) return true;
	for (const auto &account : core->getAccountList())
		if (auto params = account ? account->getParams() : nullptr; params && names(params->getPictureUri()))
			return true;
	return false;
}
} // namespace

QString AvatarFiles::fileOf(const QString &uri) {
	const QString prefix = QStringLiteral("image://avatar/");
	if (!uri.startsWith(prefix)) return {};
	// A plain name of the folder: the address may come from a vCard or from provisioning.
	const QString name = uri.mid(prefix.size());
	if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\')) return {};
	const QString folder = QDir(AppPaths::getAvatarsDirPath()).canonicalPath();
	const QString resolved = QFileInfo(QDir(folder).filePath(name)).canonicalFilePath();
	return !folder.isEmpty() && resolved.startsWith(folder + '/') ? resolved : QString();
}

void AvatarFiles::release(const QString &old, const QString &now) {
	const QString file = fileOf(old);
	if (file.isEmpty() || file == fileOf(now) || shownElsewhere(file)) return;
	if (!QFile::remove(file)) qCWarning(lcUi).noquote() << "[AvatarFiles] Cannot delete old avatar file at " + file;
}
