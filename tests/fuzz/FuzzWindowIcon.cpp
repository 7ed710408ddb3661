// A window's icons as another X client sets them: the input read as its 32-bit values.
#include "FuzzTargets.h"
#include "base/desktop/WindowIcon.h"

#include <cstring>
#include <vector>

namespace fuzztargets {

std::string windowIcon(Input input) {
	std::vector<uint32_t> values(input.size() / sizeof(uint32_t));
	if (!values.empty()) memcpy(values.data(), input.data(), values.size() * sizeof(uint32_t));
	const QImage icon = WindowIcon::largest(values);
	if (icon.isNull()) return {};
	if (quint32(icon.width()) > WindowIcon::kMaxSide || quint32(icon.height()) > WindowIcon::kMaxSide)
		return "icon larger than the cap";
	if (quint64(icon.width()) * quint64(icon.height()) + 2 > values.size()) return "icon larger than its values";
	return {};
}

} // namespace fuzztargets
