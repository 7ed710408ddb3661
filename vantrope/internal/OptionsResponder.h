#pragma once

#include "vantrope/internal/RequestListener.h"

namespace vantrope::internal {

// Answers OPTIONS requests outside a dialog with 200 and what we allow,
// accept and support, as every user agent must (RFC 3261 §11.2). Network thread only.
class OptionsResponder : public RequestListener {
public:
	using RequestListener::RequestListener;

protected:
	bool take(const struct sip_msg *msg) override;
};

} // namespace vantrope::internal
