#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/AbstractListProxy.h"
#include "core/chat/ImdnStatus.h"

#include <QSharedPointer>

// The delivery states of one message, one row per participant and state.
class ImdnStatusList : public AbstractListProxy<ImdnStatus>, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ImdnStatusList> create();
	explicit ImdnStatusList(QObject *parent = nullptr);
	~ImdnStatusList() override;

signals:
	void imdnStatusListChanged();

	DECLARE_ABSTRACT_OBJECT
};
