#pragma once

#include <QObject>

class ChatMessageContentGui;

// Chat contents of the running core for the views under test, as QML gets them (singleton
// TestChats of the module OrviaTest): made in the SIP thread like a message's contents.
class TestChats : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// A text content holding `text`, of no message and no conversation.
	Q_INVOKABLE ChatMessageContentGui *textContent(const QString &text);
	// A file content of the file at `path`.
	Q_INVOKABLE ChatMessageContentGui *fileContent(const QString &path);
};
