/*
 * Loads a downloaded codec library and reports the outcome through the loaded signal. Each call
 * emits it exactly once: false for a file that is no library or fails to load, true otherwise.
 */
#include "model/payload-type/DownloadablePayloadTypeModel.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"

#include <QFileInfo>
#include <QLibrary>

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeModel)

DownloadablePayloadTypeModel::DownloadablePayloadTypeModel(QObject *parent) : QObject(parent) {
	Thread::checkSipThread(getClassName());
}

DownloadablePayloadTypeModel::~DownloadablePayloadTypeModel() {
	Thread::checkSipThread("~" + getClassName());
}

void DownloadablePayloadTypeModel::loadLibrary(QString path) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	qCInfo(lcCore).noquote() << log(QStringLiteral("Loading library: %1").arg(path));
	// Judged by the file name's suffix alone, without opening the file.
	if (!QLibrary::isLibrary(path)) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Failed loading library (not a library file): %1").arg(path));
		emit loaded(false);
	} else if (ToolModel::loadDownloadedCodec(QFileInfo(path).fileName())) {
		qCInfo(lcCore).noquote() << log(QStringLiteral("Successfully loaded library: %1").arg(path));
		// Plugins are reloaded before success is announced, so receivers find them refreshed.
		// Without a core the reload is skipped and success still reported.
		if (auto coreModel = CoreModel::getInstance())
			if (auto core = coreModel->getCore()) core->reloadFwPlugins("");
		emit loaded(true);
	} else {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Failed loading library: %1").arg(path));
		emit loaded(false);
	}
	qCInfo(lcCore).noquote() << log(QStringLiteral("Finished Loading library: %1").arg(path));
}
