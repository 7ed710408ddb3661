#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The inputs from outside that our library reads, each as one entry point a
// fuzzer drives and the saved-input test replays. An entry returns an empty
// text, or what it found wrong beyond a crash (a reading that does not
// survive being written and read again, for example).
namespace fuzztargets {

using Input = std::span<const uint8_t>;
using Entry = std::string (*)(Input input);

std::string address(Input input);
std::string sdp(Input input);
std::string zrtp(Input input);
std::string rtp(Input input);
std::string dtmf(Input input);
std::string vcard(Input input);
std::string icalendar(Input input);
std::string cpim(Input input);
std::string imdn(Input input);
std::string conferenceInfo(Input input);
std::string config(Input input);
std::string profile(Input input);
std::string signalling(Input input);
std::string carddav(Input input);
std::string vp8(Input input);
std::string h264(Input input);
std::string exif(Input input);
std::string thumbnail(Input input);
std::string windowIcon(Input input);

struct Target {
	const char *name;
	Entry entry;
};

// By name: the fuzzers' and the saved inputs' folder names.
inline constexpr Target kTargets[] = {
    {"address", address},
    {"sdp", sdp},
    {"zrtp", zrtp},
    {"rtp", rtp},
    {"dtmf", dtmf},
    {"vcard", vcard},
    {"icalendar", icalendar},
    {"cpim", cpim},
    {"imdn", imdn},
    {"conference-info", conferenceInfo},
    {"config", config},
    {"profile", profile},
    {"signalling", signalling},
    {"carddav", carddav},
    {"vp8", vp8},
    {"h264", h264},
    {"exif", exif},
    {"thumbnail", thumbnail},
    {"window-icon", windowIcon},
};

inline std::string text(Input input) {
	return {reinterpret_cast<const char *>(input.data()), input.size()};
}

} // namespace fuzztargets
