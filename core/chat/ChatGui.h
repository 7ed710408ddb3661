#pragma once

#include <QObject>

// The handle QML keeps for a conversation.
class ChatGui : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;
};
