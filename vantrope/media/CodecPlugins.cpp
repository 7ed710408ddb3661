/*
 * Finds audio codecs offered by libraries the process has already loaded and makes them usable
 * like other codecs. A pass of loadCodecPlugins lists the loaded libraries, asks those not yet
 * looked into for a table of codec descriptors, and keeps the usable new ones in one registry
 * shared by the whole process. pluginAudioCodecs hands out a copy of that list, and an entry of it
 * goes to the create functions, which wrap the plug-in's C functions in an encoder or decoder
 * object. A later pass picks up libraries loaded since.
 */
#include "vantrope/media/CodecPlugins.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <set>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/media/CodecPlugin.h"

namespace vantrope::media {

namespace {
// A loaded library's name and load address.
using LoadedLibrary = std::pair<std::string, ElfW(Addr)>;

// Plug-ins are only ever added: a library that brought one stays loaded.
struct Registry {
	// Held for a whole pass over the libraries, so two passes at once cannot both add the same
	// codec.
	std::mutex mutex;
	std::vector<CodecInfo> codecs;
	// Descriptors by address, refused ones included, so a descriptor met again gives neither a
	// second entry nor a second warning.
	std::set<const vantrope_fw_audio_codec *> seen;
	// Loaded libraries looked into, by name and load address: a library's symbols stay while it
	// stays loaded, and each open and close makes a sanitizer's runtime list every mapped module.
	std::set<LoadedLibrary> examined;
	int nextDynamicType = 97; // 96 is Opus
};

Registry &registry() {
	static Registry instance;
	return instance;
}

// The rate must divide by 50 so that 20 ms is a whole number of samples: 8000 gives 160, while
// 11025 would give 220.5 and is refused. A negative payload type passes, as it asks for a number
// to be assigned.
bool isUsable(const vantrope_fw_audio_codec &codec) {
	return codec.abi == VANTROPE_FW_CODEC_ABI && codec.name && *codec.name && codec.clock_rate > 0 &&
	       codec.clock_rate % 50 == 0 && codec.channels > 0 && codec.payload_type < 128 && codec.encoder_create &&
	       codec.encode && codec.encoder_destroy && codec.decoder_create && codec.decode && codec.decoder_destroy;
}

// Unnamed entries, such as the main program's, are left out because dlopen needs a name to find
// them again. Returning 0 keeps the iteration going.
int collectPluginLibrary(struct dl_phdr_info *info, size_t, void *arg) {
	if (info->dlpi_name && *info->dlpi_name)
		static_cast<std::vector<LoadedLibrary> *>(arg)->emplace_back(info->dlpi_name, info->dlpi_addr);
	return 0;
}

class PluginEncoder : public AudioEncoder {
public:
	// A failed encoder_create leaves a null state: encode then answers -1 and the destructor has
	// nothing to destroy.
	PluginEncoder(const vantrope_fw_audio_codec *codec, int rate) :
	    mCodec(codec), mState(codec->encoder_create(rate)) {}
	~PluginEncoder() override {
		if (mState) mCodec->encoder_destroy(mState);
	}
	int encode(const int16_t *samples, size_t count, uint8_t *out, size_t outSize) override {
		return mState ? mCodec->encode(mState, samples, count, out, outSize) : -1;
	}

private:
	const vantrope_fw_audio_codec *mCodec;
	void *mState;
};

class PluginDecoder : public AudioDecoder {
public:
	PluginDecoder(const vantrope_fw_audio_codec *codec, int rate) :
	    mCodec(codec), mState(codec->decoder_create(rate)) {}
	~PluginDecoder() override {
		if (mState) mCodec->decoder_destroy(mState);
	}
	int decode(const uint8_t *payload, size_t size, int16_t *out, size_t outSamples) override {
		return mState ? mCodec->decode(mState, payload, size, out, outSamples) : -1;
	}

private:
	const vantrope_fw_audio_codec *mCodec;
	void *mState;
};
} // namespace

int loadCodecPlugins() {
	std::vector<LoadedLibrary> libraries;
	dl_iterate_phdr(&collectPluginLibrary, &libraries);
	const auto builtIn = supportedAudioCodecs();
	Registry &r = registry();
	std::lock_guard<std::mutex> lock(r.mutex);
	int added = 0;
	for (const auto &loaded : libraries) {
		if (r.examined.count(loaded)) continue;
		const std::string &library = loaded.first;
		// Only what is loaded already: nothing new is loaded here.
		void *handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
		if (!handle) continue;
		// Noted only once the handle is there, so a library that could not be opened is tried
		// again in the next pass.
		r.examined.insert(loaded);
		auto list = reinterpret_cast<vantrope_fw_audio_codecs_fn>(dlsym(handle, VANTROPE_FW_AUDIO_CODECS_SYMBOL));
		// Runs under the registry's lock, so the plug-in's function must not call back into
		// loadCodecPlugins or pluginAudioCodecs. The table ends with a null pointer.
		const auto *const *codecs = list ? list() : nullptr;
		bool kept = false;
		for (size_t i = 0; codecs && codecs[i]; ++i) {
			const vantrope_fw_audio_codec *codec = codecs[i];
			if (!r.seen.insert(codec).second) continue;
			if (!isUsable(*codec)) {
				internal::logWarning("Media: an audio codec of " + library + " cannot be used");
				continue;
			}
			// Name without regard to case, plus clock rate, makes a codec the same: "Foo" at 8000
			// and "foo" at 8000 clash, "foo" at 16000 is another codec. Earlier entries win.
			auto known = [&](const CodecInfo &other) {
				return strcasecmp(other.name.c_str(), codec->name) == 0 && other.clockRate == codec->clock_rate;
			};
			auto sameNumber = [&](const CodecInfo &other) { return other.payloadType == codec->payload_type; };
			if (std::any_of(builtIn.begin(), builtIn.end(), known) ||
			    std::any_of(r.codecs.begin(), r.codecs.end(), known))
				continue;
			if (codec->payload_type >= 0 && (std::any_of(builtIn.begin(), builtIn.end(), sameNumber) ||
			                                 std::any_of(r.codecs.begin(), r.codecs.end(), sameNumber))) {
				internal::logWarning(std::string("Media: audio codec ") + codec->name + " of " + library +
				                     " claims a payload number in use");
				continue;
			}
			CodecInfo info;
			info.name = codec->name;
			info.clockRate = codec->clock_rate;
			info.channels = codec->channels;
			info.fmtp = codec->fmtp ? codec->fmtp : "";
			// Zero is a fixed number like other non-negative ones. The first codec without a
			// number gets 97, the next 98.
			info.payloadType = codec->payload_type >= 0 ? codec->payload_type : r.nextDynamicType++;
			info.plugin = codec;
			r.codecs.push_back(info);
			kept = true;
			++added;
			internal::logMessage("Media: audio codec " + info.name + "/" + std::to_string(info.clockRate) + " from " +
			                     library);
		}
		// The handle keeps a library whose code we now call loaded for good.
		if (!kept) dlclose(handle);
	}
	return added;
}

std::vector<CodecInfo> pluginAudioCodecs() {
	Registry &r = registry();
	std::lock_guard<std::mutex> lock(r.mutex);
	// A copy, so callers can walk it without the lock; the descriptors it points to stay valid
	// because their libraries are never released.
	return r.codecs;
}

// The entry must carry a plug-in descriptor, since the constructor calls through it at once.
std::unique_ptr<AudioEncoder> createPluginEncoder(const CodecInfo &codec) {
	return std::make_unique<PluginEncoder>(codec.plugin, codec.clockRate);
}

std::unique_ptr<AudioDecoder> createPluginDecoder(const CodecInfo &codec) {
	return std::make_unique<PluginDecoder>(codec.plugin, codec.clockRate);
}

} // namespace vantrope::media
