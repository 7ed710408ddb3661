/*
 * Keeps a GUI-side copy of a codec's values and carries its enabled switch to and from the model.
 * An object made by create reads the model in the SIP thread, is linked by setSelf, then moves to
 * the GUI thread. A switch only marks the copy as changed until save posts it, and a report from
 * the model enters through applyModelEnabled, which yields to an unsaved switch. The other setters
 * change the copy alone and post nothing.
 */
#include "core/payload-type/PayloadTypeCore.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/payload-type/PayloadTypeCoreBridge.h"
#include "model/payload-type/PayloadTypeModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeCore)

QSharedPointer<PayloadTypeCore> PayloadTypeCore::create(Family family,
                                                        const std::shared_ptr<vantrope::PayloadType> &payloadType) {
	QSharedPointer<PayloadTypeCore> core(new PayloadTypeCore(family, payloadType), &ThreadSanitizer::deleteLater);
	// The connection is made from the shared pointer that owns the object, so this cannot be done
	// inside the constructor.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

PayloadTypeCore::PayloadTypeCore() {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

PayloadTypeCore::PayloadTypeCore(Family family, const std::shared_ptr<vantrope::PayloadType> &payloadType) :
    PayloadTypeCore() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mModel = makeQObject_ptr<PayloadTypeModel>(payloadType);
	mFamily = family;
	mEnabled = mModel->getEnabled();
	mClockRate = mModel->getClockRate();
	mMimeType = mModel->getMimeType();
	mRecvFmtp = mModel->getRecvFmtp();
	mEncoderDescription = mModel->getEncoderDescription();
}

PayloadTypeCore::~PayloadTypeCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An object built without setSelf has no connection, hence the test. The link is invalidated
	// first and the model released last, after the bridge and connection that work with it.
	if (mConnection) mConnection->invalidate();
	mBridge.reset();
	mConnection.reset();
	mModel.reset();
}

void PayloadTypeCore::setSelf(QSharedPointer<PayloadTypeCore> me) {
	mConnection = SafeConnection<PayloadTypeCore, PayloadTypeModel>::create(me, mModel);
	mConnection->connectCoreSignal(&PayloadTypeCore::setEnabled, [this](bool enabled) {
		// The comparison must come before the assignment below, or it would never find a
		// difference. Switching from true to false and back to true leaves mIsChanged set, so the
		// next save posts true.
		if (enabled != mEnabled) {
			mIsChanged = true;
			emit changed();
		}
		mEnabled = enabled;
	});
	mBridge = makeBridge<PayloadTypeCoreBridge>(mConnection.toWeakRef());
	PayloadTypeCoreBridge::connectModel(mBridge, *mConnection);
}

void PayloadTypeCore::applyModelEnabled(bool enabled) {
	// A toggle made since the last save is the one the next save applies: the echo of that
	// save, arriving after it, does not undo it.
	if (mIsChanged || enabled == mEnabled) return;
	mEnabled = enabled;
	emit enabledChanged();
}

void PayloadTypeCore::save() {
	if (!mIsChanged || !mConnection) return;
	// Cleared at the time of posting, so a switch made afterwards sets it again and is kept for
	// another save.
	mIsChanged = false;
	// The value is copied into the job: a later switch does not alter what this save applies.
	mConnection->postToModel([enabled = mEnabled](PayloadTypeModel &model) { model.setEnabled(enabled); });
}

// Writes the fields with no change signals, and family is a CONSTANT property, so call it before
// QML reads the object.
void PayloadTypeCore::setDescription(Family family, const QString &mimeType, const QString &encoderDescription) {
	mFamily = family;
	mMimeType = mimeType;
	mEncoderDescription = encoderDescription;
}

void PayloadTypeCore::setClockRate(int clockRate) {
	// An equal value ends here, so writing back what is already held sends no notification.
	if (clockRate == mClockRate) return;
	mClockRate = clockRate;
	emit clockRateChanged();
}

void PayloadTypeCore::setRecvFmtp(const QString &recvFmtp) {
	if (recvFmtp == mRecvFmtp) return;
	mRecvFmtp = recvFmtp;
	emit recvFmtpChanged();
}

void PayloadTypeCore::setMimeType(const QString &mimeType) {
	if (mimeType == mMimeType) return;
	mMimeType = mimeType;
	emit mimeTypeChanged();
}

void PayloadTypeCore::setEncoderDescription(const QString &encoderDescription) {
	if (encoderDescription == mEncoderDescription) return;
	mEncoderDescription = encoderDescription;
	emit encoderDescriptionChanged();
}
