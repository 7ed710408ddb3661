/*
 * Builds one player core for each handle on the main thread and re-emits five of its signals, so
 * QML can listen on the handle alone; the source is read from and written to the core, and a write
 * is announced only when the core emits sourceChanged.
 */
#include "core/sound-player/SoundPlayerGui.h"

#include "base/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(SoundPlayerGui)

SoundPlayerGui::SoundPlayerGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mCore = SoundPlayerCore::create();
	connect(mCore.get(), &SoundPlayerCore::sourceChanged, this, &SoundPlayerGui::sourceChanged);
	connect(mCore.get(), &SoundPlayerCore::stopped, this, &SoundPlayerGui::stopped);
	connect(mCore.get(), &SoundPlayerCore::positionChanged, this, &SoundPlayerGui::positionChanged);
	connect(mCore.get(), &SoundPlayerCore::errorChanged, this, &SoundPlayerGui::errorChanged);
	connect(mCore.get(), &SoundPlayerCore::eofReached, this, &SoundPlayerGui::eofReached);
}

SoundPlayerGui::~SoundPlayerGui() {
	Thread::checkMainThread("~" + getClassName());
}

QString SoundPlayerGui::getSource() const {
	return mCore ? mCore->getSource() : QString();
}

void SoundPlayerGui::setSource(const QString &source) {
	if (mCore) mCore->setSource(source);
}
