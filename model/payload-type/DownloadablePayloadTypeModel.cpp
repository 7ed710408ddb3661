#include "model/payload-type/DownloadablePayloadTypeModel.h"

#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeModel)

DownloadablePayloadTypeModel::DownloadablePayloadTypeModel(QObject *parent) : QObject(parent) {}

void DownloadablePayloadTypeModel::load(const QString &fileName) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const bool success = ToolModel::loadDownloadedCodec(fileName);
	if (success)
		if (auto coreModel = CoreModel::getInstance())
			if (auto core = coreModel->getCore()) core->reloadFwPlugins("");
	emit loaded(success);
}
