#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <list>
#include <memory>

class CoreModel;
class FriendCore;
class FriendModel;
class MagicSearchList;
class MagicSearchModel;

namespace vantrope {
class Account;
class Friend;
class SearchResult;
} // namespace vantrope

// The contact search's SIP-thread half: it makes the search model, asks it, builds the rows of
// each answer there and keeps the records that the next keystroke mostly finds again.
class MagicSearchListBridge : public Bridge<MagicSearchList, CoreModel>, public AbstractObject {
public:
	// One search as the list asked it, with the list's values it is answered with.
	struct Request {
		QString filter;
		int sourceFlags = 0;
		VantropeEnums::MagicSearchAggregation aggregation = VantropeEnums::MagicSearchAggregation::Friend;
		int maxResults = -1;
		// The list's text, which the phone directory is matched against.
		QString searchText;
		bool showMe = false;
		// The list shows only the answers of its last request.
		int generation = 0;
	};

	explicit MagicSearchListBridge(Road road);
	~MagicSearchListBridge() override;

	// Makes the search model and hands it to the list.
	void createSearch();
	void search(MagicSearchModel *model, const Request &request);
	// The rows of one answer to the last request, handed to the list.
	void onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results);
	// The records of contacts created elsewhere, handed to the list.
	void onContactsCreated(const std::list<std::shared_ptr<vantrope::Friend>> &contacts);

private:
	// The records of the account's phone directory entries that match the search. Which of them a
	// row shows already is told in the GUI thread: a record shown there may change there meanwhile.
	QList<QSharedPointer<FriendCore>> directoryEntries(const std::shared_ptr<vantrope::Account> &account) const;
	// The kept records that answer `answer` left out and that are not to be kept.
	void forgetRecordsLeftOut(int answer);

	// The request the search model was last given.
	Request mIssued;
	// The records of the last answer, and of the stored contacts of earlier answers still in their
	// lists, by contact. A keystroke mostly finds the same contacts again: their records (model,
	// listener, wiring) are kept rather than made anew, and are wired to the list for as long as
	// they live. The last answer's contacts are listed: when they are announced as created, they
	// need no record.
	struct KeptRecord {
		QSharedPointer<FriendCore> record;
		// The record's model, which lives as long as the record.
		const FriendModel *model = nullptr;
		bool isStored = false;
		int sourceFlags = 0;
		// The answer that last listed it.
		int answer = 0;
	};
	QHash<const vantrope::Friend *, KeptRecord> mKeptRecords;
	// The answers made so far; the last one is the one shown.
	int mAnswers = 0;
	// The rows last sent to the list, and the request they answered.
	QList<QSharedPointer<FriendCore>> mPostedRows;
	int mPostedGeneration = 0;

	DECLARE_ABSTRACT_OBJECT
};
