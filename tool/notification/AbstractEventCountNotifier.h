#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>

// The number of events waiting for the user: missed calls, plus unread messages
// while chat is on. Counted in the SIP thread; shown by a subclass in the GUI thread.
class AbstractEventCountNotifier : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// What the GUI thread needs to show the count, read together in the SIP thread.
	struct Snapshot {
		int count = 0;
		bool hideCounter = false;
		bool blink = true;
	};

	explicit AbstractEventCountNotifier(QObject *parent = nullptr) : QObject(parent) {}

	// SIP thread. They read the library and the settings alone, nothing of a notifier.
	static int getEventCount();
	static int getCurrentEventCount() { return getEventCount(); }
	static Snapshot takeSnapshot(int count);

	// GUI thread.
	virtual void notifyEventCount(int count) = 0;

	DECLARE_ABSTRACT_OBJECT
};
