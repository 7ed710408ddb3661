// libFuzzer's entry: FUZZ_TARGET names the entry point of FuzzTargets.h.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	const std::string fault = fuzztargets::FUZZ_TARGET({data, size});
	if (!fault.empty()) {
		std::fprintf(stderr, "fault: %s\n", fault.c_str());
		std::abort();
	}
	return 0;
}
