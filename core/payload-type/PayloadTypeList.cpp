#include "core/payload-type/PayloadTypeList.h"

#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/PayloadType.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeList)

QSharedPointer<PayloadTypeList> PayloadTypeList::create() {
	QSharedPointer<PayloadTypeList> list(new PayloadTypeList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

PayloadTypeList::PayloadTypeList(QObject *parent) : ListProxy(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

PayloadTypeList::~PayloadTypeList() {
	mConnection.reset();
}

void PayloadTypeList::setSelf(QSharedPointer<PayloadTypeList> me) {
	auto coreModel = CoreModel::getInstance();
	// No core (yet): an empty list.
	if (!coreModel) return;
	mConnection = SafeConnection<PayloadTypeList, CoreModel>::create(me, coreModel);
	mConnection->connectCoreSignal(&PayloadTypeList::lUpdate, [this]() {
		mConnection->postToModel([this]() {
			Thread::checkSipThread(log(Q_FUNC_INFO));
			auto core = CoreModel::getInstance()->getCore();
			if (!core) return;
			QList<QSharedPointer<QObject>> items;
			QStringList offered;
			for (const auto &payload : core->getAudioPayloadTypes()) {
				const QString mimeType = StringConversion::cppStringToQString(payload->getMimeType());
				offered << mimeType;
				items << PayloadTypeCore::create(PayloadTypeCore::Family::Audio, mimeType, {});
			}
			// A codec that cannot be fetched is not offered: every try would fail.
			for (const auto &codec : DownloadableCodecs::getVideoPayloadTypes())
				if (codec->canDownload() && !offered.contains(codec->getMimeType(), Qt::CaseInsensitive))
					items << codec;
			mConnection->postToCore([this, items]() { replaceItems(items); });
		});
	});
	emit lUpdate();
}

QVariant PayloadTypeList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role) || index.column() != 0) return QVariant();
	return QVariant::fromValue(mHandles.get(mList.at(index.row()).objectCast<PayloadTypeCore>()));
}

bool PayloadTypeList::isDownloadable(int row) const {
	return qobject_cast<DownloadablePayloadTypeCore *>(getAt(row).data()) != nullptr;
}
