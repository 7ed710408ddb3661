#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class PayloadType;
}

// One codec of the core, in the SIP thread: its attributes, and the switch that
// takes it in or out of the offers of the next calls.
class PayloadTypeModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit PayloadTypeModel(const std::shared_ptr<vantrope::PayloadType> &payloadType);
	~PayloadTypeModel() override;

	int getClockRate() const;
	bool getEnabled() const;
	QString getEncoderDescription() const;
	QString getMimeType() const;
	QString getRecvFmtp() const;
	// Changes the core only when `enabled` differs from its state, then emits enabledChanged.
	void setEnabled(const bool &enabled);

signals:
	void enabledChanged(bool enabled);

private:
	std::shared_ptr<vantrope::PayloadType> mPayloadType;

	DECLARE_ABSTRACT_OBJECT
};
