/*
 * Gives a stored file a path to read: it exports a plain copy when wanted, else falls back to the
 * content's own file. A flag kept with the path records whether the file is a copy to remove,
 * which happens when another path replaces it or the object is destroyed.
 */
#include "tool/TemporaryFile.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/Content.h"
#include "vantrope/Factory.h"

#include <QFile>

DEFINE_ABSTRACT_OBJECT(TemporaryFile)

TemporaryFile::TemporaryFile(QObject *parent) : QObject(parent) {}

TemporaryFile::~TemporaryFile() {
	deleteFile();
}

void TemporaryFile::createFile(const QString &filePath, bool exportPlainFile) {
	createFileFromContent(vantrope::Factory::get()->createContentFromFile(Utils::qStringToCppString(filePath)),
	                      exportPlainFile);
}

void TemporaryFile::createFileFromContent(const std::shared_ptr<vantrope::Content> &content, bool exportPlainFile) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!content) return;
	const bool wanted = exportPlainFile || (SettingsModel::getVfsEncrypted() && content->isFileEncrypted());
	QString path = wanted ? Utils::cppStringToQString(content->exportPlainFile()) : QString();
	bool deleteOnChange = true;
	bool readable = true;
	if (path.isEmpty()) {
		path = Utils::cppStringToQString(content->getFilePath());
		// This is the stored file itself, so it must not be deleted with the path; it counts as
		// readable only when not encrypted.
		deleteOnChange = false;
		readable = !content->isFileEncrypted();
	}
	// Set before the path, so that a listener to filePathChanged already sees the matching flag.
	setIsReadable(readable);
	setFilePath(path, deleteOnChange);
}

void TemporaryFile::setFilePath(const QString &path, bool deleteOnChange) {
	// An unchanged path must return before deleteFile, which could remove the very file just
	// exported.
	if (path == mFilePath) return;
	// Runs while the old path and flag are still in place, since it reads both.
	deleteFile();
	mFilePath = path;
	mDeleteOnChange = deleteOnChange;
	emit filePathChanged();
}

void TemporaryFile::setIsReadable(bool readable) {
	if (readable == mIsReadable) return;
	mIsReadable = readable;
	emit isReadableChanged();
}

void TemporaryFile::deleteFile() {
	// A decrypted copy left behind would keep the file readable in the clear: say so when it stays.
	if (mDeleteOnChange && !mFilePath.isEmpty() && QFile::exists(mFilePath) && !QFile::remove(mFilePath))
		qCWarning(lcUi).noquote() << log(QStringLiteral("Could not remove the plain copy %1").arg(mFilePath));
	mFilePath.clear();
}
