#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include <QSharedPointer>

// The list of calls.
class CallList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<CallList> create();
	explicit CallList(QObject *parent = nullptr);

signals:
	void lUpdate();
	void currentCallChanged();

	DECLARE_ABSTRACT_OBJECT
};
