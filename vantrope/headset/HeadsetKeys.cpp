#include "vantrope/headset/HeadsetKeys.h"

#include <charconv>
#include <cstdint>
#include <linux/input-event-codes.h>
#include <vector>

namespace vantrope::internal {

namespace {
constexpr int kTelephonyKeys[] = {KEY_PHONE, KEY_PICKUP_PHONE, KEY_HANGUP_PHONE, KEY_MICMUTE};
// Letters and the space bar: what a keyboard made for typing has.
constexpr int kTypingKeys[] = {KEY_Q, KEY_A, KEY_Z, KEY_SPACE};

// The bitmap's words, lowest first; empty when the text is not one.
std::vector<uint64_t> keyWords(std::string_view text) {
	std::vector<uint64_t> words;
	size_t end = text.find_last_not_of(" \n");
	while (end != std::string_view::npos) {
		const size_t space = text.find_last_of(' ', end);
		const size_t begin = space == std::string_view::npos ? 0 : space + 1;
		uint64_t word = 0;
		const char *first = text.data() + begin;
		const char *last = text.data() + end + 1;
		const auto [parsed, error] = std::from_chars(first, last, word, 16);
		if (error != std::errc() || parsed != last) return {};
		words.push_back(word);
		if (space == std::string_view::npos) break;
		end = text.find_last_not_of(' ', space);
	}
	return words;
}

bool hasKey(const std::vector<uint64_t> &words, int code) {
	const auto index = static_cast<size_t>(code) / 64;
	return index < words.size() && (words[index] >> (code % 64) & 1) != 0;
}
} // namespace

bool HeadsetKeys::isTelephonyKey(int code) {
	for (int key : kTelephonyKeys)
		if (key == code) return true;
	return false;
}

std::optional<HeadsetKeys::Request> HeadsetKeys::requestFor(int code, Calls calls) {
	switch (code) {
	case KEY_PICKUP_PHONE:
		if (calls.ringing) return Request::Answer;
		break;
	case KEY_HANGUP_PHONE:
		if (calls.active) return Request::End;
		if (calls.ringing) return Request::Reject;
		break;
	case KEY_PHONE:
		if (calls.ringing) return Request::Answer;
		if (calls.active) return Request::End;
		break;
	case KEY_MICMUTE:
		if (calls.active) return Request::ToggleMute;
		break;
	}
	return std::nullopt;
}

bool HeadsetKeys::offersTelephonyKeys(std::string_view keyCapabilities) {
	const auto words = keyWords(keyCapabilities);
	bool telephony = false;
	for (int key : kTelephonyKeys)
		telephony = telephony || hasKey(words, key);
	bool typing = true;
	for (int key : kTypingKeys)
		typing = typing && hasKey(words, key);
	return telephony && !typing;
}

} // namespace vantrope::internal
