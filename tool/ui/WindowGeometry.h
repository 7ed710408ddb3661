#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>

// Keeps a top-level window's size, position and screen across starts, in the
// per-user settings store under "windows/<key>". A stored place that no screen
// shows any more (a removed monitor) is moved back onto a visible screen.
class WindowGeometry : public QObject, public QQmlParserStatus {
	Q_OBJECT
	Q_INTERFACES(QQmlParserStatus)
	Q_PROPERTY(QQuickWindow *window READ getWindow WRITE setWindow NOTIFY windowChanged)
	Q_PROPERTY(QString key READ getKey WRITE setKey NOTIFY keyChanged)
	Q_PROPERTY(bool restored READ isRestored NOTIFY restoredChanged)

public:
	struct Screen {
		QString name;
		QRect available;
	};
	// Smallest part of a window that must lie on a screen for the window to count as visible there.
	static constexpr int kMinVisible = 64;

	explicit WindowGeometry(QObject *parent = nullptr);
	~WindowGeometry() override;

	// Where a window stored at `saved` on `savedScreen` goes among `screens` (the first is the primary):
	// unchanged while enough of it shows on one of them, else onto the stored screen when it still
	// exists, else onto the primary, shrunk to fit and never below `minimum`. Empty without screens.
	static QRect place(const QRect &saved, const QString &savedScreen, const QList<Screen> &screens,
	                   const QSize &minimum);

	QQuickWindow *getWindow() const { return mWindow; }
	void setWindow(QQuickWindow *window);
	QString getKey() const { return mKey; }
	void setKey(const QString &key);
	bool isRestored() const { return mRestored; }

	// Writes the window's current place now (also done shortly after each move or resize).
	Q_INVOKABLE void save();

	void classBegin() override {}
	void componentComplete() override;

signals:
	void windowChanged();
	void keyChanged();
	void restoredChanged();

private:
	void restore();
	void scheduleSave();
	QString group() const;

	QPointer<QQuickWindow> mWindow;
	QString mKey;
	bool mComplete = false;
	bool mRestored = false;
	bool mApplying = false;
	QTimer mSaveTimer;
};
