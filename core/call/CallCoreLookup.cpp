// The name of a caller who is no contact, asked of the remote contact directories.
#include "core/call/CallCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/core/CoreModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/SearchResult.h"

namespace {
// Both source values are single bits, so a search can name the two together: 4 | 128 gives 132.
constexpr int kLdapServers = 4;
constexpr int kRemoteCardDav = 128;
constexpr int kAggregateByFriend = 1;
} // namespace

// Starts the search in the SIP thread and returns. The name comes later through
// searchResultsReceived and is stored in the GUI thread by setRemoteName. Without a core nothing
// is created and the name stays as it is.
void CallCore::findRemoteFriend(QSharedPointer<CallCore> me) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	if (!core) return;
	mRemoteMagicSearchModel = makeQObject_ptr<MagicSearchModel>(core->createMagicSearch());
	// The aliasing pointer shares ownership with the model while pointing at its listener side, so
	// no second owner is created.
	mRemoteMagicSearchModel->setSelf(
	    std::shared_ptr<vantrope::MagicSearchListener>(mRemoteMagicSearchModel, mRemoteMagicSearchModel.get()));
	using SearchConnection = SafeConnection<CallCore, MagicSearchModel>;
	mRemoteMagicSearchConnection = SearchConnection::create(me, mRemoteMagicSearchModel);
	// Held weakly so that the handler doesn't keep alive the very connection it is attached to.
	QWeakPointer<SearchConnection> weak = mRemoteMagicSearchConnection;
	const QString remoteAddress = mRemoteAddress;
	mRemoteMagicSearchConnection->connectModelSignal(
	    &MagicSearchModel::searchResultsReceived,
	    [this, weak, remoteAddress](const std::list<std::shared_ptr<vantrope::SearchResult>> &results) {
		    Thread::checkSipThread(log(Q_FUNC_INFO));
		    // A contact already known for the address wins, then the friend of the first result,
		    // then that result's display name. An empty name from either falls back to the
		    // username: no contact, display name "" and username "bob" give "bob".
		    auto contact = ToolModel::findFriendByAddressText(remoteAddress);
		    const auto first = results.empty() ? nullptr : results.front();
		    if (!contact && first) contact = first->getFriend();
		    const auto address = first ? first->getAddress() : nullptr;
		    QString name;
		    if (contact)
			    name = StringConversion::cppStringToQString(contact->getName());
		    else if (address)
			    name = StringConversion::cppStringToQString(address->getDisplayName());
		    if (name.isEmpty() && address) name = StringConversion::cppStringToQString(address->getUsername());
		    if (name.isEmpty()) return;
		    if (auto connection = weak.toStrongRef())
			    connection->postToCore([this, name]() {
				    Thread::checkMainThread(log(Q_FUNC_INFO));
				    setRemoteName(name);
			    });
	    });
	// Searched only once the handler is connected, so no result is missed. Either setting switches
	// the text to the username: LDAP alone passes 4, CardDAV alone 128, neither passes 0 with the
	// address.
	auto settings = SettingsModel::getInstance();
	const bool ldapUsername = settings && settings->getUsernameOnlyForLdapLookupsInCalls();
	const bool cardDavUsername = settings && settings->getUsernameOnlyForCardDAVLookupsInCalls();
	int sources = 0;
	if (ldapUsername) sources |= kLdapServers;
	if (cardDavUsername) sources |= kRemoteCardDav;
	mRemoteMagicSearchModel->search(ldapUsername || cardDavUsername ? mRemoteUsername : mRemoteAddress, sources,
	                                kAggregateByFriend, -1);
}
