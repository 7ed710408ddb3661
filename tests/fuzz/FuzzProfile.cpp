// XML sign-in profiles (remote provisioning and the bundled ones).
#include "FuzzTargets.h"
#include "vantrope/internal/XmlConfig.h"

namespace fuzztargets {

std::string profile(Input input) {
	std::vector<vantrope::internal::XmlEntry> entries;
	const std::string error = vantrope::internal::parseXmlConfig(text(input), entries);
	if (!error.empty() && !entries.empty()) return "a refused profile still gave entries";
	return {};
}

} // namespace fuzztargets
