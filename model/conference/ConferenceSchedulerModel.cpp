/*
 * Passes scheduling requests to the monitored scheduler and turns its two callbacks into signals.
 * Requests such as setInfo() go straight to the scheduler, and its answers arrive later through
 * onStateChanged() and onInvitationsSent(), once listen() has registered the model. Without a
 * monitored scheduler the requests do nothing and the getters give null or an empty string.
 */
#include "model/conference/ConferenceSchedulerModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"

DEFINE_ABSTRACT_OBJECT(ConferenceSchedulerModel)

ConferenceSchedulerModel::ConferenceSchedulerModel(const std::shared_ptr<vantrope::ConferenceScheduler> &scheduler) :
    Listener(scheduler) {
	Thread::checkSipThread(getClassName());
	const auto coreModel = CoreModel::getInstance();
	const auto core = coreModel ? coreModel->getCore() : nullptr;
	// The account is the default one at the time of construction; this class does not follow a
	// later change of default account.
	if (mMonitor && core) mMonitor->setAccount(core->getDefaultAccount());
}

ConferenceSchedulerModel::~ConferenceSchedulerModel() {
	Thread::checkSipThread("~" + getClassName());
}

void ConferenceSchedulerModel::listen(const std::shared_ptr<ConferenceSchedulerModel> &self) {
	// The aliasing pointer points at the listener base but shares the count of `self`, so both
	// handles own one object.
	if (self) self->setSelf(std::shared_ptr<vantrope::ConferenceSchedulerListener>(self, self.get()));
}

void ConferenceSchedulerModel::setInfo(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mMonitor) mMonitor->setInfo(info);
}

void ConferenceSchedulerModel::cancelConference(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mMonitor) mMonitor->cancelConference(info);
}

QString ConferenceSchedulerModel::getUri() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto info = getInfo();
	const auto uri = info ? info->getUri() : nullptr;
	// No info and an info without an address both give a null QString.
	return uri ? StringConversion::cppStringToQString(uri->asString()) : QString();
}

std::shared_ptr<const vantrope::ConferenceInfo> ConferenceSchedulerModel::getInfo() const {
	return mMonitor ? mMonitor->getInfo() : nullptr;
}

void ConferenceSchedulerModel::onStateChanged(const std::shared_ptr<vantrope::ConferenceScheduler> &,
                                              vantrope::ConferenceScheduler::State state) {
	emit stateChanged(state);
}

void ConferenceSchedulerModel::onInvitationsSent(const std::shared_ptr<vantrope::ConferenceScheduler> &,
                                                 const std::list<std::shared_ptr<vantrope::Address>> &failed) {
	emit invitationsSent(failed);
}
