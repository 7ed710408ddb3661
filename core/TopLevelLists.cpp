/*
 * Keeps the program's shared lists behind one process-wide pointer. Setters swap a list in and
 * signal only on a real change, so views that ask again with the same list cause no reload.
 * Clearing keeps the list objects, while releasing drops this object's references silently.
 */
#include "core/TopLevelLists.h"

#include "core/account/AccountList.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatList.h"
#include "core/conference/ConferenceInfoList.h"

namespace {
TopLevelLists *gTopLevelLists = nullptr;

// Compares pointers, not contents: setting the list already held returns false, and so does null
// over null.
template <class List> bool replace(QSharedPointer<List> &member, QSharedPointer<List> list) {
	if (member == list) return false;
	member = std::move(list);
	return true;
}
} // namespace

TopLevelLists::TopLevelLists(QObject *parent) : QObject(parent) {
	gTopLevelLists = this;
}

TopLevelLists::~TopLevelLists() {
	// The lists go while getInstance() still answers; the pointer is cleared after, and only if no
	// later instance took it over.
	release();
	if (gTopLevelLists == this) gTopLevelLists = nullptr;
}

TopLevelLists *TopLevelLists::getInstance() {
	return gTopLevelLists;
}

void TopLevelLists::setAccountList(QSharedPointer<AccountList> list) {
	if (replace(mAccountList, std::move(list))) emit accountsChanged();
}

void TopLevelLists::setCallList(QSharedPointer<CallList> list) {
	if (replace(mCallList, std::move(list))) emit callsChanged();
}

void TopLevelLists::setChatList(QSharedPointer<ChatList> list) {
	if (replace(mChatList, std::move(list))) emit chatsChanged();
}

void TopLevelLists::setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) {
	if (replace(mConferenceInfoList, std::move(list))) emit conferenceInfosChanged();
}

void TopLevelLists::setCallHistoryList(QSharedPointer<CallHistoryList> list) {
	if (replace(mCallHistoryList, std::move(list))) emit callHistoryChanged();
}

void TopLevelLists::resetData() {
	// Null entries are lists not made yet. The call history is cleared separately, through
	// clearData().
	for (ListProxy *list : std::initializer_list<ListProxy *>{mAccountList.get(), mCallList.get(), mChatList.get(),
	                                                          mConferenceInfoList.get()})
		if (list) list->resetData();
	if (mCallHistoryList) mCallHistoryList->clearData();
}

void TopLevelLists::release() {
	// A list dies here only if nobody else still holds a reference to it.
	mCallHistoryList.reset();
	mCallList.reset();
	mChatList.reset();
	mConferenceInfoList.reset();
	mAccountList.reset();
}
