#include "core/payload-type/PayloadTypeCore.h"

#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeCore)

QSharedPointer<PayloadTypeCore> PayloadTypeCore::create(Family family, const QString &mimeType,
                                                        const QString &encoderDescription) {
	QSharedPointer<PayloadTypeCore> core(new PayloadTypeCore(family, mimeType, encoderDescription),
	                                     &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

PayloadTypeCore::PayloadTypeCore(QObject *parent) : PayloadTypeCore(Family::Audio, {}, {}, parent) {}

PayloadTypeCore::PayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription,
                                 QObject *parent) :
    QObject(parent),
    mFamily(family), mMimeType(mimeType), mEncoderDescription(encoderDescription) {
	if (!parent) QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}
