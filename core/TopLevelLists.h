#pragma once

#include <QObject>
#include <QSharedPointer>

class AccountList;
class CallList;
class ChatList;
class ConferenceInfoList;
class CallHistoryList;

// The lists the whole program shares, one of each: made by the first view that needs one and
// kept across core restarts. GUI thread. Its owner (the application) makes one per process.
class TopLevelLists : public QObject {
	Q_OBJECT
public:
	explicit TopLevelLists(QObject *parent = nullptr);
	~TopLevelLists() override;

	// The one of this process; null before its owner makes it and after it goes.
	static TopLevelLists *getInstance();

	QSharedPointer<AccountList> getAccountList() const { return mAccountList; }
	QSharedPointer<CallList> getCallList() const { return mCallList; }
	QSharedPointer<ChatList> getChatList() const { return mChatList; }
	QSharedPointer<ConferenceInfoList> getConferenceInfoList() const { return mConferenceInfoList; }
	QSharedPointer<CallHistoryList> getCallHistoryList() const { return mCallHistoryList; }

	void setAccountList(QSharedPointer<AccountList> list);
	void setCallList(QSharedPointer<CallList> list);
	void setChatList(QSharedPointer<ChatList> list);
	void setConferenceInfoList(QSharedPointer<ConferenceInfoList> list);
	void setCallHistoryList(QSharedPointer<CallHistoryList> list);

	// Empties every list; the objects stay for the next core.
	void resetData();
	// Lets every list go, without a signal: for the owner's teardown.
	void release();

signals:
	void accountsChanged();
	void callsChanged();
	void chatsChanged();
	void conferenceInfosChanged();
	void callHistoryChanged();

private:
	QSharedPointer<AccountList> mAccountList;
	QSharedPointer<ConferenceInfoList> mConferenceInfoList;
	QSharedPointer<ChatList> mChatList;
	QSharedPointer<CallList> mCallList;
	QSharedPointer<CallHistoryList> mCallHistoryList;
};
