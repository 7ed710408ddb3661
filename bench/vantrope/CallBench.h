#pragma once

// What the call benchmarks share: two cores driven as fast as events come, and
// a callee that answers at once.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "CallFixtures.h"

namespace callbench {

// Iterates both cores until the condition holds, as fast as the events come.
template <class Condition>
bool spin(callfixtures::Peer &a, callfixtures::Peer &b, Condition condition, int timeoutMs = 5000) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		a.core()->iterate();
		b.core()->iterate();
		QCoreApplication::processEvents();
	}
	return true;
}

// The callee answers inside the callback that tells it of the call.
struct AutoAnswer : vantrope::CoreListener {
	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &) override {
		if (state == vantrope::Call::State::IncomingReceived) call->accept();
	}
};

// Set-up times of `rounds` calls from the caller to `address` (the callee answers at once),
// each from INVITE to confirmed and hung up before the next; sorted, in ms. Empty when a call fails.
inline std::vector<double> setupTimes(callfixtures::Peer &caller, callfixtures::Peer &callee,
                                      const std::shared_ptr<const vantrope::Address> &address, int rounds = 30) {
	using vantrope::Call;
	callee.core()->addListener(std::make_shared<AutoAnswer>());
	std::vector<double> setups;
	for (int i = 0; i < rounds; ++i) {
		QElapsedTimer timer;
		timer.start();
		auto call = caller.core()->inviteAddress(address);
		if (!call || !spin(caller, callee, [&] { return call->getState() == Call::State::StreamsRunning; })) return {};
		setups.push_back(timer.nsecsElapsed() / 1e6);
		call->terminate();
		if (!spin(caller, callee,
		          [&] { return call->getState() == Call::State::Released && callee.core()->getCallsNb() == 0; }))
			return {};
	}
	std::sort(setups.begin(), setups.end());
	return setups;
}

inline void printSetupTimes(const QString &what, const std::vector<double> &setups) {
	std::printf("%s (INVITE to confirmed), %zu calls: median %.2f ms, best %.2f ms, worst %.2f ms\n", qPrintable(what),
	            setups.size(), setups[setups.size() / 2], setups.front(), setups.back());
}

} // namespace callbench
