#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/conference/ConferenceInfoCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a meeting. Made by QML it holds a new meeting; made by the back end it
// wraps a record, possibly none (the meeting list's row for today). QML owns the handle, never the
// record.
class ConferenceInfoGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ConferenceInfoCore *core READ getCore CONSTANT)
public:
	explicit ConferenceInfoGui(QObject *parent = nullptr);
	explicit ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core);
	~ConferenceInfoGui() override;

	ConferenceInfoCore *getCore() const { return mCore.get(); }
	const QSharedPointer<ConferenceInfoCore> &getSharedCore() const { return mCore; }

private:
	QSharedPointer<ConferenceInfoCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
