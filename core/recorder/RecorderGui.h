#pragma once

#include "core/recorder/RecorderCore.h"

#include <QObject>
#include <QSharedPointer>

// Stand-in until voice recording lands: the handle QML keeps on a recorder.
class RecorderGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(RecorderCore *core READ getCore CONSTANT)
public:
	explicit RecorderGui(QSharedPointer<RecorderCore> core) : mCore(std::move(core)) {}
	RecorderCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<RecorderCore> mCore;
};
