#pragma once

#include <QObject>
#include <QVariant>

// Handed to a QML function so that it can answer later through `cb`. The
// JavaScript engine owns it from construction on and collects it once the QML
// side lets go of it.
class CallbackHelper : public QObject {
	Q_OBJECT
public:
	explicit CallbackHelper(QObject *parent = nullptr);

signals:
	void cb(QVariant arg);
};
