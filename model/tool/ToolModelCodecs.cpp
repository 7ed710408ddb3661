#include "model/tool/ToolModel.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "model/tool/CodecManifest.h"
#include "vantrope/Core.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>

//--------------------------------------------------------------------------------------------------
// Downloaded codecs

void ToolModel::updateCodecs() {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	const QString folder = AppPaths::getCodecsDirPath();
	QDirIterator entries(folder);
	while (entries.hasNext()) {
		entries.next();
		const QFileInfo entry = entries.fileInfo();
		// "<library>.in": case-sensitive, as the library names themselves.
		if (entry.suffix() != "in" || !QLibrary::isLibrary(entry.completeBaseName())) continue;
		if (!CodecManifest::verify(folder, entry.fileName())) {
			qCWarning(lcCore).noquote() << log().arg(
			    QStringLiteral("Staged codec `%1` is not installed: its digest is not the one recorded at download.")
			        .arg(entry.fileName()));
			continue;
		}
		const QString target = entry.path() + QDir::separator() + entry.completeBaseName();
		QFile::remove(target);
		if (QFile::rename(entry.filePath(), target))
			CodecManifest::rename(folder, entry.fileName(), entry.completeBaseName());
	}
}

void ToolModel::loadDownloadedCodecs() {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	const QString folder = AppPaths::getCodecsDirPath();
	qCInfo(lcCore).noquote() << QStringLiteral("[ToolModel] Loading downloaded codecs in folder %1").arg(folder);
	QDirIterator entries(folder);
	while (entries.hasNext()) {
		entries.next();
		const QString name = entries.fileName();
		if (!QLibrary::isLibrary(name)) {
			qCInfo(lcCore).noquote()
			    << QStringLiteral("[ToolModel] Found codec file `%1` that is not a library").arg(name);
			continue;
		}
		loadDownloadedCodec(name);
	}
	if (auto sipCore = core()) sipCore->reloadFwPlugins("");
	qCInfo(lcCore) << "Finished loading downloaded codecs.";
}

bool ToolModel::loadDownloadedCodec(const QString &name) {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	const QString folder = AppPaths::getCodecsDirPath();
	qCInfo(lcCore) << QStringLiteral("Loading `%1` symbols").arg(name);
	// A library runs in the process: only one that is still what was downloaded and verified.
	if (!CodecManifest::verify(folder, name)) {
		qCWarning(lcCore).noquote()
		    << QStringLiteral("[ToolModel] Refused to load `%1`: its digest is not the one recorded at download.")
		           .arg(name);
		return false;
	}
	QLibrary library(QDir(folder).filePath(name));
	// Never unloaded: the core may call into it until the process ends.
	if (!library.load()) {
		qCWarning(lcCore).noquote() << QStringLiteral("[ToolModel] Failed to load `%1` symbols.").arg(name)
		                            << library.errorString();
		return false;
	}
	qCInfo(lcCore).noquote() << QStringLiteral("[ToolModel] Loaded `%1` symbols").arg(name);
	return true;
}
