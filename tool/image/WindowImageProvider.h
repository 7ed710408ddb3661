#pragma once

#include <QQuickImageProvider>

// A picture of a top-level window named by its handle in decimal, scaled into the
// requested size; the gray placeholder for a null size or a handle that is not a
// positive number. Called on the engine's loading thread.
class WindowImageProvider : public QQuickImageProvider {
public:
	WindowImageProvider();

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	// What a provider answers when it cannot serve a request: 10 x 10 gray.
	static QImage placeholder(QSize *size);

protected:
	virtual QImage windowImage(quint64 windowId) const = 0;
	virtual Qt::TransformationMode scaling() const = 0;
};
