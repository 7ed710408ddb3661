#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/listener/Listener.h"
#include "vantrope/Player.h"

#include <QObject>
#include <QString>
#include <memory>

// The SIP-thread half of the sound player: one library player, the file it
// has open, and a signal for what each request achieved.
class SoundPlayerModel : public Listener<vantrope::Player, vantrope::PlayerListener>,
                         public vantrope::PlayerListener,
                         public AbstractObject {
	Q_OBJECT
public:
	explicit SoundPlayerModel(std::shared_ptr<vantrope::Player> player);
	~SoundPlayerModel() override;

	// Whether `source` is open afterwards.
	bool open(const QString &source);
	// Whether the player started.
	bool play(const QString &source, bool restart);
	void pause();
	void seek(const QString &source, int offset);
	void stop(bool force);
	int getPosition() const;
	void *createWindowId() const;
	void setWindowId(void *windowId) const;
	QString getSource() const { return mSource; }

	void onEofReached(const std::shared_ptr<vantrope::Player> &player) override;

signals:
	void sourceChanged(QString source);
	void paused();
	void open();
	void playing();
	void stopped(bool force);
	void positionChanged(int position);
	void durationChanged(int duration);
	void videoAvailabilityChanged(bool hasVideo);
	void errorChanged(QString error);
	void playbackStateChanged(VantropeEnums::PlaybackState playbackState);
	void eofReached(std::shared_ptr<vantrope::Player> player);

private:
	// Opens for play and seek, telling the user when it cannot.
	bool openOrReport(const QString &source, const char *operation);

	QString mSource;

	DECLARE_ABSTRACT_OBJECT
};
