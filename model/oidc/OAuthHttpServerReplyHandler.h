#pragma once

#include <QOAuthHttpServerReplyHandler>

// The local listener that receives the browser's redirect at the end of an
// OpenID Connect sign-in. It listens on the loopback interface only: the
// redirect address it gives the provider is 127.0.0.1 anyway.
class OAuthHttpServerReplyHandler : public QOAuthHttpServerReplyHandler {
public:
	// Port 0 lets the system choose a free port.
	OAuthHttpServerReplyHandler(quint16 port, QObject *parent);
	~OAuthHttpServerReplyHandler() override;

	QString callback() const override;
};
