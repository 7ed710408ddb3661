#include "app/single/SingleApplication.h"

SingleApplication::SingleApplication(int &argc, char *argv[], bool, int, int, const QString &) :
    QApplication(argc, argv) {}

bool SingleApplication::isPrimaryInstance() const {
	return true;
}

bool SingleApplication::isSecondaryInstance() const {
	return false;
}

quint32 SingleApplication::instanceId() const {
	return 0;
}

bool SingleApplication::sendMessageToPrimary(const QByteArray &, int, SendMode) {
	return false;
}
