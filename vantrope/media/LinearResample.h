#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantrope::media {

// A whole buffer of one channel from one rate to another, by linear interpolation:
// enough for a test signal, a level meter or a delay measurement, not for a call.
template <class Sample> std::vector<Sample> resampleLinear(const std::vector<Sample> &in, int from, int to) {
	if (from == to || in.empty()) return in;
	const double step = static_cast<double>(from) / to;
	std::vector<Sample> out(static_cast<size_t>(in.size() / step));
	for (size_t i = 0; i < out.size(); ++i) {
		const double at = i * step;
		const size_t left = std::min(static_cast<size_t>(at), in.size() - 1);
		const size_t right = std::min(left + 1, in.size() - 1);
		const double fraction = at - left;
		out[i] = static_cast<Sample>(in[left] * (1 - fraction) + in[right] * fraction);
	}
	return out;
}

} // namespace vantrope::media
