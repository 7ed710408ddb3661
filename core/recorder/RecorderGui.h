#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "core/recorder/RecorderCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML makes to record one voice message: each handle has its own core,
// recorder and model.
class RecorderGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(RecorderCore *core READ getCore CONSTANT)
public:
	explicit RecorderGui(QObject *parent = nullptr);
	// A handle on a core that exists already; it repeats none of its signals.
	explicit RecorderGui(QSharedPointer<RecorderCore> core);
	~RecorderGui() override;

	RecorderCore *getCore() const { return mCore.get(); }

signals:
	void errorChanged(QString error);
	void ready();
	void stateChanged(VantropeEnums::RecorderState state);

private:
	QSharedPointer<RecorderCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
