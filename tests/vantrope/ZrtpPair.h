#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrope/zrtp/ZrtpSession.h"

// Two ZRTP sessions joined by an in-memory channel on a clock that only moves
// when nothing is in flight: packets arrive at once, in order, and a timer
// fires when the channel is quiet. Used by the tests and the benchmark.
class ZrtpPair {
public:
	using Bytes = vantrope::zrtp::Bytes;
	using MessageType = vantrope::zrtp::MessageType;
	using ZrtpSession = vantrope::zrtp::ZrtpSession;

	// What reaches the other side for one packet: nothing, the packet, an
	// altered copy, several packets…
	using Filter = std::function<std::vector<Bytes>(int from, MessageType type, const Bytes &packet)>;

	struct Side : ZrtpSession::Host {
		ZrtpPair *pair = nullptr;
		int index = 0;
		std::shared_ptr<vantrope::zrtp::ZidCache> cache;
		std::unique_ptr<ZrtpSession> session;
		std::optional<int64_t> timerDue;
		std::optional<vantrope::zrtp::SrtpKeys> keys;
		std::optional<vantrope::zrtp::ZrtpFailure> failure;

		void sendPacket(vantrope::zrtp::ByteView packet) override {
			pair->mInFlight.push_back({index, Bytes(packet.begin(), packet.end())});
		}
		void startTimer(uint32_t delayMs) override { timerDue = pair->nowMs + delayMs; }
		void stopTimer() override { timerDue.reset(); }
		void onSecure(const vantrope::zrtp::SrtpKeys &secured) override {
			keys = secured;
			if (pair->secured) pair->secured(index);
		}
		void onFailed(const vantrope::zrtp::ZrtpFailure &failed) override { failure = failed; }
	};

	ZrtpPair(const std::string &cacheA, const std::string &cacheB, ZrtpSession::Options optionsA = defaults(1),
	         ZrtpSession::Options optionsB = defaults(2)) {
		const std::string paths[] = {cacheA, cacheB};
		ZrtpSession::Options options[] = {std::move(optionsA), std::move(optionsB)};
		for (int i = 0; i < 2; ++i) {
			sides[i].pair = this;
			sides[i].index = i;
			sides[i].cache = std::make_shared<vantrope::zrtp::ZidCache>(paths[i]);
			sides[i].session = std::make_unique<ZrtpSession>(sides[i].cache, sides[i], std::move(options[i]));
		}
	}
	ZrtpPair(const ZrtpPair &) = delete;
	ZrtpPair &operator=(const ZrtpPair &) = delete;

	static ZrtpSession::Options defaults(uint32_t ssrc) {
		ZrtpSession::Options options;
		options.ssrc = ssrc;
		return options;
	}

	ZrtpSession &a() { return *sides[0].session; }
	ZrtpSession &b() { return *sides[1].session; }

	// Starts both sides and runs until no packet is in flight and no timer is
	// armed, or until the clock passes the limit.
	void run(int64_t limitMs = 120000) {
		for (Side &side : sides)
			side.session->start();
		while (nowMs <= limitMs) {
			if (!mInFlight.empty()) {
				auto [from, packet] = std::move(mInFlight.front());
				mInFlight.pop_front();
				deliver(from, packet);
				continue;
			}
			Side *next = nullptr;
			for (Side &side : sides)
				if (side.timerDue && (!next || *side.timerDue < *next->timerDue)) next = &side;
			if (!next) return;
			nowMs = *next->timerDue;
			next->timerDue.reset();
			next->session->handleTimeout();
		}
	}

	Side sides[2];
	Filter filter;
	// Called in onSecure with the side's index.
	std::function<void(int)> secured;
	int64_t nowMs = 0;
	// Every packet sent, by sender and type, before the filter.
	std::map<std::pair<int, MessageType>, std::vector<Bytes>> sent;

private:
	void deliver(int from, const Bytes &packet) {
		const auto unframed = vantrope::zrtp::unframePacket(packet);
		const auto type = unframed ? vantrope::zrtp::messageType(unframed->message) : std::nullopt;
		const MessageType kind = type.value_or(MessageType::Other);
		sent[{from, kind}].push_back(packet);
		const std::vector<Bytes> arriving = filter ? filter(from, kind, packet) : std::vector<Bytes>{packet};
		for (const Bytes &datagram : arriving)
			sides[1 - from].session->handlePacket(datagram);
	}

	std::deque<std::pair<int, Bytes>> mInFlight;
};
