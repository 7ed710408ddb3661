#pragma once

#include "base/abstract/AbstractObject.h"
#include "vantrope/ChatMessage.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vantrope {
class Content;
}
class ChatMessageModel;

// One content of a chat message in the SIP thread: where its file lies, its download into the
// download folder under a name that overwrites nothing, opening and saving the file.
class ChatMessageContentModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	ChatMessageContentModel(std::shared_ptr<vantrope::Content> content,
	                        std::shared_ptr<ChatMessageModel> chatMessageModel);
	~ChatMessageContentModel() override;

	const std::shared_ptr<vantrope::Content> &getContent() const { return mContent; }
	std::shared_ptr<ChatMessageModel> getChatMessage() const { return mChatMessageModel; }

	void updateFileInfo();
	// `name` is the file name the content shows; `error` receives a translated reason on failure.
	bool downloadFile(const QString &name, QString *error = nullptr);
	void cancelDownloadFile();
	void openFile(const QString &name, bool wasDownloaded, bool showDirectory = false);
	bool saveAs(const QString &path);
	void removeDownloadedFile(const QString &path);

	// Where a received file named `name` goes in the download folder; empty when there is no such place.
	static QString downloadTarget(const QString &name, bool *ok = nullptr);

signals:
	void thumbnailChanged(QString thumbnail);
	void fileOffsetChanged();
	void wasDownloadedChanged(std::shared_ptr<vantrope::Content> content, bool downloaded);
	void fileSavedChanged(bool success);
	void filePathChanged(std::shared_ptr<vantrope::Content> content, QString filePath);
	void messageStateChanged(vantrope::ChatMessage::State state);

private:
	std::shared_ptr<vantrope::Content> mContent;
	std::shared_ptr<ChatMessageModel> mChatMessageModel;

	DECLARE_ABSTRACT_OBJECT
};
