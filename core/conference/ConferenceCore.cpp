#include "core/conference/ConferenceCore.h"

#include "app/App.h"
#include "tool/Utils.h"
#include "vantrope/Conference.h"
#include "vantrope/Participant.h"

#include <QJSEngine>

QSharedPointer<ConferenceCore> ConferenceCore::create(const std::shared_ptr<vantrope::Conference> &conference) {
	QSharedPointer<ConferenceCore> core(new ConferenceCore(), &QObject::deleteLater);
	QJSEngine::setObjectOwnership(core.get(), QJSEngine::CppOwnership);
	if (conference) {
		core->mSubject = Utils::cppStringToQString(conference->getSubject());
		core->mIsRecording = conference->isRecording();
		if (const auto me = conference->getMe()) core->mMeAdmin = me->isAdmin();
	}
	if (auto app = App::getInstance()) core->moveToThread(app->thread());
	return core;
}

void ConferenceCore::setSubject(const QString &subject) {
	if (subject == mSubject) return;
	mSubject = subject;
	emit subjectChanged();
}

void ConferenceCore::setIsRecording(bool recording) {
	if (recording == mIsRecording) return;
	mIsRecording = recording;
	emit isRecordingChanged();
}
