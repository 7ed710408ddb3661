#pragma once

#include <list>
#include <memory>

namespace vantrope {
class Core;
class RemoteContactDirectory;
} // namespace vantrope

namespace vantrope::internal {

// The core's remote contact directories, kept in its configuration.
class DirectoryService {
public:
	explicit DirectoryService(Core &core);

	// 0, or -1 when it is null or held already.
	int add(const std::shared_ptr<RemoteContactDirectory> &directory);
	// 0, or -1 when the core does not hold it.
	int remove(const std::shared_ptr<RemoteContactDirectory> &directory);
	const std::list<std::shared_ptr<RemoteContactDirectory>> &directories() const { return mDirectories; }

	void load();
	// Whether settings changed on a held directory or its parameters since the last write.
	bool changed() const;
	// Writes them again when they did.
	void saveIfChanged();

private:
	void save();

	Core &mCore;
	std::list<std::shared_ptr<RemoteContactDirectory>> mDirectories;
	// What the configuration holds of them.
	unsigned mSavedRevision = 0;
};

} // namespace vantrope::internal
