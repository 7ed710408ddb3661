#include "vantrope/media/PicturePlanes.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vantrope::media {

namespace {
// A received video holds a picture in the decoder, one presented and one or two being drawn.
constexpr size_t kKept = 4;

struct Kept {
	std::mutex mutex;
	std::vector<VideoPicture> pictures;
};
Kept &kept() {
	// Never destroyed: a picture may be let go while the process ends.
	static auto *instance = new Kept;
	return *instance;
}
} // namespace

void PicturePlanes::recycle(VideoPicture &&picture) {
	if (picture.y.capacity() == 0) return;
	VideoPicture planes;
	planes.y = std::move(picture.y);
	planes.u = std::move(picture.u);
	planes.v = std::move(picture.v);
	auto &all = kept();
	std::lock_guard<std::mutex> lock(all.mutex);
	if (all.pictures.size() < kKept) all.pictures.push_back(std::move(planes));
}

bool PicturePlanes::reuse(VideoPicture &picture, size_t lumaBytes, size_t chromaBytes) {
	auto &all = kept();
	std::lock_guard<std::mutex> lock(all.mutex);
	const auto found = std::find_if(all.pictures.begin(), all.pictures.end(), [&](const VideoPicture &planes) {
		return planes.y.capacity() >= lumaBytes && planes.u.capacity() >= chromaBytes &&
		       planes.v.capacity() >= chromaBytes;
	});
	if (found == all.pictures.end()) return false;
	picture.y = std::move(found->y);
	picture.u = std::move(found->u);
	picture.v = std::move(found->v);
	all.pictures.erase(found);
	return true;
}

} // namespace vantrope::media
