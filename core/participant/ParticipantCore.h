#pragma once

#include "base/enums/VantropeEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class Participant;
}
class ParticipantModel;

// Stand-in until the participant lists land: one conference participant for the
// GUI thread, its address and admin status read once when it is made.
class ParticipantCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString sipAddress READ getSipAddress CONSTANT)
	Q_PROPERTY(bool isAdmin READ isAdmin CONSTANT)
	Q_PROPERTY(VantropeEnums::SecurityLevel securityLevel READ getSecurityLevel CONSTANT)
public:
	// SIP thread; moved to the GUI thread. Never empty, also for an empty participant.
	static QSharedPointer<ParticipantCore> create(const std::shared_ptr<vantrope::Participant> &participant);

	QString getSipAddress() const { return mSipAddress; }
	bool isAdmin() const { return mIsAdmin; }
	// None for an empty participant: never verified.
	VantropeEnums::SecurityLevel getSecurityLevel() const { return mSecurityLevel; }
	std::shared_ptr<ParticipantModel> getModel() const { return mModel; }

private:
	ParticipantCore() = default;
	std::shared_ptr<ParticipantModel> mModel;
	QString mSipAddress;
	bool mIsAdmin = false;
	VantropeEnums::SecurityLevel mSecurityLevel = VantropeEnums::SecurityLevel::None;
};
