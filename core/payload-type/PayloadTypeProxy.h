#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class PayloadTypeList;

// The codec list for QML, in the list's order. `filterType` is a sum of flags
// that a row's own flags must equal: its family, plus Downloadable or
// NotDownloadable (so 0 shows nothing).
class PayloadTypeProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	enum PayloadTypeProxyFiltering { All = 0, Audio = 2, Video = 4, Text = 8, Downloadable = 16, NotDownloadable = 32 };
	Q_ENUM(PayloadTypeProxyFiltering)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit PayloadTypeProxy(QObject *parent = nullptr);
	~PayloadTypeProxy() override;

	// Builds this proxy's list again, from the core's codecs of now.
	Q_INVOKABLE void reload();

private:
	QSharedPointer<PayloadTypeList> mList;

	DECLARE_ABSTRACT_OBJECT
};
