#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// A codec as QML shows it, in the GUI thread: its family, name and encoder.
class PayloadTypeCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(Family family READ getFamily CONSTANT)
	Q_PROPERTY(QString mimeType READ getMimeType CONSTANT)
	Q_PROPERTY(QString encoderDescription READ getEncoderDescription CONSTANT)
public:
	enum class Family { Audio = 0, Video = 1, Text = 2 };
	Q_ENUM(Family)

	// Any thread: the object lives in the GUI thread.
	static QSharedPointer<PayloadTypeCore> create(Family family, const QString &mimeType,
	                                              const QString &encoderDescription);
	explicit PayloadTypeCore(QObject *parent = nullptr);
	PayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription,
	                QObject *parent = nullptr);

	Family getFamily() const { return mFamily; }
	QString getMimeType() const { return mMimeType; }
	QString getEncoderDescription() const { return mEncoderDescription; }

private:
	Family mFamily = Family::Audio;
	QString mMimeType;
	QString mEncoderDescription;

	DECLARE_ABSTRACT_OBJECT
};
