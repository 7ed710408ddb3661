// The XML bodies of chat notifications: delivery and display (IMDN), composing
// and file-transfer descriptions.
#include "FuzzTargets.h"
#include "vantrope/chat/ChatWire.h"

namespace fuzztargets {

std::string imdn(Input input) {
	using namespace vantrope::internal::wire;
	const std::string xml = text(input);
	Notification notification;
	(void)parseNotification(xml, notification);
	Composing composing;
	(void)parseComposing(xml, composing);
	FileInfo info;
	(void)parseFileInfo(xml, info);
	(void)parseDateTime(xml);
	return {};
}

} // namespace fuzztargets
