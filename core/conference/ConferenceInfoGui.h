#pragma once

#include <QObject>

// Handle of a scheduled meeting for QML. The meeting record behind it comes with the
// meetings; until then the handle only travels between the views and the windows.
class ConferenceInfoGui : public QObject {
	Q_OBJECT
public:
	explicit ConferenceInfoGui(QObject *parent = nullptr) : QObject(parent) {}
};
