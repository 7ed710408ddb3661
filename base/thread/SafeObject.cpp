/*
 * Keeps the value in a plain, unlocked member; after setDefaultValue(5), an onSetValue(5) finds it
 * equal and emits nothing.
 */
#include "base/thread/SafeObject.h"

DEFINE_ABSTRACT_OBJECT(SafeObject)

SafeObject::SafeObject() = default;

SafeObject::SafeObject(const QVariant &defaultValue) : mValue(defaultValue) {}

QVariant SafeObject::getValue() const {
	return mValue;
}

void SafeObject::onSetValue(const QVariant &value) {
	if (value == mValue) return;
	mValue = value;
	emit valueChanged(mValue);
}

void SafeObject::setDefaultValue(const QVariant &value) {
	mValue = value;
}
