#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <memory>

namespace vantrope {
class EventLog;
}

// Holds one history event for the GUI side, and gives it back in the SIP thread.
class EventLogModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit EventLogModel(std::shared_ptr<const vantrope::EventLog> eventLog);
	~EventLogModel() override;

	std::shared_ptr<const vantrope::EventLog> getEventLog() const { return mEventLog; }

private:
	std::shared_ptr<const vantrope::EventLog> mEventLog;

	DECLARE_ABSTRACT_OBJECT
};
