#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

namespace vantrope::internal {

// Follows the system's network reachability where the platform reports it
// (Qt's network information); elsewhere the network counts as reachable.
class Reachability : public QObject {
	Q_OBJECT

public:
	// `changed` runs in this object's thread.
	explicit Reachability(std::function<void(bool)> changed);
	~Reachability() override;

private:
	// Lets the application's thread reach us only while we live.
	struct Link {
		std::mutex mutex;
		Reachability *target = nullptr;
	};

	void watch();
	std::function<void(bool)> mChanged;
	std::shared_ptr<Link> mLink;
};

} // namespace vantrope::internal
