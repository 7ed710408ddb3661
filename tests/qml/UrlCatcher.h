#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's handlers for web, telephone and mail
// addresses while the views are under test, and keeps what they were asked to
// open (singleton UrlCatcher of the module OrviaTest). Nothing leaves the process.
class UrlCatcher : public QObject {
	Q_OBJECT
	Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)
public:
	explicit UrlCatcher(QObject *parent = nullptr);
	~UrlCatcher() override;

	QStringList urls() const { return mUrls; }
	Q_INVOKABLE void clear();
	// Folders and files too, from now on: what the desktop's file manager would be asked to open.
	Q_INVOKABLE void catchFiles();

public slots:
	void open(const QUrl &url);

signals:
	void urlsChanged();

private:
	QStringList mUrls;
};
