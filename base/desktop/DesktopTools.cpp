#include "base/desktop/DesktopTools.h"

#include "base/LogCategories.h"
#include "base/desktop/WindowIcon.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace {
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// How long an answer of the screen saver is awaited; nothing waits for it meanwhile.
constexpr int kInhibitTimeoutMs = 5000;
constexpr int kMaxTitleLength = 1023;

void releaseInhibition(QDBusConnection bus, uint cookie) {
	auto request =
	    QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService, "UnInhibit");
	request << cookie;
	bus.asyncCall(request);
}

template <class T> using Reply = std::unique_ptr<T, decltype(&free)>;
template <class T> Reply<T> reply(T *value) {
	return Reply<T>(value, &free);
}

// One display connection, closed with the object.
struct XConnection {
	xcb_connection_t *connection = nullptr;
	xcb_window_t root = 0;
	XConnection() {
		if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
		int screenNumber = 0;
		connection = xcb_connect(nullptr, &screenNumber);
		if (xcb_connection_has_error(connection)) return;
		auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
		for (int i = 0; i < screenNumber && it.rem; ++i)
			xcb_screen_next(&it);
		if (it.rem) root = it.data->root;
	}
	~XConnection() {
		if (connection) xcb_disconnect(connection);
	}
	bool ok() const { return connection && !xcb_connection_has_error(connection) && root; }
	xcb_atom_t atom(const char *name) const {
		auto answer =
		    reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, strlen(name), name), nullptr));
		return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
	}
	// The whole of a property, or nothing.
	Reply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
		if (name == XCB_ATOM_NONE) return reply<xcb_get_property_reply_t>(nullptr);
		return reply(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1 << 24),
		                                    nullptr));
	}
	QString title(xcb_window_t window) const {
		auto value = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
		if (!value || xcb_get_property_value_length(value.get()) == 0)
			value = property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
		if (!value) return {};
		return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(value.get())),
		                         xcb_get_property_value_length(value.get()))
		    .left(kMaxTitleLength);
	}
	bool viewable(xcb_window_t window) const {
		auto attributes =
		    reply(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
		return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
	}
};
} // namespace

DesktopTools::DesktopTools(QObject *parent) : DesktopTools(QDBusConnection::sessionBus(), parent) {}

DesktopTools::DesktopTools(const QDBusConnection &bus, QObject *parent) : QObject(parent), mBus(bus) {}

DesktopTools::~DesktopTools() {
	// Going while the screen saver is still answering: waiting would hold up the quit. Its cookie
	// is given back when it comes, while the program still runs; at quit, the screen saver drops
	// the inhibition of a program that leaves the bus.
	if (mInhibitPending) {
		const auto release = [bus = mBus](const QDBusPendingCall &call) {
			QDBusPendingReply<uint> answer = call;
			if (!answer.isError()) releaseInhibition(bus, answer.value());
		};
		auto *watcher = new QDBusPendingCallWatcher(mInhibitCall, QCoreApplication::instance());
		// An answer already in was announced to this object's own watcher only, which goes with it.
		if (watcher->isFinished()) {
			release(*watcher);
			delete watcher;
		} else {
			QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [release, watcher]() {
				watcher->deleteLater();
				release(*watcher);
			});
		}
	}
	setScreenSaverStatus(true);
	uninhibit();
}

void DesktopTools::setScreenSaverStatus(bool status) {
	if (status == mScreenSaverStatus) return;
	mScreenSaverStatus = status;
	if (status)
		uninhibit();
	else
		inhibit();
	emit screenSaverStatusChanged(status);
}

void DesktopTools::inhibit() {
	if (mCookie || mInhibitPending) return;
	auto request =
	    QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService, "Inhibit");
	request << QCoreApplication::applicationName() << QStringLiteral("A window is full screen");
	mInhibitPending = true;
	mInhibitCall = mBus.asyncCall(request, kInhibitTimeoutMs);
	auto *watcher = new QDBusPendingCallWatcher(mInhibitCall, this);
	connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher]() {
		watcher->deleteLater();
		mInhibitPending = false;
		QDBusPendingReply<uint> answer = *watcher;
		if (answer.isError()) {
			qCWarning(lcUi) << "The display cannot be kept on: the screen saver did not answer:"
			                << answer.error().message();
			return;
		}
		mCookie = answer.value();
		// Left full screen while the screen saver was answering.
		if (mScreenSaverStatus) uninhibit();
	});
}

void DesktopTools::uninhibit() {
	if (mCookie) releaseInhibition(mBus, std::exchange(mCookie, 0u));
}

QVariantList DesktopTools::enumerateWindows() {
	QVariantList windows;
	XConnection display;
	if (!display.ok()) return windows;
	QList<xcb_window_t> candidates;
	bool managed = false;
	if (auto list = display.property(display.root, display.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
		const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
		const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t));
		for (int i = 0; i < count; ++i)
			candidates << ids[i];
		managed = count > 0;
	}
	if (!managed) {
		// No window manager: the root's children are the top-level windows.
		auto tree =
		    reply(xcb_query_tree_reply(display.connection, xcb_query_tree(display.connection, display.root), nullptr));
		if (tree) {
			const auto *children = xcb_query_tree_children(tree.get());
			for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
				candidates << children[i];
		}
	}
	for (const auto window : std::as_const(candidates)) {
		// A managed window that is minimised is unmapped, and still one the user may share.
		if (!managed && !display.viewable(window)) continue;
		const QString title = display.title(window);
		if (title.isEmpty()) continue;
		windows << QVariantMap{{"name", title}, {"windowId", quint64(window)}};
	}
	return windows;
}

QImage DesktopTools::captureWindow(quint64 windowId) {
	XConnection display;
	if (!display.ok()) return {};
	const auto window = static_cast<xcb_window_t>(windowId);
	auto geometry =
	    reply(xcb_get_geometry_reply(display.connection, xcb_get_geometry(display.connection, window), nullptr));
	if (!geometry || geometry->width == 0 || geometry->height == 0) {
		qCCritical(lcUi) << "[DesktopTools] Cannot get window size";
		return {};
	}
	auto image = reply(xcb_get_image_reply(display.connection,
	                                       xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
	                                                     geometry->width, geometry->height, ~0u),
	                                       nullptr));
	const int bytes = image ? xcb_get_image_data_length(image.get()) : 0;
	// 24 and 32 bit visuals keep a pixel in 32 bits, the only layout handled here.
	if (!image || (image->depth != 24 && image->depth != 32) || bytes < geometry->width * geometry->height * 4) {
		qCCritical(lcUi) << "[DesktopTools] Capture failed.";
		return {};
	}
	return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height, QImage::Format_RGB32).copy();
}

QImage DesktopTools::getWindowIcon(quint64 windowId) {
	XConnection display;
	if (!display.ok()) return {};
	auto icon = display.property(static_cast<xcb_window_t>(windowId), display.atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
	if (!icon || icon->format != 32) return {};
	const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(icon.get()));
	return WindowIcon::largest({values, size_t(xcb_get_property_value_length(icon.get())) / sizeof(uint32_t)});
}
