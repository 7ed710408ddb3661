/*
 * Gives QML one object for playing a sound: the source and the notifications sit on the handle
 * itself, the rest is reached through `core`.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/sound-player/SoundPlayerCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML makes on a sound player: each handle has its own player.
class SoundPlayerGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(SoundPlayerCore *core READ getCore CONSTANT)
	Q_PROPERTY(QString source READ getSource WRITE setSource NOTIFY sourceChanged)
public:
	explicit SoundPlayerGui(QObject *parent = nullptr);
	~SoundPlayerGui() override;

	SoundPlayerCore *getCore() const { return mCore.get(); }
	QString getSource() const;
	void setSource(const QString &source);

signals:
	void sourceChanged();
	void stopped();
	void positionChanged();
	void errorChanged(QString error);
	void eofReached();

private:
	// getCore() hands QML a bare pointer, which is valid only while this or another shared pointer
	// holds the core.
	QSharedPointer<SoundPlayerCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
