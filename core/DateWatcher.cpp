/*
 * Compares the system date with the last one seen about once a minute, so a change is signalled up
 * to roughly a minute after midnight.
 */
#include "core/DateWatcher.h"

namespace {
DateWatcher *gDateWatcher = nullptr;
} // namespace

DateWatcher::DateWatcher(QObject *parent) : QObject(parent), mCurrentDate(QDate::currentDate()) {
	gDateWatcher = this;
	mTimer.setInterval(60000);
	mTimer.setSingleShot(false);
	connect(&mTimer, &QTimer::timeout, this, &DateWatcher::onTimeout);
	mTimer.start();
}

DateWatcher::~DateWatcher() {
	// A newer instance may hold the pointer by now; it must survive this one's end.
	if (gDateWatcher == this) gDateWatcher = nullptr;
}

DateWatcher *DateWatcher::getInstance() {
	return gDateWatcher;
}

void DateWatcher::stop() {
	mTimer.stop();
}

void DateWatcher::onTimeout() {
	const QDate today = QDate::currentDate();
	if (today == mCurrentDate) return;
	mCurrentDate = today;
	emit currentDateChanged();
}
