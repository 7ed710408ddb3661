#pragma once

#include <QMetaType>
#include <QString>

// One emoji reaction on a message and who sent it.
class Reaction {
	Q_GADGET
	Q_PROPERTY(QString body MEMBER mBody)
	Q_PROPERTY(QString address MEMBER mAddress)
public:
	Reaction() = default;
	Reaction(const QString &body, const QString &address) : mBody(body), mAddress(address) {}
	bool operator==(const Reaction &other) const = default;

	QString mBody;
	QString mAddress;
};
Q_DECLARE_METATYPE(Reaction)
