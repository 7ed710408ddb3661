#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>

// The list of scheduled meetings.
class ConferenceInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ConferenceInfoList> create();
	explicit ConferenceInfoList(QObject *parent = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
