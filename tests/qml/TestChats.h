#pragma once

#include <QObject>
#include <QVariantList>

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
	// Files written for a test into a folder of the test's home: `size` bytes of no text,
	// or a JPEG of `width` x `height` carrying an EXIF orientation (0: none). Their paths.
	Q_INVOKABLE QString writeFile(const QString &name, int size);
	Q_INVOKABLE QString writePhoto(const QString &name, int width, int height, int orientation);
	// A voice recording content of the WAV file at `path`, announced as lasting `durationMs`.
	Q_INVOKABLE ChatMessageContentGui *voiceContent(const QString &path, int durationMs);
	// A WAV file of a 440 Hz tone of `durationMs` at 8 kHz.
	Q_INVOKABLE QString writeTone(const QString &name, int durationMs);
	// A file of the bytes written in hexadecimal, such as a small animated GIF.
	Q_INVOKABLE QString writeHex(const QString &name, const QString &hex);
	// The notices of a one-to-one conversation with `peer` whose subject was set to `subject`
	// and whose ephemeral messages were turned on for a minute, set to an hour and turned off,
	// as timeline entries (EventLogGui), oldest first.
	Q_INVOKABLE QVariantList conversationNotices(const QString &peer, const QString &subject);
};
