#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QString>
#include <QStringList>
#include <memory>

class ConferenceModel;
class CoreModel;
class ParticipantList;

// The participant list's SIP-thread half: it builds the participants of the conference there and
// carries the panel's requests to the conference. The conference each request concerns comes
// with it, as the list follows it.
class ParticipantListBridge : public Bridge<ParticipantList, CoreModel>, public AbstractObject {
public:
	explicit ParticipantListBridge(Road road);
	~ParticipantListBridge() override;

	// Whether one of `rows` is the same SIP address as `address` (weak comparison).
	static bool anyIsAddress(const QStringList &rows, const QString &address);

	// The conference's participants, the local participant last, in place of the rows.
	void buildParticipants(const std::shared_ptr<ConferenceModel> &model);
	// Calls `address` into the conference, unless a call of ours with it runs already.
	void invite(const std::shared_ptr<ConferenceModel> &model, const QString &address);
	void removeParticipant(const std::shared_ptr<ConferenceModel> &model, const QString &address);
	void setAdminStatus(const std::shared_ptr<ConferenceModel> &model, const QString &address, bool status);

	DECLARE_ABSTRACT_OBJECT
};
