// The configuration file: what we read, we write, and it reads back the same.
#include "FuzzTargets.h"
#include "vantrope/internal/IniFile.h"

namespace fuzztargets {

namespace {
bool same(const std::vector<vantrope::internal::IniSection> &a, const std::vector<vantrope::internal::IniSection> &b) {
	if (a.size() != b.size()) return false;
	for (size_t i = 0; i < a.size(); ++i)
		if (a[i].name != b[i].name || a[i].entries != b[i].entries) return false;
	return true;
}
} // namespace

std::string config(Input input) {
	const auto read = vantrope::internal::parseIni(text(input));
	const std::string written = vantrope::internal::writeIni(read.sections);
	const auto again = vantrope::internal::parseIni(written);
	if (!again.errors.empty()) return "written file has errors: " + again.errors.front();
	if (!same(read.sections, again.sections)) return "written file reads back otherwise: " + written;
	return {};
}

} // namespace fuzztargets
