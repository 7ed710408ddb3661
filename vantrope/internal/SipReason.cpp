/*
 * Translates between SIP status codes and the library's reasons with one table read in both
 * directions. Each row says whether it counts for statuses received, answers sent or both, and a
 * compile-time check keeps both lookups unambiguous. Values without a matching row fall back to
 * Unknown or to a 603 answer.
 */
#include "vantrope/internal/SipReason.h"

#include <iterator>

namespace vantrope::internal {

namespace {
// Which way a row reads: a status we receive, an answer we send, or both.
enum class Use { Received, Sent, Both };

struct Row {
	int status;
	Reason reason;
	Use use;
	const char *phrase = nullptr; // for the answers we send
};

// Where rows share a status or a reason, their use decides. A received 480 reads as
// TemporarilyUnavailable though NotAnswered is also sent as 480, and Busy is sent as 486 though a
// received 600 reads as Busy too.
constexpr Row kRows[] = {
    {301, Reason::MovedPermanently, Use::Received},
    {401, Reason::Unauthorized, Use::Received},
    {403, Reason::Forbidden, Use::Both, "Forbidden"},
    {404, Reason::NotFound, Use::Both, "Not Found"},
    {407, Reason::Unauthorized, Use::Received},
    {408, Reason::NoResponse, Use::Received},
    {410, Reason::Gone, Use::Both, "Gone"},
    {415, Reason::UnsupportedContent, Use::Received},
    {422, Reason::SessionIntervalTooSmall, Use::Received},
    {480, Reason::TemporarilyUnavailable, Use::Both, "Temporarily Unavailable"},
    {480, Reason::NotAnswered, Use::Sent, "Temporarily Unavailable"},
    {484, Reason::AddressIncomplete, Use::Received},
    {486, Reason::Busy, Use::Both, "Busy Here"},
    {488, Reason::NotAcceptable, Use::Received},
    {489, Reason::BadEvent, Use::Received},
    {501, Reason::NotImplemented, Use::Received},
    {502, Reason::BadGateway, Use::Received},
    {503, Reason::IOError, Use::Received},
    {504, Reason::ServerTimeout, Use::Received},
    {600, Reason::Busy, Use::Received},
    {600, Reason::DoNotDisturb, Use::Sent, "Busy Everywhere"},
    {603, Reason::Declined, Use::Both, "Decline"},
    {604, Reason::NotFound, Use::Received},
    {606, Reason::NotAcceptable, Use::Received},
};

constexpr bool reads(const Row &row, Use use) {
	return row.use == use || row.use == Use::Both;
}

// Every answer we send has words, and no status reads as two reasons.
constexpr bool wellFormed() {
	for (auto a = std::begin(kRows); a != std::end(kRows); ++a) {
		if (reads(*a, Use::Sent) && !a->phrase) return false;
		// Starting after `a` compares each pair of rows once.
		for (auto b = a + 1; b != std::end(kRows); ++b) {
			if (a->status == b->status && reads(*a, Use::Received) && reads(*b, Use::Received)) return false;
			if (a->reason == b->reason && reads(*a, Use::Sent) && reads(*b, Use::Sent)) return false;
		}
	}
	return true;
}
// A row that breaks the rules stops the build, so at most one row matches a lookup and the order
// of rows does not matter.
static_assert(wellFormed());
} // namespace

Reason reasonFromStatus(int status) {
	for (const auto &row : kRows)
		if (row.status == status && reads(row, Use::Received)) return row.reason;
	return Reason::Unknown;
}

SipRefusal refusalFor(Reason reason) {
	for (const auto &row : kRows)
		if (row.reason == reason && reads(row, Use::Sent)) return {row.status, row.phrase};
	// NotAcceptable ends here, for instance: its rows 488 and 606 are for received statuses only.
	return {603, "Decline"};
}

} // namespace vantrope::internal
