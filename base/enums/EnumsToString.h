#pragma once

#include "base/enums/VantropeEnums.h"

#include <QObject>

// Texts of call direction and call status for QML (singleton EnumsToStringCpp).
class EnumsToString : public QObject {
	Q_OBJECT
public:
	explicit EnumsToString(QObject *parent = nullptr) : QObject(parent) {}

	Q_INVOKABLE QString dirToString(VantropeEnums::CallDir data) const { return VantropeEnums::callDirToString(data); }
	Q_INVOKABLE QString statusToString(VantropeEnums::CallStatus data) const {
		return VantropeEnums::callStatusToString(data);
	}
};
