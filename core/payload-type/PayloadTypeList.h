#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>

class CoreModel;
class PayloadTypeCore;
class PayloadTypeGui;
class PayloadTypeListBridge;
template <class A, class B> class SafeConnection;

// The codecs of the core, then the downloadable codecs the core does not
// offer yet; rebuilt as a whole in the SIP thread on each lUpdate. Role 0
// gives one PayloadTypeGui per row while the row stays.
class PayloadTypeList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// GUI thread; loads the first content.
	static QSharedPointer<PayloadTypeList> create();
	explicit PayloadTypeList(QObject *parent = nullptr);
	~PayloadTypeList() override;
	void setSelf(QSharedPointer<PayloadTypeList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// Whether the row's codec is one to download.
	bool isDownloadable(int row) const;

	// What the bridge's jobs hand over, in this thread: the new rows.
	void apply(const QList<QSharedPointer<QObject>> &items);

signals:
	void lUpdate();

private:
	QSharedPointer<SafeConnection<PayloadTypeList, CoreModel>> mConnection;
	std::shared_ptr<PayloadTypeListBridge> mBridge;
	HandleCache<PayloadTypeCore, PayloadTypeGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
