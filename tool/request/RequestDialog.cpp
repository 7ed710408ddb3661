/*
 * Holds the two texts of a question. Setting an equal text emits nothing, so bindings are not
 * evaluated again without a change.
 */
#include "tool/request/RequestDialog.h"

RequestDialog::RequestDialog(const QString &message, const QString &details, QObject *parent) :
    QObject(parent), mMessage(message), mDetails(details) {}

void RequestDialog::setMessage(const QString &message) {
	if (message == mMessage) return;
	mMessage = message;
	emit messageChanged();
}

void RequestDialog::setDetails(const QString &details) {
	if (details == mDetails) return;
	mDetails = details;
	emit detailsChanged();
}
