#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

class ChatMessageContentList;
class CoreModel;

// The composer attachments' SIP-thread half: it checks the files' size and type and makes their
// library contents there.
class ChatMessageContentListBridge : public Bridge<ChatMessageContentList, CoreModel>, public AbstractObject {
public:
	explicit ChatMessageContentListBridge(Road road);
	~ChatMessageContentListBridge() override;

	// `paths`, of which `infos` tell, as attachments; what is refused is told under `title`.
	void addFiles(const QStringList &paths, const QList<QFileInfo> &infos, const QString &title);

	DECLARE_ABSTRACT_OBJECT
};
