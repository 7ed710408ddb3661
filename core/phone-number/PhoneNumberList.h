#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/ListProxy.h"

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
