#pragma once

// The contacts as the program runs them: the core model and the settings in
// the SIP thread over a store in the sandbox, contact records here in the GUI
// thread.

#include "../account/AccountFixture.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStringList>
#include <atomic>
#include <mutex>

namespace friendfixture {

using namespace accountfixture;

// Friend lists are announced half a second after they are made or dropped, their contacts with them:
// a contact announced in the middle of a later test would leave the caches, and join every contact
// list shown. A test that makes or drops a list waits for its announcement.
class ListAnnouncements {
public:
	using ListSignal = void (CoreModel::*)(const std::shared_ptr<vantrope::Core> &,
	                                       const std::shared_ptr<vantrope::FriendList> &);
	// Counts `signal` from now on: connected in the SIP thread, where the core model emits it.
	explicit ListAnnouncements(ListSignal signal) {
		inSipThread([this, signal]() {
			mContext = new QObject();
			QObject::connect(CoreModel::getInstance().get(), signal, mContext,
			                 [count = mCount](const std::shared_ptr<vantrope::Core> &,
			                                  const std::shared_ptr<vantrope::FriendList> &) { ++*count; });
		});
	}
	~ListAnnouncements() {
		inSipThread([context = mContext]() { delete context; });
	}
	bool waitFor(int count) {
		return QTest::qWaitFor([this, count]() { return mCount->load() >= count; }, 10000);
	}

private:
	std::shared_ptr<std::atomic_int> mCount = std::make_shared<std::atomic_int>(0);
	QObject *mContext = nullptr;
};

// The core starts once its own two lists have been announced.
inline bool startCore() {
	if (!start(QString("[storage]\nuri=%1\n").arg(QDir::homePath() + "/friends.db"))) return false;
	ListAnnouncements created(&CoreModel::friendListCreated);
	inSipThread([]() {
		ToolModel::getAppFriendList();
		ToolModel::getLdapFriendList();
	});
	return created.waitFor(2);
}

inline std::shared_ptr<vantrope::Address> address(const QString &text) {
	return vantrope::Factory::get()->createAddress(text.toStdString());
}

// SIP thread: a contact with a name and addresses, in "app_friends" unless `list` says otherwise.
inline std::shared_ptr<vantrope::Friend> makeContact(const QString &name, const QStringList &addresses,
                                                     std::shared_ptr<vantrope::FriendList> list = nullptr,
                                                     bool addToList = true) {
	auto contact = core()->createFriend();
	if (!name.isEmpty()) contact->setName(name.toStdString());
	for (const auto &text : addresses)
		contact->addAddress(address(text));
	if (addToList) (list ? list : ToolModel::getAppFriendList())->addFriend(contact);
	return contact;
}

inline std::shared_ptr<vantrope::Friend> addContact(const QString &name, const QStringList &addresses) {
	return fromSipThread([name, addresses]() { return makeContact(name, addresses); });
}

// Every contact of the core's lists gone.
inline void clearContacts() {
	inSipThread([]() {
		for (const auto &list : core()->getFriendsLists())
			for (const auto &contact : list->getFriends())
				list->removeFriend(contact);
	});
	settle();
}

// The application's log lines of the contacts area, info level included. The SIP thread logs
// while the test installs and removes the handler: every shared word is read under one lock.
class FriendLog {
public:
	FriendLog() {
		QLoggingCategory::setFilterRules("orviadesk.friend.info=true\norviadesk.friend.debug=true");
		std::lock_guard<std::mutex> lock(sMutex);
		sInstance = this;
		sPrevious = qInstallMessageHandler(&FriendLog::handle);
	}
	~FriendLog() {
		std::lock_guard<std::mutex> lock(sMutex);
		qInstallMessageHandler(sPrevious);
		sInstance = nullptr;
		QLoggingCategory::setFilterRules(QString());
	}
	QStringList lines() const {
		std::lock_guard<std::mutex> lock(sMutex);
		return mLines;
	}
	int count(const QString &text) const {
		std::lock_guard<std::mutex> lock(sMutex);
		return int(
		    std::count_if(mLines.begin(), mLines.end(), [&](const QString &line) { return line.contains(text); }));
	}

private:
	static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
		QtMessageHandler previous = nullptr;
		{
			std::lock_guard<std::mutex> lock(sMutex);
			if (sInstance && QByteArray(context.category) == "orviadesk.friend") sInstance->mLines << message;
			previous = sPrevious;
		}
		if (previous) previous(type, context, message);
	}
	static inline std::mutex sMutex;
	static inline FriendLog *sInstance = nullptr;
	static inline QtMessageHandler sPrevious = nullptr;
	QStringList mLines;
};

} // namespace friendfixture
