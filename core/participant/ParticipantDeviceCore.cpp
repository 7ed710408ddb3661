#include "core/participant/ParticipantDeviceCore.h"

#include "base/StringConversion.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"

#include <QJSEngine>

QSharedPointer<ParticipantDeviceCore>
ParticipantDeviceCore::create(const std::shared_ptr<vantrope::ParticipantDevice> &device, QObject *parent) {
	QSharedPointer<ParticipantDeviceCore> core(new ParticipantDeviceCore(parent), &ThreadSanitizer::deleteLater);
	QJSEngine::setObjectOwnership(core.get(), QJSEngine::CppOwnership);
	if (device) {
		core->mModel = makeQObject_ptr<ParticipantDeviceModel>(device);
		core->mName = core->mModel->getName();
		core->mDisplayName = core->mModel->getDisplayName();
		core->mAddress = core->mModel->getAddress();
		const auto address = device->getAddress();
		core->mUniqueAddress = address ? StringConversion::cppStringToQString(address->asString()) : QString();
		core->mIsLocal = ToolModel::isMe(address);
	}
	if (!parent) GuiThread::moveToGuiThread(core.get());
	return core;
}
