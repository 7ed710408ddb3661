#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include <QSharedPointer>

// The list of scheduled meetings.
class ConferenceInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ConferenceInfoList> create();
	explicit ConferenceInfoList(QObject *parent = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
