/*
 * Takes the middle part of a dotted token from base64url to JSON; a payload that does not parse
 * gives an empty object.
 */
#include "model/oidc/JwtPayload.h"

#include <QJsonDocument>
#include <QStringList>

QJsonObject JwtPayload::decode(const QString &token) {
	const QStringList parts = token.split('.');
	if (parts.size() < 2) return {};
	QByteArray payload = parts[1].toLatin1().replace('-', '+').replace('_', '/');
	while (payload.size() % 4)
		payload += '=';
	return QJsonDocument::fromJson(QByteArray::fromBase64(payload)).object();
}
