#pragma once

#include <QQuickImageProvider>

// A picture of a top-level window named by its handle in decimal, scaled into the
// requested size; the gray placeholder for a null size or a handle that is not a
// positive number. Called on the engine's loading thread, which the engine ends
// before it deletes its providers.
class WindowImageProvider : public QQuickImageProvider {
public:
	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	// What a provider answers when it cannot serve a request: 10 x 10 gray.
	static QImage placeholder(QSize *size);

protected:
	using Grab = QImage (*)(quint64 windowId);
	// A kind of picture is a function and a scaling, not a virtual call: the loading thread
	// reads nothing of the object that a derived class's destructor changes.
	WindowImageProvider(Grab grab, Qt::TransformationMode scaling);
	~WindowImageProvider() override;

private:
	const Grab mGrab;
	const Qt::TransformationMode mScaling;
};
