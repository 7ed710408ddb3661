#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/AbstractListProxy.h"

// Turns a JavaScript array or a QVariantList property into a model for QML.
// Every write of `model` resets the list, even with the same content.
class VariantList : public AbstractListProxy<QVariant>, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QList<QVariant> model READ getModel WRITE setModel NOTIFY modelChanged)
public:
	VariantList();
	explicit VariantList(const QList<QVariant> &list);

	QList<QVariant> getModel() const;
	void setModel(const QList<QVariant> &list);

signals:
	void modelChanged();

private:
	DECLARE_ABSTRACT_OBJECT
};
