#include "vantrope/internal/SipReason.h"

namespace vantrope::internal {

Reason reasonFromStatus(int status) {
	switch (status) {
	case 301:
		return Reason::MovedPermanently;
	case 401:
	case 407:
		return Reason::Unauthorized;
	case 403:
		return Reason::Forbidden;
	case 404:
	case 604:
		return Reason::NotFound;
	case 408:
		return Reason::NoResponse;
	case 410:
		return Reason::Gone;
	case 415:
		return Reason::UnsupportedContent;
	case 422:
		return Reason::SessionIntervalTooSmall;
	case 480:
		return Reason::TemporarilyUnavailable;
	case 484:
		return Reason::AddressIncomplete;
	case 486:
	case 600:
		return Reason::Busy;
	case 488:
	case 606:
		return Reason::NotAcceptable;
	case 489:
		return Reason::BadEvent;
	case 501:
		return Reason::NotImplemented;
	case 502:
		return Reason::BadGateway;
	case 503:
		return Reason::IOError;
	case 504:
		return Reason::ServerTimeout;
	case 603:
		return Reason::Declined;
	default:
		return Reason::Unknown;
	}
}

} // namespace vantrope::internal
