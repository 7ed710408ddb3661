#include "base/thread/VariantObject.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(VariantObject)

VariantObject::VariantObject(const QString &label) : VariantObject(label, QVariant()) {}

VariantObject::VariantObject(const QString &label, const QVariant &defaultValue) : mLabel(label) {
	mGuiObject = QSharedPointer<SafeObject>(new SafeObject(defaultValue), &ThreadSanitizer::deleteLater);
	mSipObject = QSharedPointer<SafeObject>(new SafeObject(), &ThreadSanitizer::deleteLater);
	if (!Thread::moveToModelThread(mSipObject.data()))
		qCWarning(lcThread).noquote() << log(
		    QStringLiteral("No CoreModel: the SIP side of \"%1\" stays in this thread").arg(label));
	QJSEngine::setObjectOwnership(mGuiObject.data(), QJSEngine::CppOwnership);
	QJSEngine::setObjectOwnership(mSipObject.data(), QJSEngine::CppOwnership);
	mConnection = Connection::create(mGuiObject, mSipObject);

	// The answer's way back. This runs in the SIP thread while the GUI thread may
	// be destroying this object: it reaches nothing through `this`.
	QWeakPointer<Connection> connection = mConnection.toWeakRef();
	QWeakPointer<SafeObject> guiObject = mGuiObject.toWeakRef();
	mConnection->connectModelSignal(&SafeObject::setValue, [connection, guiObject](QVariant value) {
		auto gui = guiObject.toStrongRef();
		if (!gui || gui->isDead()) return;
		if (auto strong = connection.toStrongRef())
			strong->postToCore([gui = gui.data(), value]() {
				if (!gui->isDead()) gui->onSetValue(value);
			});
	});
	connect(mGuiObject.data(), &SafeObject::valueChanged, this, &VariantObject::valueChanged);
	ThreadSanitizer::markHandOver(mSipObject.data());
}

VariantObject::~VariantObject() {
	// The links between the halves go here, before the hand-over below: left to the halves'
	// destructors, each thread's Qt would read the other half's meta-object under Qt's own locks
	// while that half is freed in its thread, an order the sanitizer cannot see.
	mConnection->invalidate();
	mGuiObject->setDead();
	mSipObject->setDead();
	ThreadSanitizer::markHandOver(mSipObject.data()); // its deletion follows in the SIP thread
	// The members now let go of the connection, then of each half. Queued jobs keep
	// the connection and, through its locks, both halves alive until they have
	// run; they find the halves dead and do nothing.
}

QVariant VariantObject::getValue() const {
	return mGuiObject->getValue();
}

void VariantObject::requestValue() {
	emit mGuiObject->requestValue();
}

void VariantObject::setDefaultValue(const QVariant &value) {
	mGuiObject->setDefaultValue(value);
}
