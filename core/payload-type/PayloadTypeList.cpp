/*
 * Fills a list model with codecs and gives views a handle for each row. Every load starts with
 * lUpdate: the bridge builds the rows in the SIP thread and they return through apply, which
 * replaces the whole content in the main thread. The links are made in setSelf, so it must run
 * before lUpdate can have an effect.
 */
#include "core/payload-type/PayloadTypeList.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeListBridge.h"
#include "model/core/CoreModel.h"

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
	Thread::checkMainThread("~" + getClassName());
	// There is no connection when setSelf found no core model.
	if (mConnection) mConnection->invalidate();
	mBridge.reset();
	mConnection.reset();
}

void PayloadTypeList::setSelf(QSharedPointer<PayloadTypeList> me) {
	auto coreModel = CoreModel::getInstance();
	// No core (yet): an empty list.
	if (!coreModel) return;
	mConnection = SafeConnection<PayloadTypeList, CoreModel>::create(me, coreModel);
	mBridge = makeBridge<PayloadTypeListBridge>(mConnection.toWeakRef());
	mConnection->connectCoreSignal(&PayloadTypeList::lUpdate, [this]() {
		toBridge(mConnection, mBridge, [](PayloadTypeListBridge &bridge) { bridge.build(); });
	});
	PayloadTypeListBridge::connectModel(mBridge, *mConnection);
	// Emitted last because the link made above is what answers it; any earlier, the first load
	// would be lost.
	emit lUpdate();
}

void PayloadTypeList::apply(const QList<QSharedPointer<QObject>> &items) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	replaceItems(items);
}

QVariant PayloadTypeList::data(const QModelIndex &index, int role) const {
	// A row or role that hasItem refuses, or a column other than 0, gives an empty QVariant.
	if (!hasItem(index, role) || index.column() != 0) return QVariant();
	return QVariant::fromValue(mHandles.get(mList.at(index.row()).objectCast<PayloadTypeCore>()));
}

bool PayloadTypeList::isDownloadable(int row) const {
	// A row without a codec gives a null pointer here, and the answer is then false.
	auto codec = qobject_cast<PayloadTypeCore *>(getAt(row).data());
	return codec && codec->getDownloadable();
}
