#pragma once

#include <QObject>
#include <QString>

// A question put to the user by a window's confirmation popup; the answer
// comes back through `result` (1 accepted, 0 declined).
class RequestDialog : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString message READ getMessage CONSTANT)
	Q_PROPERTY(QString details READ getDetails CONSTANT)
public:
	RequestDialog(const QString &message, const QString &details, QObject *parent = nullptr);

	QString getMessage() const { return mMessage; }
	QString getDetails() const { return mDetails; }

signals:
	void result(int data);

private:
	QString mMessage;
	QString mDetails;
};
