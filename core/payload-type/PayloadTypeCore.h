#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class PayloadTypeCoreBridge;
class PayloadTypeModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class PayloadType;
}

// A codec as QML shows it, in the GUI thread: values copied from its model
// when built. A switch of `enabled` stays here (and emits changed) until
// save() hands it to the core.
class PayloadTypeCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(Family family READ getFamily CONSTANT)
	Q_PROPERTY(int clockRate READ getClockRate WRITE setClockRate NOTIFY clockRateChanged)
	Q_PROPERTY(QString recvFmtp READ getRecvFmtp WRITE setRecvFmtp NOTIFY recvFmtpChanged)
	Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
	Q_PROPERTY(QString mimeType READ getMimeType WRITE setMimeType NOTIFY mimeTypeChanged)
	Q_PROPERTY(QString encoderDescription READ getEncoderDescription WRITE setEncoderDescription NOTIFY
	               encoderDescriptionChanged)
public:
	enum class Family { Audio = 0, Video = 1, Text = 2 };
	Q_ENUM(Family)

	// SIP thread: the codec with its model, handed to the GUI thread.
	static QSharedPointer<PayloadTypeCore> create(Family family,
	                                              const std::shared_ptr<vantrope::PayloadType> &payloadType);
	PayloadTypeCore();
	PayloadTypeCore(Family family, const std::shared_ptr<vantrope::PayloadType> &payloadType);
	~PayloadTypeCore() override;
	void setSelf(QSharedPointer<PayloadTypeCore> me);

	// Hands an edited `enabled` to the core.
	Q_INVOKABLE void save();

	Family getFamily() const { return mFamily; }
	bool getDownloadable() const { return mDownloadable; }
	int getClockRate() const { return mClockRate; }
	void setClockRate(int clockRate);
	QString getRecvFmtp() const { return mRecvFmtp; }
	void setRecvFmtp(const QString &recvFmtp);
	bool getEnabled() const { return mEnabled; }
	QString getMimeType() const { return mMimeType; }
	void setMimeType(const QString &mimeType);
	QString getEncoderDescription() const { return mEncoderDescription; }
	void setEncoderDescription(const QString &encoderDescription);

	// What the bridge's jobs hand over, in this thread: `enabled` as the model reports it.
	void applyModelEnabled(bool enabled);

signals:
	void clockRateChanged();
	void recvFmtpChanged();
	void changed();
	// The write of `enabled`.
	void setEnabled(bool data);
	void enabledChanged();
	void mimeTypeChanged();
	void encoderDescriptionChanged();

protected:
	// For a codec that is not the core's yet.
	void setDescription(Family family, const QString &mimeType, const QString &encoderDescription);

private:
	int mClockRate = 0;
	QString mRecvFmtp;
	Family mFamily = Family::Audio;

protected:
	bool mDownloadable = false;

private:
	bool mIsChanged = false;
	bool mEnabled = false;
	QString mMimeType;
	QString mEncoderDescription;
	std::shared_ptr<PayloadTypeModel> mModel;
	QSharedPointer<SafeConnection<PayloadTypeCore, PayloadTypeModel>> mConnection;
	std::shared_ptr<PayloadTypeCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
