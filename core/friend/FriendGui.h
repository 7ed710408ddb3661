#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/friend/FriendCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a contact. Made by QML it holds a blank record for
// a new contact; made by the back end it wraps an existing record and belongs
// to the JavaScript engine.
class FriendGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(FriendCore *core READ getCore CONSTANT)
	Q_PROPERTY(bool isStored READ getIsStored NOTIFY isStoredChanged)
public:
	explicit FriendGui(QObject *parent = nullptr);
	explicit FriendGui(QSharedPointer<FriendCore> core);
	~FriendGui() override;

	FriendCore *getCore() const { return mCore.get(); }
	const QSharedPointer<FriendCore> &getSharedCore() const { return mCore; }
	bool getIsStored() const { return mCore && mCore->getIsStored(); }

signals:
	void isStoredChanged();

private:
	QSharedPointer<FriendCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
