#pragma once

// Whether the core reaches the network, asked of the SIP thread from the GUI thread, for a caller
// that needs the answer at once.
class CoreReachability {
public:
	// Asks the SIP thread; false when the core is not On or did not answer in time.
	static bool isNetworkReachable();
};
