#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <memory>

namespace vantrope {
class CallLog;
class ChatRoom;
} // namespace vantrope

// One call log of the SIP library, in the SIP thread: deletes it from the
// core's history and gives its conversation.
class CallHistoryModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit CallHistoryModel(const std::shared_ptr<vantrope::CallLog> &callLog);
	~CallHistoryModel() override;

	std::shared_ptr<vantrope::ChatRoom> getChatRoom() const;
	void removeCallHistory();

private:
	const std::shared_ptr<vantrope::CallLog> mCallLog;

	DECLARE_ABSTRACT_OBJECT
};
