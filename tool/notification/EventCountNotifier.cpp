/*
 * Draws the event count onto the tray icon and announces it on the session bus. A snapshot first
 * stores its settings, then passes its count on; that call tells the docks, paints the badge and
 * starts the blinking, which a timer keeps going by swapping badge and logo. The pictures and the
 * blink state belong to the GUI thread.
 */
#include "tool/notification/EventCountNotifier.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/StyleLookup.h"
#include "core/WindowHost.h"

#include <QDBusMessage>
#include <QPainter>
#include <QSvgRenderer>
#include <QSystemTrayIcon>

DEFINE_ABSTRACT_OBJECT(EventCountNotifier)

namespace {
constexpr int kIconSize = 256;
constexpr int kMaxCount = 99;
} // namespace

EventCountNotifier::EventCountNotifier(QObject *parent) : EventCountNotifier(QDBusConnection::sessionBus(), parent) {}

EventCountNotifier::EventCountNotifier(const QDBusConnection &bus, QObject *parent) :
    AbstractEventCountNotifier(parent), mBus(bus), mBlinkTimer(this) {
	// The logo is rendered once; each badge is later painted on a copy of it.
	QSvgRenderer renderer(QStringLiteral(":/data/image/logo.svg"));
	if (!renderer.isValid()) qFatal("Invalid SVG Image.");
	QPixmap logo(kIconSize, kIconSize);
	logo.fill(Qt::transparent);
	QPainter painter(&logo);
	renderer.render(&painter);
	painter.end();
	mLogo = logo;
	mBlinkTimer.setInterval(1000);
	connect(&mBlinkTimer, &QTimer::timeout, this, &EventCountNotifier::update);
}

void EventCountNotifier::apply(const Snapshot &snapshot) {
	// Both settings must be stored before the call below, which reads them.
	mHideCounter = snapshot.hideCounter;
	mBlink = snapshot.blink;
	notifyEventCount(snapshot.count);
}

void EventCountNotifier::notifyEventCount(int count) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// The cap holds for the tray and the docks alike: 150 is shown as 99.
	count = std::min(count, kMaxCount);
	mShownCount = count;
	const bool hidden = count <= 0 || mHideCounter;
	// Comes before the tray lookup, so docks get the count even where there is no tray icon.
	tellDocks(count, !hidden);
	auto windows = WindowHost::getInstance();
	auto *icon = windows ? windows->getSystemTrayIcon() : nullptr;
	if (!icon) return;
	mBlinkTimer.stop();
	if (hidden) {
		icon->setIcon(QIcon(mLogo));
		return;
	}
	mBadge = mLogo;
	QPainter painter(&mBadge);
	painter.setBrush(StyleLookup::getDefaultStyleColor("main1_100"));
	painter.drawEllipse(QPointF(mBadge.width() / 2, mBadge.height() / 2), 100.0, 100.0);
	QFont font = painter.font();
	font.setPixelSize(144);
	painter.setFont(font);
	painter.setPen(StyleLookup::getDefaultStyleColor("main1_500_main"));
	painter.drawText(QRect(0, 0, mBadge.width(), mBadge.height()), Qt::AlignCenter, QString::number(count));
	painter.end();
	if (mBlink) mBlinkTimer.start();
	// Makes the call below show the badge at once. With blinking on, the next tick a second later
	// shows the logo; with it off, the badge stays.
	mShowBadgeNext = true;
	update();
}

void EventCountNotifier::update() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	auto windows = WindowHost::getInstance();
	if (auto *icon = windows ? windows->getSystemTrayIcon() : nullptr)
		icon->setIcon(QIcon(mShowBadgeNext ? mBadge : mLogo));
	mShowBadgeNext = !mShowBadgeNext;
}

void EventCountNotifier::tellDocks(int count, bool visible) {
	if (!mBus.isConnected()) return;
	auto signal =
	    QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/orviadesk"),
	                               QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
	// The count goes out as a 64-bit integer, the type the launcher-entry signal carries.
	signal << QStringLiteral("application://" APPLICATION_NAME ".desktop")
	       << QVariantMap{{"count", qint64(count)}, {"count-visible", visible}};
	mBus.send(signal);
}
