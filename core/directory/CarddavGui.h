#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/directory/CarddavCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a CardDAV address book. Made by QML without
// arguments, it starts a new address book, created by its first save.
class CarddavGui : public QObject, public AbstractObject {
	Q_OBJECT
	// Null for a new configuration until the SIP thread has made it.
	Q_PROPERTY(CarddavCore *core READ getCore NOTIFY coreChanged)
public:
	explicit CarddavGui(QObject *parent = nullptr);
	explicit CarddavGui(QSharedPointer<CarddavCore> core);
	~CarddavGui() override;
	CarddavCore *getCore() const { return mCore.get(); }

signals:
	void coreChanged();

private:
	QSharedPointer<CarddavCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
