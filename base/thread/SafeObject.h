#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QVariant>
#include <atomic>

// One half of a VariantObject: a value and the signals that carry it between
// the threads.
class SafeObject : public QObject, public AbstractObject {
	Q_OBJECT
public:
	SafeObject();
	explicit SafeObject(const QVariant &defaultValue);

	QVariant getValue() const;
	// Stores `value` and emits valueChanged, only when it differs from the value held.
	void onSetValue(const QVariant &value);
	// Stores `value` without any signal.
	void setDefaultValue(const QVariant &value);

	// Set by the owning VariantObject when it goes; work arriving later is ignored.
	void setDead() { mDead.store(true, std::memory_order_release); }
	bool isDead() const { return mDead.load(std::memory_order_acquire); }

signals:
	void requestValue();
	void setValue(QVariant value);
	void valueChanged(QVariant value);

private:
	std::atomic_bool mDead{false};
	QVariant mValue;
	DECLARE_ABSTRACT_OBJECT
};
