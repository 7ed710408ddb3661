#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include <QSharedPointer>

// The list of call-log entries.
class CallHistoryList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<CallHistoryList> create();
	explicit CallHistoryList(QObject *parent = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
