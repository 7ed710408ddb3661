#include "vantrope/internal/AddressScreen.h"

#include <cstdint>
#include <re.h>

#include "vantrope/Address.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

bool AddressScreen::refuse(struct sip *sip, const struct sip_msg *msg) {
	// The requests whose addresses reach the user or start something for the peer; the others
	// (OPTIONS, the rest of a dialog) are left to libre's reading, as before.
	if (!msg || !msg->req) return false;
	const bool screened = pl_strcmp(&msg->met, "INVITE") == 0 || pl_strcmp(&msg->met, "MESSAGE") == 0 ||
	                      pl_strcmp(&msg->met, "SUBSCRIBE") == 0 || pl_strcmp(&msg->met, "NOTIFY") == 0;
	if (!screened) return false;
	const char *reason = nullptr;
	if (!Address::create(text(msg->from.val)))
		reason = "Bad From Header";
	else if (!Address::create(text(msg->to.val)))
		reason = "Bad To Header";
	if (!reason) return false;
	(void)sip_treply(nullptr, sip, msg, 400, reason);
	return true;
}

} // namespace vantrope::internal
