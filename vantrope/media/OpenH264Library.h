#pragma once

#include <memory>
#include <string>
#include <wels/codec_api.h>

namespace vantrope::media {

// The H.264 codec library that the user downloads, opened at run time: this library
// is never linked against it, only built against its interface. Its handle is
// closed when the last encoder, decoder or codec description holding it is gone.
class OpenH264Library {
public:
	// Null when the file is absent, is no OpenH264 library or speaks another major version of
	// its interface. With `onlyLoaded`, only a library the process has loaded already is taken:
	// nothing new runs.
	static std::shared_ptr<const OpenH264Library> open(const std::string &path, bool onlyLoaded = false);
	// A library the process loaded from `folder` (the codecs folder, where the downloaded and
	// verified codec was loaded from); null when there is none.
	static std::shared_ptr<const OpenH264Library> findLoaded(const std::string &folder);

	~OpenH264Library();
	OpenH264Library(const OpenH264Library &) = delete;
	OpenH264Library &operator=(const OpenH264Library &) = delete;

	// Null on failure; the destroy functions take null.
	ISVCEncoder *createEncoder() const;
	void destroyEncoder(ISVCEncoder *encoder) const;
	ISVCDecoder *createDecoder() const;
	void destroyDecoder(ISVCDecoder *decoder) const;
	std::string version() const;

	// The largest side of a picture its encoders and decoders take: as large as the pictures
	// any other path of ours takes.
	static constexpr int kMaxSide = 4096;

private:
	explicit OpenH264Library(void *handle) : mHandle(handle) {}

	void *mHandle;
	int (*mCreateEncoder)(ISVCEncoder **) = nullptr;
	void (*mDestroyEncoder)(ISVCEncoder *) = nullptr;
	long (*mCreateDecoder)(ISVCDecoder **) = nullptr;
	void (*mDestroyDecoder)(ISVCDecoder *) = nullptr;
	OpenH264Version mVersion{};
};

} // namespace vantrope::media
