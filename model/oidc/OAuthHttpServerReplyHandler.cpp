/*
 * Fixes the listening address to the loopback interface and leaves the rest, the redirect address
 * included, to Qt's own handler.
 */
#include "model/oidc/OAuthHttpServerReplyHandler.h"

#include <QHostAddress>

OAuthHttpServerReplyHandler::OAuthHttpServerReplyHandler(quint16 port, QObject *parent) :
    QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, port, parent) {}

OAuthHttpServerReplyHandler::~OAuthHttpServerReplyHandler() = default;

QString OAuthHttpServerReplyHandler::callback() const {
	return QOAuthHttpServerReplyHandler::callback();
}
