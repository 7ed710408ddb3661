#pragma once

#include <memory>

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class LogUploader;

// Sends the log collection to the upload server; the states come through
// onLogCollectionUploadStateChanged, the address of the uploaded logs with Delivered.
class LogUploadService {
public:
	explicit LogUploadService(Core &core);
	~LogUploadService();

	void upload();

private:
	Core &mCore;
	std::unique_ptr<LogUploader> mUploader;
};

} // namespace vantrope::internal
