#include "vantrope/internal/Reachability.h"

#include <QCoreApplication>
#include <QNetworkInformation>

namespace vantrope::internal {

namespace {
bool isReachable(QNetworkInformation::Reachability reachability) {
	return reachability != QNetworkInformation::Reachability::Disconnected;
}
} // namespace

Reachability::Reachability(std::function<void(bool)> changed) :
    mChanged(std::move(changed)), mLink(std::make_shared<Link>()) {
	mLink->target = this;
	auto *application = QCoreApplication::instance();
	if (!application) return;
	// The backend belongs in the application's thread; the core may live in another.
	// Never wait for that thread: it may be waiting for us.
	QMetaObject::invokeMethod(
	    application,
	    [link = mLink] {
		    if (!QNetworkInformation::instance() &&
		        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
			    return;
		    std::lock_guard<std::mutex> lock(link->mutex);
		    if (link->target) QMetaObject::invokeMethod(link->target, &Reachability::watch, Qt::QueuedConnection);
	    },
	    Qt::QueuedConnection);
}

Reachability::~Reachability() {
	std::lock_guard<std::mutex> lock(mLink->mutex);
	mLink->target = nullptr;
}

void Reachability::watch() {
	auto *information = QNetworkInformation::instance();
	if (!information) return;
	connect(information, &QNetworkInformation::reachabilityChanged, this,
	        [this](QNetworkInformation::Reachability reachability) { mChanged(isReachable(reachability)); });
	if (!isReachable(information->reachability())) mChanged(false);
}

} // namespace vantrope::internal
