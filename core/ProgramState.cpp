/*
 * Keeps a few program-wide values behind one registered instance and signals when they are set.
 */
#include "core/ProgramState.h"

namespace {
ProgramState *gInstance = nullptr;
} // namespace

ProgramState::ProgramState(QObject *parent) : QObject(parent) {
	gInstance = this;
}

ProgramState::~ProgramState() {
	// The pointer follows the last instance made, so an older one leaves it alone.
	if (gInstance == this) gInstance = nullptr;
}

ProgramState *ProgramState::getInstance() {
	return gInstance;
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

// Unlike the other setters, this one signals even when given the same locale again.
void ProgramState::setLocale(const QLocale &locale) {
	mLocale = locale;
	emit localeChanged();
}
