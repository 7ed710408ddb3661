#pragma once

// A peer core of our library invited to meetings, which notes every version of a meeting it hears of.

#include "../vantrope/CallFixtures.h"

#include "vantrope/ConferenceInfo.h"
#include "vantrope/CoreListener.h"

#include <QMutex>
#include <memory>
#include <vector>

// Called where the peer's core runs; read from the tests' thread.
class MeetingEvents : public vantrope::CoreListener {
public:
	void onConferenceInfoReceived(const std::shared_ptr<vantrope::Core> &,
	                              const std::shared_ptr<const vantrope::ConferenceInfo> &info) override {
		QMutexLocker locker(&mMutex);
		mReceived.push_back(info->clone());
	}
	// Each version received, in order.
	std::vector<std::shared_ptr<const vantrope::ConferenceInfo>> received() {
		QMutexLocker locker(&mMutex);
		return mReceived;
	}

private:
	QMutex mMutex;
	std::vector<std::shared_ptr<const vantrope::ConferenceInfo>> mReceived;
};

struct Invitee {
	callfixtures::Peer peer;
	std::shared_ptr<MeetingEvents> meetings = std::make_shared<MeetingEvents>();
	// `extra`: sections added to its configuration.
	bool start(const QString &base, const QString &name, const QString &extra = {}) {
		if (!peer.start(base, name, extra) || !peer.setDisplayName(name.toStdString())) return false;
		peer.core()->addListener(meetings);
		return true;
	}
};
