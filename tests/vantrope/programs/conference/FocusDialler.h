#pragma once

#include <memory>
#include <string>

#include "ConferenceRoster.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/SipServices.h"

// Calls a participant in to a conference as its focus (RFC 4579 §5.5): the call's Contact is the
// conference's address marked "isfocus", so the one called takes part in it and follows its state,
// and the call has its seat in the roster from the start. Where the host's core is iterated.
class FocusDialler {
public:
	// `host`: where the conferences' addresses are ("127.0.0.1:port").
	FocusDialler(std::string host, ConferenceRoster &roster) : mHost(std::move(host)), mRoster(roster) {}

	std::shared_ptr<vantrope::Call> call(const std::shared_ptr<vantrope::Core> &core, const std::string &conference,
	                                     const std::string &uri, bool video) {
		const auto address = vantrope::Factory::get()->createAddress(uri);
		if (!address) return nullptr;
		// The Request-URI the call is placed to, as the library writes it.
		auto target = address->clone();
		target->setDisplayName("");
		// Asked before the call is placed: the network thread takes the two in that order.
		const auto speakFor = [&](const std::string &focus) {
			core->runInNetwork([target = target->asString(), focus](vantrope::internal::SipServices &services) {
				services.calls().callAsFocus(target, focus);
			});
		};
		speakFor("sip:" + conference + "@" + mHost);
		auto params = core->createCallParams(nullptr);
		params->enableVideo(video);
		const auto placed = core->inviteAddressWithParams(address, params);
		if (!placed) {
			speakFor("");
			return nullptr;
		}
		mRoster.seat(vantrope::internal::CallAccess::id(*placed), conference, address->asStringUriOnly());
		return placed;
	}

private:
	const std::string mHost;
	ConferenceRoster &mRoster;
};
