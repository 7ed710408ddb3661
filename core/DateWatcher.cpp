#include "core/DateWatcher.h"

namespace {
DateWatcher *gInstance = nullptr;
} // namespace

DateWatcher::DateWatcher(QObject *parent) : QObject(parent), mCurrentDate(QDate::currentDate()) {
	gInstance = this;
	mTimer.setInterval(60000);
	mTimer.setSingleShot(false);
	connect(&mTimer, &QTimer::timeout, this, &DateWatcher::onTimeout);
	mTimer.start();
}

DateWatcher::~DateWatcher() {
	if (gInstance == this) gInstance = nullptr;
}

DateWatcher *DateWatcher::getInstance() {
	return gInstance;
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
