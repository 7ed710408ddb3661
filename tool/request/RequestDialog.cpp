#include "tool/request/RequestDialog.h"

RequestDialog::RequestDialog(const QString &message, const QString &details, QObject *parent) :
    QObject(parent), mMessage(message), mDetails(details) {}
