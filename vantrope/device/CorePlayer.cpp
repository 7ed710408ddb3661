#include "vantrope/AudioDevice.h"
#include "vantrope/Core.h"
#include "vantrope/Player.h"

namespace vantrope {

std::shared_ptr<Player> Core::createLocalPlayer(const std::string &soundCard, const std::string &, void *) {
	// Named as the settings show a device: "driver: device".
	std::string card = "null";
	for (const auto &device : getExtendedAudioDevices())
		if (device->getDriverName() + ": " + device->getDeviceName() == soundCard) card = soundCard;
	return std::make_shared<Player>(getEventQueue(), card);
}

} // namespace vantrope
