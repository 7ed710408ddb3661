#pragma once

#include <QQuickFramebufferObject>

// What a video item shows while the SIP library has no renderer for it: an
// empty framebuffer.
class CameraDummy : public QQuickFramebufferObject::Renderer {
public:
	void render() override {}
	QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
	void synchronize(QQuickFramebufferObject *) override {}
};
