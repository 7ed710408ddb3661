/*
 * Sets up the window image base with the icon grabber and smooth scaling.
 */
#include "tool/image/WindowIconProvider.h"

#include "base/desktop/DesktopTools.h"

const QString WindowIconProvider::ProviderId = "window_icon";

WindowIconProvider::WindowIconProvider() :
    WindowImageProvider(&DesktopTools::getWindowIcon, Qt::SmoothTransformation) {}
