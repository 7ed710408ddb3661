#pragma once

#include <QJsonObject>
#include <QString>

// The claims of a JSON Web Token, read without checking its signature.
class JwtPayload {
public:
	// Empty when the token holds none.
	static QJsonObject decode(const QString &token);
};
