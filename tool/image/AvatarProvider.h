#pragma once

#include <QQuickImageProvider>

// "image://avatar/FILE": a stored picture of an account or contact, from the
// avatars folder, at its natural size. Called on the engine's loading thread.
class AvatarProvider : public QQuickImageProvider {
public:
	AvatarProvider();

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	static const QString ProviderId;

private:
	const QString mAvatarsPath;
};
