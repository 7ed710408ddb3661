#pragma once

#include <QString>
#include <memory>

namespace vantrope {
class Core;
}
class CallModel;
class ParticipantDeviceModel;
class SoundPlayerModel;

// The SIP-thread half of a video item: what the item asks of the library there, each with the
// values the item read in its own thread, and the one record, shared by every item's bridge, of the
// bridges that show each call's or device's video with their renderers. An item's bridge is its
// name in that record: nothing of the item itself is read, or kept, on this side. SIP thread only.
class CameraGuiBridge {
public:
	CameraGuiBridge() = default;
	CameraGuiBridge(const CameraGuiBridge &) = delete;
	CameraGuiBridge &operator=(const CameraGuiBridge &) = delete;

	// The library's renderers, made for the item named `name`; a call's or a device's new renderer is
	// attached at once, so it holds the source's latest picture before Qt Quick first draws it, a frame
	// or more sooner than once the item hands it over. Null when the source has no SIP object.
	static void *createPreview(const std::shared_ptr<vantrope::Core> &core, const QString &name);
	void *createCallVideo(const std::shared_ptr<CallModel> &model, const QString &name);
	void *createDeviceVideo(const std::shared_ptr<ParticipantDeviceModel> &model, const QString &name);
	static void *createPlayerVideo(const std::shared_ptr<SoundPlayerModel> &model, const QString &name);

	// The source draws into `windowId`, or, for null or a renderer already deleted, into the renderer
	// of the bridge that attached before this one, when this one showed it.
	void attachCallVideo(const std::shared_ptr<CallModel> &model, const QString &name, void *windowId);
	void attachDeviceVideo(const std::shared_ptr<ParticipantDeviceModel> &model, const QString &name, void *windowId);
	static void attachPlayerVideo(const std::shared_ptr<SoundPlayerModel> &model, const QString &name, void *windowId);
	// The preview draws into `windowId`, which the item named `name` holds; null takes it off.
	static void showPreview(const std::shared_ptr<vantrope::Core> &core, const QString &name, void *windowId);
	static void enablePreview(const std::shared_ptr<vantrope::Core> &core, bool enable);

private:
	template <class Source>
	void attachToSource(const std::shared_ptr<Source> &source, const QString &name, const char *line, void *windowId);
	template <class Model>
	void *createVideo(const std::shared_ptr<Model> &model, const QString &name, const char *line,
	                  const char *attachLine);
	template <class Model>
	void attachVideo(const std::shared_ptr<Model> &model, const QString &name, const char *line, void *windowId);
};
