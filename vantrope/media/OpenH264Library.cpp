/*
 * Loads an OpenH264 library at run time and reaches it through function pointers looked up by
 * name. open() hands out an object once all five functions are found and the major version matches
 * the header built against; findLoaded() searches the libraries already in the process and passes
 * its candidates to open(). The object owns the dlopen handle, so whoever holds an encoder or
 * decoder must keep the object until that one is destroyed.
 */
#include "vantrope/media/OpenH264Library.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <link.h>
#include <vector>
#include <wels/codec_ver.h>

#include "vantrope/internal/Log.h"

namespace vantrope::media {

namespace {
int collectLibrary(struct dl_phdr_info *info, size_t, void *arg) {
	if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string> *>(arg)->push_back(info->dlpi_name);
	return 0;
}

template <typename Function> bool resolve(void *handle, const char *name, Function &function) {
	function = reinterpret_cast<Function>(dlsym(handle, name));
	return function != nullptr;
}
} // namespace

std::shared_ptr<const OpenH264Library> OpenH264Library::open(const std::string &path, bool onlyLoaded) {
	// RTLD_NOW makes a library with unresolved functions fail here instead of in the middle of a
	// call. RTLD_NOLOAD still counts as a reference, so the destructor's dlclose is right in both
	// cases.
	void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | (onlyLoaded ? RTLD_NOLOAD : 0));
	if (!handle) return nullptr;
	// The object owns the handle from here on, so each early return below also closes it.
	std::shared_ptr<OpenH264Library> library(new OpenH264Library(handle));
	void (*getVersion)(OpenH264Version *) = nullptr;
	if (!resolve(handle, "WelsCreateSVCEncoder", library->mCreateEncoder) ||
	    !resolve(handle, "WelsDestroySVCEncoder", library->mDestroyEncoder) ||
	    !resolve(handle, "WelsCreateDecoder", library->mCreateDecoder) ||
	    !resolve(handle, "WelsDestroyDecoder", library->mDestroyDecoder) ||
	    !resolve(handle, "WelsGetCodecVersionEx", getVersion))
		return nullptr;
	getVersion(&library->mVersion);
	// The parameter structures we fill are those of our header's major version.
	if (library->mVersion.uMajor != OPENH264_MAJOR) {
		internal::logWarning("Media: the H.264 library " + path + " is version " + library->version() +
		                     ", which we cannot use");
		return nullptr;
	}
	return library;
}

std::shared_ptr<const OpenH264Library> OpenH264Library::findLoaded(const std::string &folder) {
	if (folder.empty()) return nullptr;
	const QString wanted = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
	if (wanted.isEmpty()) return nullptr;
	std::vector<std::string> libraries;
	// Names are gathered first and opened afterwards, not from the callback while the loader's
	// list is being walked.
	dl_iterate_phdr(&collectLibrary, &libraries);
	for (const auto &name : libraries) {
		const QFileInfo file(QString::fromStdString(name));
		// Both sides have their symbolic links resolved. The file must lie directly in the folder;
		// one in a subfolder does not match.
		if (file.canonicalPath() != wanted) continue;
		if (auto library = open(name, true)) return library;
	}
	return nullptr;
}

OpenH264Library::~OpenH264Library() {
	dlclose(mHandle);
}

ISVCEncoder *OpenH264Library::createEncoder() const {
	ISVCEncoder *encoder = nullptr;
	return mCreateEncoder(&encoder) == 0 ? encoder : nullptr;
}

void OpenH264Library::destroyEncoder(ISVCEncoder *encoder) const {
	if (encoder) mDestroyEncoder(encoder);
}

ISVCDecoder *OpenH264Library::createDecoder() const {
	ISVCDecoder *decoder = nullptr;
	return mCreateDecoder(&decoder) == 0 ? decoder : nullptr;
}

void OpenH264Library::destroyDecoder(ISVCDecoder *decoder) const {
	if (decoder) mDestroyDecoder(decoder);
}

std::string OpenH264Library::version() const {
	return std::to_string(mVersion.uMajor) + "." + std::to_string(mVersion.uMinor) + "." +
	       std::to_string(mVersion.uRevision);
}

} // namespace vantrope::media
