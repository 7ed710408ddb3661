/*
 * Checks the composer's files one after the other, first by size and then by MIME type, and turns
 * each one that passes into a library content wrapped in a ChatMessageContentCore. Refusals are
 * only counted in the loop and told afterwards, grouped by reason, so many bad files do not open a
 * popup each. The attachments then go back to the list in a single call, together with the number
 * of files checked.
 */
#include "core/chat/ChatMessageContentListBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"

#include <QMimeDatabase>

// Its lines are the list's: they keep the list's name.
QString ChatMessageContentListBridge::getClassName() const {
	return QStringLiteral("ChatMessageContentList");
}

ChatMessageContentListBridge::ChatMessageContentListBridge(Road road) : Bridge(std::move(road)) {}

ChatMessageContentListBridge::~ChatMessageContentListBridge() = default;

void ChatMessageContentListBridge::addFiles(const QStringList &paths, const QList<QFileInfo> &infos,
                                            const QString &title) {
	Thread::checkSipThread(log("addFiles"));
	constexpr qint64 kMaxFileSize = ChatMessageContentList::kMaxFileSize;
	QList<QSharedPointer<ChatMessageContentCore>> result;
	int tooBig = 0, unsupported = 0;
	QString lastUnsupported;
	QMimeDatabase mimes;
	// The two lists run in parallel: infos must hold an entry for each path, at the same index.
	for (int i = 0; i < paths.size(); ++i) {
		const QFileInfo &info = infos.at(i);
		// The limit itself is allowed: 524288000 bytes pass, 524288001 are refused.
		if (info.size() > kMaxFileSize) {
			++tooBig;
			qCWarning(lcChat).noquote() << log(
			    QStringLiteral("Unable to send file. (Size limit=%1)").arg(kMaxFileSize));
			continue;
		}
		auto content = CoreModel::getInstance()->getCore()->createContent();
		const QStringList mime = mimes.mimeTypeForFile(info.filePath()).name().split('/');
		// A name like "image/png" splits into type and subtype; an empty name gives one part and
		// is refused.
		if (mime.size() != 2) {
			++unsupported;
			lastUnsupported = paths.at(i);
			qCWarning(lcChat).noquote() << log(
			    QStringLiteral("Unable to get supported mime type for: `%1`.").arg(paths.at(i)));
			continue;
		}
		content->setType(StringConversion::qStringToCppString(mime.at(0)));
		content->setSubtype(StringConversion::qStringToCppString(mime.at(1)));
		content->setSize(size_t(info.size()));
		content->setName(StringConversion::qStringToCppString(info.fileName()));
		content->setFilePath(StringConversion::qStringToCppString(paths.at(i)));
		result << ChatMessageContentCore::create(content, nullptr);
	}
	if (tooBig > 0)
		InformationPopup::show(
		    title, ChatMessageContentList::tr("popup_error_file_too_big_message", nullptr, tooBig).arg(kMaxFileSize),
		    false);
	if (unsupported == 1)
		InformationPopup::show(
		    title, ChatMessageContentList::tr("popup_error_unsupported_file_message").arg(lastUnsupported), false);
	else if (unsupported > 1)
		InformationPopup::show(
		    title, ChatMessageContentList::tr("popup_error_unsupported_files_message").arg(unsupported), false);
	// The count covers refused files too, because the list added them all to its pending number:
	// with 5 paths and 1 too big, 4 attachments arrive but 5 are taken off. The call is needed
	// even when nothing passed, or those places would stay taken.
	toCore([result, checked = int(paths.size())](ChatMessageContentList &list) { list.addChecked(result, checked); });
}
