#pragma once

#include "base/thread/SafeConnection.h"

#include <QDebug>
#include <QWeakPointer>
#include <concepts>
#include <utility>

// All that a bridge is given of its Core: a road for jobs that are handed the Core in the GUI
// thread, once both ends of the Core's connection are held. The connection itself stays out of the
// bridge's reach, so that no code of the SIP thread can name the Core object, let alone read it.
template <class CoreT, class ModelT> class CoreRoad {
public:
	using Connection = SafeConnection<CoreT, ModelT>;

	// Made where the Core makes its bridge (makeBridge).
	explicit CoreRoad(QWeakPointer<Connection> connection) : mConnection(std::move(connection)) {}

	// Runs job(core) in the GUI thread while both ends live; dropped otherwise.
	template <class Job>
	requires std::invocable<Job &, CoreT &>
	void post(Job job) const {
		if (const auto connection = mConnection.toStrongRef()) connection->postToCore(std::move(job));
	}

	// Log lines name the connection the road goes through.
	friend QDebug operator<<(QDebug debug, const CoreRoad &road) {
		return debug << static_cast<const QObject *>(road.mConnection.toStrongRef().data());
	}

private:
	QWeakPointer<Connection> mConnection;
};
