#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

// Tells when the day changes, for the views that show "today" and "yesterday". GUI thread;
// its owner (the application) makes one per process.
class DateWatcher : public QObject {
	Q_OBJECT
public:
	explicit DateWatcher(QObject *parent = nullptr);
	~DateWatcher() override;

	// The one of this process; null before its owner makes it and after it goes.
	static DateWatcher *getInstance();
	void stop();

signals:
	void currentDateChanged();

private:
	void onTimeout();

	QTimer mTimer;
	QDate mCurrentDate;
};
