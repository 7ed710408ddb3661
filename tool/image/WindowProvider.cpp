/*
 * Sets up the window image base with window capture and fast scaling.
 */
#include "tool/image/WindowProvider.h"

#include "base/desktop/DesktopTools.h"

const QString WindowProvider::ProviderId = "window";

WindowProvider::WindowProvider() : WindowImageProvider(&DesktopTools::captureWindow, Qt::FastTransformation) {}
