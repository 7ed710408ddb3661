#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryEntry.h"

#include <QList>
#include <QString>
#include <memory>

namespace vantrope {
class Account;
class CallLog;
class Core;
} // namespace vantrope
class CallHistoryList;
class CoreModel;

// The call history's SIP-thread half: it reads the default account's logs into entries, deletes a
// correspondent's logs, and follows the core's news of the default account and of new logs.
class CallHistoryListBridge : public Bridge<CallHistoryList, CoreModel>, public AbstractObject {
public:
	explicit CallHistoryListBridge(Road road);
	~CallHistoryListBridge() override;

	// Every log of the default account, oldest first; the contacts of the entries tell `rows` of their
	// names, in the GUI thread.
	void load(const SharedGuiHandle<CallHistoryList> &rows);
	// The logs of `entries` whose correspondent is `address`, and the store's other logs with it, are
	// deleted; their rows go then.
	void removeCorrespondent(const QString &address, const QList<CallHistoryEntry> &entries);

	// The core's news.
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account);
	void onCallLogUpdated(const std::shared_ptr<vantrope::Core> &core,
	                      const std::shared_ptr<vantrope::CallLog> &callLog);

private:
	static bool isOfDefaultAccount(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::CallLog> &callLog);

	DECLARE_ABSTRACT_OBJECT
};
