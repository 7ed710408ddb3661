#pragma once

#include <QObject>
#include <QString>

// A question put to the user by a window's confirmation popup; the answer
// comes back through `result` (1 accepted, 0 declined).
class RequestDialog : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString message READ getMessage WRITE setMessage NOTIFY messageChanged)
	Q_PROPERTY(QString details READ getDetails WRITE setDetails NOTIFY detailsChanged)
public:
	RequestDialog(const QString &message, const QString &details, QObject *parent = nullptr);

	QString getMessage() const { return mMessage; }
	void setMessage(const QString &message);
	QString getDetails() const { return mDetails; }
	void setDetails(const QString &details);

signals:
	void result(int data);
	void messageChanged();
	void detailsChanged();

private:
	QString mMessage;
	QString mDetails;
};
