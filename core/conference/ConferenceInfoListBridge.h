#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QSharedPointer>
#include <memory>

namespace vantrope {
class Account;
class ConferenceInfo;
} // namespace vantrope
class ConferenceInfoCore;
class ConferenceInfoList;
class CoreModel;

// The meeting list's SIP-thread half: it reads the default account and its meetings there, builds
// the records of a rebuild and hears the core's news of meetings and of the default account.
class ConferenceInfoListBridge : public Bridge<ConferenceInfoList, CoreModel>, public AbstractObject {
public:
	explicit ConferenceInfoListBridge(Road road);
	~ConferenceInfoListBridge() override;

	// A record of a meeting that the default account organizes or is invited to, else null; its
	// model is made once the row is shown.
	static QSharedPointer<ConferenceInfoCore> build(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo);

	// The default account to follow, without a rebuild.
	void readAccount();
	// The rows of a rebuild: the default account's meetings, or none while it is not registered.
	void loadMeetings();

	// The core's news.
	void onConferenceInfoReceived(const std::shared_ptr<const vantrope::ConferenceInfo> &info);
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Account> &account);

	DECLARE_ABSTRACT_OBJECT
};
