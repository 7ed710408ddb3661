#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/ConferenceScheduler.h"

#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class ConferenceInfo;
} // namespace vantrope

// A library conference scheduler in the SIP thread: requests go to it, its callbacks come
// back as signals. It listens only once its meeting model registered it (listen()).
class ConferenceSchedulerModel : public Listener<vantrope::ConferenceScheduler, vantrope::ConferenceSchedulerListener>,
                                 public vantrope::ConferenceSchedulerListener,
                                 public AbstractObject {
	Q_OBJECT
public:
	explicit ConferenceSchedulerModel(const std::shared_ptr<vantrope::ConferenceScheduler> &scheduler);
	~ConferenceSchedulerModel() override;

	// Registers `self` (this model) as the scheduler's listener; the registration keeps it alive
	// until removeListener has been handled.
	static void listen(const std::shared_ptr<ConferenceSchedulerModel> &self);

	void setInfo(const std::shared_ptr<vantrope::ConferenceInfo> &info);
	void cancelConference(const std::shared_ptr<vantrope::ConferenceInfo> &info);
	QString getUri();
	std::shared_ptr<const vantrope::ConferenceInfo> getInfo() const;

	void onStateChanged(const std::shared_ptr<vantrope::ConferenceScheduler> &scheduler,
	                    vantrope::ConferenceScheduler::State state) override;
	void onInvitationsSent(const std::shared_ptr<vantrope::ConferenceScheduler> &scheduler,
	                       const std::list<std::shared_ptr<vantrope::Address>> &failedInvitations) override;

signals:
	void stateChanged(vantrope::ConferenceScheduler::State state);
	void invitationsSent(const std::list<std::shared_ptr<vantrope::Address>> &failedInvitations);

private:
	DECLARE_ABSTRACT_OBJECT
};
