#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/SafeObject.h"
#include "base/thread/ThreadSanitizer.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <type_traits>

// A value that QML asks for and that only the SIP thread can compute. QML binds
// to `value` at once and sees it change when the SIP thread has answered.
// The SIP-side half lives in the models' thread: a CoreModel must exist.
class VariantObject : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QVariant value READ getValue NOTIFY valueChanged)
public:
	using Connection = SafeConnection<SafeObject, SafeObject>;

	explicit VariantObject(const QString &label);
	VariantObject(const QString &label, const QVariant &defaultValue);
	~VariantObject() override;

	QVariant getValue() const;
	// Starts whatever computation is bound to this object.
	void requestValue();
	// Changes `value` without a signal.
	void setDefaultValue(const QVariant &value);

	// Binds `computation` (no arguments, returns the value) to requestValue: each
	// request runs it in the SIP thread and delivers its result.
	template <class Func> void bindRequest(Func computation) {
		bindDeferredRequest([computation](const auto &reply) mutable { reply(toVariant(computation())); });
	}

	// As bindRequest, for a value the SIP thread has only after asking another thread:
	// `computation` is given `reply`, to call once, in the SIP thread, with the value. A reply
	// that comes after this object went is dropped.
	template <class Func> void bindDeferredRequest(Func computation) {
		QPointer<SafeObject> sipObject(mSipObject.data());
		auto compute = [sipObject, computation]() mutable {
			computation([sipObject](const QVariant &value) {
				if (sipObject) emit sipObject->setValue(value);
			});
		};
		mConnection->connectCoreSignal(&SafeObject::requestValue, [connection = mConnection.toWeakRef(), compute]() {
			if (auto strong = connection.toStrongRef()) strong->postToModel(compute);
		});
	}

	// Asks again each time `sender` emits `signal` (in the sender's thread) and
	// `accept`, given the signal's arguments, returns true.
	template <class Sender, class Signal, class Accept> void refreshOn(Sender *sender, Signal signal, Accept accept) {
		SafeObject *guiObject = mGuiObject.data();
		auto refresh = [connection = mConnection, guiObject, accept](const auto &...args) {
			if (!accept(args...)) return;
			connection->postToCore([guiObject]() {
				if (!guiObject->isDead()) emit guiObject->requestValue();
			});
		};
		QObject::connect(sender, signal, guiObject, ThreadSanitizer::handOver(std::move(refresh)),
		                 Qt::DirectConnection);
	}
	template <class Sender, class Signal> void refreshOn(Sender *sender, Signal signal) {
		refreshOn(sender, signal, [](const auto &...) { return true; });
	}

	const QSharedPointer<Connection> &getConnection() const { return mConnection; }
	SafeObject *getGuiObject() const { return mGuiObject.data(); }
	SafeObject *getSipObject() const { return mSipObject.data(); }

signals:
	void valueChanged(QVariant value);

private:
	template <class T> static QVariant toVariant(T &&value) {
		if constexpr (std::is_same_v<std::decay_t<T>, QVariant>)
			return value;
		else
			return QVariant::fromValue(std::forward<T>(value));
	}

	QString mLabel;
	QSharedPointer<SafeObject> mGuiObject;
	QSharedPointer<SafeObject> mSipObject;
	QSharedPointer<Connection> mConnection;
	DECLARE_ABSTRACT_OBJECT
};
