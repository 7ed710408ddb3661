/*
 * Registers itself with QDesktopServices for a list of schemes and records the addresses handed to
 * open(), which is called by name and must stay a slot; the destructor unregisters the handlers.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

namespace {
const char *const Schemes[] = {"http", "https", "tel", "mailto"};
}

UrlCatcher::UrlCatcher(QObject *parent) : QObject(parent) {
	for (const char *scheme : Schemes)
		QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() {
	for (const char *scheme : Schemes)
		QDesktopServices::unsetUrlHandler(scheme);
	QDesktopServices::unsetUrlHandler("file");
}

void UrlCatcher::catchFiles() {
	QDesktopServices::setUrlHandler("file", this, "open");
}

void UrlCatcher::clear() {
	mUrls.clear();
	emit urlsChanged();
}

void UrlCatcher::open(const QUrl &url) {
	mUrls << url.toString();
	emit urlsChanged();
}
