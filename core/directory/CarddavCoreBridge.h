#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QString>
#include <string>

class CarddavCore;
class CarddavModel;

// An address book's SIP-thread half: it hands its settings to the model there and tells the
// address book how the synchronisation that follows goes.
class CarddavCoreBridge : public Bridge<CarddavCore, CarddavModel>, public AbstractObject {
public:
	// What a save writes: copies, so that later edits do not reach a save already on its way.
	struct Settings {
		std::string displayName;
		std::string uri;
		std::string username;
		std::string password;
		std::string realm;
		bool storeNewFriendsInIt = false;
	};

	explicit CarddavCoreBridge(Road road);

	void save(CarddavModel &model, const Settings &settings);
	void remove(CarddavModel &model);
	void onSaved(bool success, const QString &message);
	void onSyncStarted();

	DECLARE_ABSTRACT_OBJECT
};
