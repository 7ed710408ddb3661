/*
 * Makes a framebuffer of the requested size over a 2D texture; Qt Quick owns the result and
 * deletes it.
 */
#include "core/camera/CameraDummy.h"

#include <QOpenGLFramebufferObject>

QOpenGLFramebufferObject *CameraDummy::createFramebufferObject(const QSize &size) {
	QOpenGLFramebufferObjectFormat format;
	format.setTextureTarget(GL_TEXTURE_2D);
	return new QOpenGLFramebufferObject(size, format);
}
