/*
 * Runs directory searches in a worker thread and brings their outcomes back to the core's thread.
 * search() numbers each request, stores it in Shared as the single pending one and wakes run(),
 * which sits out the delay and calls runSearch() to connect and send; collect() then gathers the
 * entries, and deliver() posts the outcome to the event queue. The counter latest ties both sides
 * together: once it has moved on, older work stops at its next check and its outcome is dropped.
 * pending, stopping and busy are touched only under the mutex; done belongs to the core's thread.
 */
#include "vantrope/directory/LdapClient.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ldap.h>
#include <mutex>
#include <optional>
#include <thread>

#include "vantrope/Core.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/LdapConnection.h"
#include "vantrope/directory/LdapEntryReader.h"
#include "vantrope/directory/LdapFilter.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope::directory {

using Clock = std::chrono::steady_clock;

namespace {
// How often a running search looks whether a newer text superseded it.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// With no limit set, still no more than this many contacts.
constexpr size_t kMaxContacts = 5000;

struct MessageFree {
	void operator()(LDAPMessage *message) const { ldap_msgfree(message); }
};
using Message = std::unique_ptr<LDAPMessage, MessageFree>;
} // namespace

// A snapshot taken in search(), so that the worker never reads the directory object or the core
// while the application changes them.
struct LdapClient::Request {
	uint64_t generation = 0;
	std::string text;
	LdapConnection::Settings connection;
	unsigned limit = 0;
	Clock::time_point notBefore;
};

// Owned jointly by the client and its thread, which lets a detached worker finish after the client
// is gone.
struct LdapClient::Shared : std::enable_shared_from_this<LdapClient::Shared> {
	std::shared_ptr<internal::EventQueue> events;
	std::mutex mutex;
	std::condition_variable wake;
	std::optional<Request> pending;
	bool stopping = false;
	// A request is being worked on: connecting to an unreachable server may take the whole time-out.
	bool busy = false;
	// The newest search (or cancel): any other is superseded. Written in the core's thread.
	std::atomic<uint64_t> latest{0};
	// The core's thread only: whom the newest search answers.
	Done done;

	bool superseded(uint64_t generation) const { return latest.load() != generation; }
	// Hands the outcome to the core's thread, where it is dropped if superseded meanwhile.
	void deliver(uint64_t generation, LdapSearchOutcome outcome);
	void run();
	void runSearch(LdapConnection &connection, const Request &request);
	// The entries and the end of one search sent already.
	void collect(LdapConnection &connection, const Request &request, int messageId, LdapSearchOutcome &outcome);
};

// The event holds only a weak reference, so a queued outcome does not keep Shared alive. The
// callback is moved out before the call: it runs at most once, and may itself call search()
// without its new callback being cleared afterwards.
void LdapClient::Shared::deliver(uint64_t generation, LdapSearchOutcome outcome) {
	events->post([generation, outcome = std::move(outcome), weak = weak_from_this()] {
		const auto shared = weak.lock();
		if (!shared || shared->superseded(generation) || !shared->done) return;
		auto done = std::move(shared->done);
		shared->done = nullptr;
		done(outcome);
	});
}

void LdapClient::Shared::run() {
	LdapConnection connection;
	std::unique_lock<std::mutex> lock(mutex);
	while (true) {
		wake.wait(lock, [&] { return stopping || pending.has_value(); });
		// The delay: a newer text moves the moment on.
		while (!stopping && pending && Clock::now() < pending->notBefore)
			wake.wait_until(lock, pending->notBefore);
		if (stopping) break;
		if (!pending) continue;
		// Taken out and marked busy under one hold of the lock: whoever locks the mutex sees the
		// request either pending or in work, which the destructor relies on.
		const Request request = std::move(*pending);
		pending.reset();
		busy = true;
		lock.unlock();
		runSearch(connection, request);
		lock.lock();
		busy = false;
	}
}

void LdapClient::Shared::runSearch(LdapConnection &connection, const Request &request) {
	const LdapSettings &settings = request.connection.ldap;
	const bool verbose = settings.debugLevel == Ldap::DebugLevel::Verbose;
	const auto trace = [&](const std::string &line) {
		verbose ? internal::logMessage(line) : internal::logDebug(line);
	};
	LdapSearchOutcome outcome;
	outcome.text = request.text;
	const LdapEntryReader reader(settings);
	const std::string filter = buildFilter(settings.filter, request.text);
	std::vector<std::string> names = reader.requestedAttributes();
	std::vector<char *> attributes;
	for (auto &name : names)
		attributes.push_back(name.data());
	attributes.push_back(nullptr);

	int messageId = -1;
	// A kept connection the server has closed meanwhile gets one more try.
	for (int attempt = 0; attempt < 2; ++attempt) {
		const std::string error = connection.open(request.connection);
		if (superseded(request.generation)) return;
		if (!error.empty()) {
			internal::logWarning("LDAP: " + settings.serverUrl + ": " + error);
			outcome.error = error;
			deliver(request.generation, std::move(outcome));
			return;
		}
		trace("LDAP: searching " + settings.baseObject + " for " + filter);
		// Only sends the request; messageId ties the later results to it. A limit of 0 asks the
		// server for no limit, and collect() then stops at kMaxContacts.
		const int code = ldap_search_ext(connection.handle(), settings.baseObject.c_str(), LDAP_SCOPE_SUBTREE,
		                                 filter.c_str(), attributes.data(), 0, nullptr, nullptr, nullptr,
		                                 static_cast<int>(request.limit), &messageId);
		if (code == LDAP_SUCCESS) break;
		connection.close();
		// Only a lost connection in the first round is tried again; close() above makes open()
		// connect anew instead of keeping the dead handle.
		if (code != LDAP_SERVER_DOWN || attempt == 1) {
			outcome.error = std::string("search refused: ") + ldap_err2string(code);
			internal::logWarning("LDAP: " + settings.serverUrl + ": " + outcome.error);
			deliver(request.generation, std::move(outcome));
			return;
		}
	}
	collect(connection, request, messageId, outcome);
	if (superseded(request.generation)) return;
	trace("LDAP: " + std::to_string(outcome.contacts.size()) + " contacts for " + filter +
	      (outcome.error.empty() ? "" : ", " + outcome.error));
	deliver(request.generation, std::move(outcome));
}

void LdapClient::Shared::collect(LdapConnection &connection, const Request &request, int messageId,
                                 LdapSearchOutcome &outcome) {
	LDAP *handle = connection.handle();
	const LdapEntryReader reader(request.connection.ldap);
	const unsigned timeout = request.connection.timeout;
	// One deadline for the whole answer, not for each entry; connecting does not count towards it.
	// A time-out of 0 means no deadline.
	const auto deadline = Clock::now() + std::chrono::seconds(timeout);
	const size_t most = request.limit ? request.limit : kMaxContacts;
	while (true) {
		if (superseded(request.generation)) {
			ldap_abandon_ext(handle, messageId, nullptr, nullptr);
			return;
		}
		if (timeout && Clock::now() >= deadline) {
			ldap_abandon_ext(handle, messageId, nullptr, nullptr);
			outcome.error = "no answer within " + std::to_string(timeout) + " s";
			return;
		}
		// A short wait instead of a blocking one: 20 ms, given as 20000 microseconds, is about how
		// long a superseded search or a passed deadline goes unnoticed.
		timeval poll{0, static_cast<suseconds_t>(std::chrono::microseconds(kPollInterval).count())};
		LDAPMessage *raw = nullptr;
		const int type = ldap_result(handle, messageId, LDAP_MSG_ONE, &poll, &raw);
		Message message(raw);
		if (type == 0) continue;
		// The code is read before close() frees the handle; nothing may use handle after that,
		// hence the return. The next search connects again.
		if (type < 0) {
			int code = LDAP_OTHER;
			ldap_get_option(handle, LDAP_OPT_RESULT_CODE, &code);
			outcome.error = std::string("connection lost: ") + ldap_err2string(code);
			connection.close();
			return;
		}
		if (type == LDAP_RES_SEARCH_ENTRY) {
			// Tested when a further entry arrives, so a result of exactly the limit is not
			// reported as cut: with 50, only a 51st entry sets the flag here.
			if (outcome.contacts.size() >= most) {
				outcome.moreResults = true;
				ldap_abandon_ext(handle, messageId, nullptr, nullptr);
				return;
			}
			LdapEntryReader::Attributes values;
			std::string dn;
			if (char *rawDn = ldap_get_dn(handle, message.get())) {
				dn = rawDn;
				ldap_memfree(rawDn);
			}
			BerElement *ber = nullptr;
			for (char *name = ldap_first_attribute(handle, message.get(), &ber); name;
			     name = ldap_next_attribute(handle, message.get(), ber)) {
				std::string key(name);
				ldap_memfree(name);
				// "jpegPhoto;binary" is jpegPhoto.
				key = key.substr(0, key.find(';'));
				std::transform(key.begin(), key.end(), key.begin(), ::tolower);
				berval **found = ldap_get_values_len(handle, message.get(), key.c_str());
				for (berval **value = found; value && *value; ++value)
					values[key].emplace_back((*value)->bv_val, (*value)->bv_len);
				ldap_value_free_len(found);
			}
			// 0 because the buffer belongs to the message, which Message frees.
			if (ber) ber_free(ber, 0);
			if (auto contact = reader.read(dn, values)) outcome.contacts.push_back(std::move(*contact));
		} else if (type == LDAP_RES_SEARCH_RESULT) {
			int code = LDAP_SUCCESS;
			ldap_parse_result(handle, message.get(), &code, nullptr, nullptr, nullptr, nullptr, 0);
			if (code == LDAP_SIZELIMIT_EXCEEDED)
				outcome.moreResults = true;
			else if (code == LDAP_TIMELIMIT_EXCEEDED)
				outcome.error = "no answer within " + std::to_string(timeout) + " s";
			else if (code != LDAP_SUCCESS)
				outcome.error = std::string("search failed: ") + ldap_err2string(code);
			return;
		}
	}
}

LdapClient::LdapClient(const std::shared_ptr<Core> &core, std::shared_ptr<RemoteContactDirectory> directory) :
    mDirectory(std::move(directory)), mCore(core), mShared(std::make_shared<Shared>()) {
	mShared->events = core->getEventQueue();
	mWorker = std::thread([shared = mShared] { shared->run(); });
}

LdapClient::~LdapClient() {
	bool busy = false;
	{
		std::lock_guard<std::mutex> lock(mShared->mutex);
		mShared->stopping = true;
		mShared->pending.reset();
		busy = mShared->busy;
	}
	++mShared->latest;
	mShared->wake.notify_all();
	// An idle worker ends at once. A busy one may wait for a server up to the
	// time-out: the core's thread does not wait with it. The worker holds what it
	// uses, and reports nothing more.
	busy ? mWorker.detach() : mWorker.join();
}

void LdapClient::search(const std::string &text, Done done) {
	// Raised before any test, so that even a text that is too short or a disabled directory ends
	// the older search.
	const uint64_t generation = ++mShared->latest;
	mShared->done = std::move(done);
	const auto core = mCore.lock();
	// Goes through deliver() rather than calling done here, so the caller is not called back from
	// inside search().
	const auto finishNow = [&](const std::string &error) {
		LdapSearchOutcome outcome;
		outcome.text = text;
		outcome.error = error;
		{
			std::lock_guard<std::mutex> lock(mShared->mutex);
			mShared->pending.reset();
		}
		mShared->deliver(generation, std::move(outcome));
	};
	if (!core) return;
	if (!mDirectory->enabled()) return finishNow("disabled");
	// Counted in characters, not bytes.
	const size_t length = QString::fromStdString(text).size();
	// With a minimum of 3, "Jo" ends here with no contacts and no error, while "*" goes on
	// whatever the minimum.
	if (text != "*" && length < mDirectory->getMinCharacters()) return finishNow({});

	Request request;
	request.generation = generation;
	request.text = text;
	request.connection.ldap = mDirectory->getLdapRemoteContactDirectory()->settings();
	request.connection.timeout = mDirectory->getTimeout();
	request.connection.rootCa = core->getRootCa();
	request.limit = mDirectory->getLimit();
	// With a delay of 500 ms, a text typed at 0 is due at 500; another typed at 200 replaces it
	// and is due at 700, so only that one is sent. A negative delay counts as none.
	request.notBefore = Clock::now() + std::chrono::milliseconds(std::max(0, mDirectory->getDelay()));
	{
		std::lock_guard<std::mutex> lock(mShared->mutex);
		mShared->pending = std::move(request);
	}
	mShared->wake.notify_all();
}

// The worker keeps its connection; a search in progress is told to stop by the counter alone.
void LdapClient::cancel() {
	++mShared->latest;
	mShared->done = nullptr;
	{
		std::lock_guard<std::mutex> lock(mShared->mutex);
		mShared->pending.reset();
	}
	mShared->wake.notify_all();
}

} // namespace vantrope::directory
