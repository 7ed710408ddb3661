#pragma once

#include <list>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/zrtp/ZrtpAlgorithms.h"

namespace vantrope::media {

// How the media of a call is protected, as the network side reports it and the call shows it.
struct EncryptionState {
	MediaEncryption encryption = MediaEncryption::None; // in force; None until the keys are
	// ZRTP only: the short authentication string, the half this side reads aloud,
	// the choices for the half the peer reads, and what the secrets cache says.
	std::string sas;
	std::string localToken;
	std::list<std::string> remoteTokens;
	bool verified = false;
	bool cacheMismatch = false;
	// The peer's ZID, by which the secrets cache knows it; zeros without ZRTP.
	zrtp::Zid peerZid{};
	zrtp::ZrtpAlgorithmNames algorithms;
};

} // namespace vantrope::media
