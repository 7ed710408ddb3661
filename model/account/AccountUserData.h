#pragma once

// What the voicemail server last said about one account; kept apart from any
// model of the account so that a model made later starts from it.
struct AccountUserData {
	// New voicemail messages in the last summary.
	int voicemailCount = 0;
	// The last indication reported waiting messages.
	bool showMwi = false;
};
