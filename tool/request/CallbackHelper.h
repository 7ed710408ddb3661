#pragma once

#include <QObject>
#include <QVariant>

// Handed by the back end to a QML function that answers later through cb();
// the JavaScript engine owns it from the start and collects it once unused.
class CallbackHelper : public QObject {
	Q_OBJECT
public:
	explicit CallbackHelper(QObject *parent = nullptr);

signals:
	void cb(QVariant arg);
};
