#pragma once

#include <QLocale>
#include <QObject>

class ChatGui;

// The program-wide state the views and their helpers read: whether the core runs, whether the
// desktop session is locked, the conversation shown, the formatting locale and the screen ratio.
// GUI thread. Its owner (the application) makes one per process and sets it.
class ProgramState : public QObject {
	Q_OBJECT
public:
	explicit ProgramState(QObject *parent = nullptr);
	~ProgramState() override;

	// The one of this process; null before its owner makes it and after it goes.
	static ProgramState *getInstance();

	bool getCoreStarted() const { return mCoreStarted; }
	void setCoreStarted(bool started);
	bool getSessionLocked() const { return mSessionLocked; }
	void setSessionLocked(bool locked);
	ChatGui *getCurrentChat() const { return mCurrentChat; }
	void setCurrentChat(ChatGui *chat);
	QLocale getLocale() const { return mLocale; }
	void setLocale(const QLocale &locale);
	float getScreenRatio() const { return mScreenRatio; }
	void setScreenRatio(float ratio) { mScreenRatio = ratio; }

signals:
	void coreStartedChanged(bool coreStarted);
	void sessionLockedChanged();
	void currentChatChanged();
	void localeChanged();

private:
	bool mCoreStarted = false;
	bool mSessionLocked = false;
	ChatGui *mCurrentChat = nullptr;
	QLocale mLocale;
	float mScreenRatio = 1.0;
};
