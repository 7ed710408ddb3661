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
#include "model/tool/ToolModel.h"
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
	Thread::checkMainThread("~" + getClassName());
	mConnection.reset();
}

void PayloadTypeList::setSelf(QSharedPointer<PayloadTypeList> me) {
	auto coreModel = CoreModel::getInstance();
	// No core (yet): an empty list.
	if (!coreModel) return;
	mConnection = SafeConnection<PayloadTypeList, CoreModel>::create(me, coreModel);
	mConnection->connectCoreSignal(&PayloadTypeList::lUpdate, [this]() {
		mConnection->postToModel([this]() { mConnection->postToCore([this, items = build()]() { apply(items); }); });
	});
	// A successful remote provisioning may have changed the codecs.
	const QWeakPointer<SafeConnection<PayloadTypeList, CoreModel>> weak = mConnection;
	mConnection->connectModelSignal(
	    &CoreModel::configuringStatus,
	    [this, weak](const std::shared_ptr<vantrope::Core> &, vantrope::ConfiguringState status, const std::string &) {
		    Thread::checkSipThread(log(Q_FUNC_INFO));
		    if (int(status) != 0) return;
		    SafeConnection<PayloadTypeList, CoreModel>::postToCoreIfAlive(weak, [this]() { emit lUpdate(); });
	    });
	emit lUpdate();
}

QList<QSharedPointer<QObject>> PayloadTypeList::build() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> items;
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return items;
	// A codec installed since the last build joins the core's.
	ToolModel::loadDownloadedCodecs();
	for (const auto &payload : core->getAudioPayloadTypes())
		items << PayloadTypeCore::create(PayloadTypeCore::Family::Audio, payload);
	const auto video = core->getVideoPayloadTypes();
	for (const auto &payload : video)
		items << PayloadTypeCore::create(PayloadTypeCore::Family::Video, payload);
	for (const auto &codec : DownloadableCodecs::getVideoPayloadTypes()) {
		const bool offered = std::any_of(video.begin(), video.end(), [&](const auto &payload) {
			return StringConversion::cppStringToQString(payload->getMimeType()) == codec->getMimeType();
		});
		// Listed even without a digest to check it against: its download then ends at once in an error.
		if (!offered) items << codec;
	}
	for (const auto &payload : core->getTextPayloadTypes())
		items << PayloadTypeCore::create(PayloadTypeCore::Family::Text, payload);
	return items;
}

void PayloadTypeList::apply(const QList<QSharedPointer<QObject>> &items) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	replaceItems(items);
}

QVariant PayloadTypeList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role) || index.column() != 0) return QVariant();
	return QVariant::fromValue(mHandles.get(mList.at(index.row()).objectCast<PayloadTypeCore>()));
}

bool PayloadTypeList::isDownloadable(int row) const {
	auto codec = qobject_cast<PayloadTypeCore *>(getAt(row).data());
	return codec && codec->getDownloadable();
}
