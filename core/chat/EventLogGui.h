#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/chat/EventLogCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML holds on a timeline entry; it keeps the entry alive.
class EventLogGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(EventLogCore *core READ getCore CONSTANT)
public:
	explicit EventLogGui(QSharedPointer<EventLogCore> core = nullptr);
	~EventLogGui() override;
	EventLogCore *getCore() const { return mCore.get(); }
	QSharedPointer<EventLogCore> getSharedCore() const { return mCore; }

private:
	QSharedPointer<EventLogCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
