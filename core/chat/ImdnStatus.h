#pragma once

#include "base/enums/VantropeEnums.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One participant's delivery state of a message.
class ImdnStatus {
	Q_GADGET
	Q_PROPERTY(QString address MEMBER mAddress)
	Q_PROPERTY(VantropeEnums::ChatMessageState state MEMBER mState)
	Q_PROPERTY(QDateTime lastUpdatedTime MEMBER mLastUpdatedTime)
public:
	ImdnStatus() = default;
	ImdnStatus(const QString &address, VantropeEnums::ChatMessageState state, const QDateTime &lastUpdatedTime) :
	    mAddress(address), mState(state), mLastUpdatedTime(lastUpdatedTime) {}
	bool operator==(const ImdnStatus &other) const = default;

	QString mAddress;
	// A record without participant gets no state of its own: idle.
	VantropeEnums::ChatMessageState mState = VantropeEnums::ChatMessageState::StateIdle;
	QDateTime mLastUpdatedTime;
};
Q_DECLARE_METATYPE(ImdnStatus)
