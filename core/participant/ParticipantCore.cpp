#include "core/participant/ParticipantCore.h"

#include "base/StringConversion.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/participant/ParticipantModel.h"
#include "vantrope/Address.h"

#include <QJSEngine>

QSharedPointer<ParticipantCore> ParticipantCore::create(const std::shared_ptr<vantrope::Participant> &participant) {
	QSharedPointer<ParticipantCore> core(new ParticipantCore(), &ThreadSanitizer::deleteLater);
	QJSEngine::setObjectOwnership(core.get(), QJSEngine::CppOwnership);
	core->mModel = makeQObject_ptr<ParticipantModel>(participant);
	if (participant) {
		core->mIsAdmin = core->mModel->getAdminStatus();
		core->mSecurityLevel = VantropeEnums::securityLevelFromSip(core->mModel->getSecurityLevel());
		const auto address = core->mModel->getAddress();
		core->mSipAddress = address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
	}
	GuiThread::moveToGuiThread(core.get());
	return core;
}
