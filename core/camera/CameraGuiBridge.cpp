// The video items' work in the SIP thread: the renderers the library makes, and which item's
// renderer a call, a device, a player or the preview draws into.
#include "core/camera/CameraGuiBridge.h"

#include "base/LogCategories.h"
#include "model/call/CallModel.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/sound-player/SoundPlayerModel.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/VideoWindow.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {
QString sipLine(const QString &qmlName, const char *text) {
	return QStringLiteral("[Camera] (") + qmlName + QString::fromLatin1(text);
}

// The bridges of the items that show a call's or a device's video, each with its renderer, the latest
// last: the library draws a source into one renderer, and a list's reset makes new tiles before the
// old ones go, in no set order. A bridge is a key here, never used.
struct Viewer {
	const CameraGuiBridge *item;
	void *renderer;
	// Whether `renderer` still lives, and is the same one: a new renderer may take a gone one's address.
	vantrope::VideoWindow window;
	bool lives() const { return window.isNamedBy(renderer); }
};
using Viewers = std::map<std::weak_ptr<void>, std::vector<Viewer>, std::owner_less<std::weak_ptr<void>>>;
Viewers &videoViewers() {
	static Viewers viewers;
	return viewers;
}
} // namespace

// The source draws into the renderer of the item that attached last; an item that detaches while it
// shows the source hands it back to the one before, and one that does not leaves it as it is. A
// renderer Qt Quick deleted before its item's hand-over came (its item left the scene) counts as a
// detach: the source stays with, or goes back to, a renderer that still draws.
template <class Source>
void CameraGuiBridge::attachToSource(const std::shared_ptr<Source> &source, const QString &name, const char *line,
                                     void *windowId) {
	auto &viewers = videoViewers();
	std::erase_if(viewers, [](const auto &entry) { return entry.first.expired(); });
	auto &shown = viewers[source];
	const auto mine =
	    std::find_if(shown.begin(), shown.end(), [this](const Viewer &viewer) { return viewer.item == this; });
	void *had = nullptr;
	if (mine != shown.end()) {
		had = mine->renderer;
		shown.erase(mine);
	}
	const vantrope::VideoWindow window(windowId);
	const bool live = window.isLive();
	if (live)
		shown.push_back({this, windowId, window});
	else if (!had || source->getNativeVideoWindowId() != had)
		return;
	std::erase_if(shown, [](const Viewer &viewer) { return !viewer.lives(); });
	void *next = live ? windowId : shown.empty() ? nullptr : shown.back().renderer;
	if (shown.empty()) viewers.erase(source);
	qCInfo(lcMedia).noquote() << sipLine(name, line);
	source->setNativeVideoWindowId(next);
}

// A call and a participant device give and take their video window ids alike; a model without its
// SIP object does nothing and writes no line.
template <class Model>
void *CameraGuiBridge::createVideo(const std::shared_ptr<Model> &model, const QString &name, const char *line,
                                   const char *attachLine) {
	const auto source = model->getMonitor();
	if (!source) return nullptr;
	qCInfo(lcMedia).noquote() << sipLine(name, line);
	void *renderer = source->createNativeVideoWindowId();
	if (renderer) attachToSource(source, name, attachLine, renderer);
	return renderer;
}

template <class Model>
void CameraGuiBridge::attachVideo(const std::shared_ptr<Model> &model, const QString &name, const char *line,
                                  void *windowId) {
	if (const auto source = model->getMonitor()) attachToSource(source, name, line, windowId);
}

void *CameraGuiBridge::createPreview(const std::shared_ptr<vantrope::Core> &core, const QString &name) {
	if (!core) return nullptr;
	qCInfo(lcMedia).noquote() << sipLine(name, ") Camera create from Preview");
	return core->createNativePreviewWindowId(nullptr);
}

void *CameraGuiBridge::createCallVideo(const std::shared_ptr<CallModel> &model, const QString &name) {
	return createVideo(model, name, ") Camera create from CallModel", ") Camera to CallModel");
}

void *CameraGuiBridge::createDeviceVideo(const std::shared_ptr<ParticipantDeviceModel> &model, const QString &name) {
	return createVideo(model, name, ") Camera create from ParticipantDeviceModel", ") Camera to ParticipantDevice");
}

void *CameraGuiBridge::createPlayerVideo(const std::shared_ptr<SoundPlayerModel> &model, const QString &name) {
	qCInfo(lcMedia).noquote() << sipLine(name, ") Camera create from SoundPlayerModel");
	return model->createWindowId();
}

void CameraGuiBridge::attachCallVideo(const std::shared_ptr<CallModel> &model, const QString &name, void *windowId) {
	attachVideo(model, name, ") Camera to CallModel", windowId);
}

void CameraGuiBridge::attachDeviceVideo(const std::shared_ptr<ParticipantDeviceModel> &model, const QString &name,
                                        void *windowId) {
	attachVideo(model, name, ") Camera to ParticipantDevice", windowId);
}

void CameraGuiBridge::attachPlayerVideo(const std::shared_ptr<SoundPlayerModel> &model, const QString &name,
                                        void *windowId) {
	qCInfo(lcMedia).noquote() << sipLine(name, ") Camera to SoundPlayer");
	model->setWindowId(windowId);
}

void CameraGuiBridge::showPreview(const std::shared_ptr<vantrope::Core> &core, const QString &name, void *windowId) {
	if (!core) return;
	qCInfo(lcMedia).noquote() << sipLine(name, windowId ? ") Camera to CorePreview" : ") Camera off CorePreview");
	core->setNativePreviewWindowId(windowId);
}

void CameraGuiBridge::enablePreview(const std::shared_ptr<vantrope::Core> &core, bool enable) {
	if (core) core->enableVideoPreview(enable);
}
