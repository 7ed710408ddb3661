#pragma once

#include "vantrope/video/VideoOutput.h"

#include <QQuickFramebufferObject>
#include <memory>

namespace vantrope::internal {

// What the library gives as a native window id: a renderer that Qt Quick
// owns and that draws the latest picture of its output, whole and centred on
// black. The library keeps only weak references to the output, found by the
// id, so a renderer that Qt Quick has deleted is never drawn into.
class VideoRenderer : public QQuickFramebufferObject::Renderer {
public:
	VideoRenderer();
	~VideoRenderer() override;

	std::shared_ptr<VideoOutput> output() const { return mOutput; }
	// The output of a live renderer, or null for an unknown or deleted id.
	static std::shared_ptr<VideoOutput> outputOf(const void *windowId);

protected:
	void render() override;

private:
	std::shared_ptr<VideoOutput> mOutput;
};

} // namespace vantrope::internal
