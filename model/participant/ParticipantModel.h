#pragma once

#include "base/abstract/AbstractObject.h"
#include "vantrope/Enums.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class Participant;
class ParticipantDevice;
} // namespace vantrope

// One participant of a running conference, in the SIP thread. Only getAddress
// takes a model without participant; the other getters need one.
class ParticipantModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit ParticipantModel(std::shared_ptr<vantrope::Participant> participant, QObject *parent = nullptr);
	~ParticipantModel() override;

	std::shared_ptr<const vantrope::Address> getAddress() const;
	bool getAdminStatus() const;
	QDateTime getCreationTime() const;
	int getDeviceCount() const;
	std::list<std::shared_ptr<vantrope::ParticipantDevice>> getDevices() const;
	vantrope::SecurityLevel getSecurityLevel() const;
	QString getSipAddress() const;
	bool isFocus() const;

private:
	std::shared_ptr<vantrope::Participant> mParticipant;

	DECLARE_ABSTRACT_OBJECT
};
