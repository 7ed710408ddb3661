#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include <QSharedPointer>

// Every country's dial plan, in the library's order; filled once, shortly
// after construction, from the SIP thread.
class PhoneNumberList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<PhoneNumberList> create();
	explicit PhoneNumberList(QObject *parent = nullptr);
	~PhoneNumberList() override;

	DECLARE_ABSTRACT_OBJECT
};
