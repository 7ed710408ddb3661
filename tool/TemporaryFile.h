#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class Content;
}

// A path a viewer can read for a stored chat file: a plain copy of an encrypted file, deleted again
// when no longer needed, or the file's own path. SIP thread.
class TemporaryFile : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString filePath READ getFilePath NOTIFY filePathChanged)
	Q_PROPERTY(bool isReadable READ getIsReadable NOTIFY isReadableChanged)
public:
	explicit TemporaryFile(QObject *parent = nullptr);
	~TemporaryFile() override;

	Q_INVOKABLE void createFile(const QString &filePath, bool exportPlainFile = true);
	void createFileFromContent(const std::shared_ptr<vantrope::Content> &content, bool exportPlainFile);

	QString getFilePath() const { return mFilePath; }
	bool getIsReadable() const { return mIsReadable; }

signals:
	void filePathChanged();
	void isReadableChanged();

private:
	void setFilePath(const QString &path, bool deleteOnChange);
	void setIsReadable(bool readable);
	void deleteFile();

	QString mFilePath;
	bool mDeleteOnChange = false;
	bool mIsReadable = false;
	DECLARE_ABSTRACT_OBJECT
};
