/*
 * Holds shared program state and signals its changes, reachable through a global pointer that the
 * constructor sets.
 */
#include "base/ProgramState.h"

namespace {
ProgramState *gProgramState = nullptr;
} // namespace

ProgramState::ProgramState(QObject *parent) : QObject(parent) {
	gProgramState = this;
}

ProgramState::~ProgramState() {
	// A newer instance may have registered since; it must stay reachable.
	if (gProgramState == this) gProgramState = nullptr;
}

ProgramState *ProgramState::getInstance() {
	return gProgramState;
}

void ProgramState::setCoreStarted(bool started) {
	if (mCoreStarted == started) return;
	mCoreStarted = started;
	emit coreStartedChanged(started);
}

void ProgramState::setSessionLocked(bool locked) {
	if (mSessionLocked == locked) return;
	mSessionLocked = locked;
	emit sessionLockedChanged();
}

void ProgramState::setCurrentChat(ChatGui *chat) {
	if (mCurrentChat == chat) return;
	mCurrentChat = chat;
	emit currentChatChanged();
}

// Unlike the other setters here, signals even when the value is unchanged.
void ProgramState::setLocale(const QLocale &locale) {
	mLocale = locale;
	emit localeChanged();
}
