/*
 * Declares a proxy that shares ownership of its source list and shows the entries in one chosen
 * state. QML sets the list and the filter independently, in either order.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "core/chat/ImdnStatus.h"

#include <QSharedPointer>

class ImdnStatusList;

// The delivery states of a message in one state, for the message's status panel.
class ImdnStatusProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(
	    QList<ImdnStatus> imdnStatusList READ getImdnStatusList WRITE setImdnStatusList NOTIFY imdnStatusListChanged)
	Q_PROPERTY(VantropeEnums::ChatMessageState filter READ getFilter WRITE setFilter NOTIFY filterChanged)
public:
	explicit ImdnStatusProxy(QObject *parent = nullptr);
	~ImdnStatusProxy() override;

	QList<ImdnStatus> getImdnStatusList() const;
	void setImdnStatusList(const QList<ImdnStatus> &list);
	VantropeEnums::ChatMessageState getFilter() const { return mFilter; }
	void setFilter(VantropeEnums::ChatMessageState filter);

signals:
	void imdnStatusListChanged();
	void filterChanged();

protected:
	// Tests for equality, so a single state is shown at a time. The parent index plays no part:
	// entries are found by row number alone.
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
	// Until QML sets a filter, the rows in StateIdle are the ones that pass.
	VantropeEnums::ChatMessageState mFilter = VantropeEnums::ChatMessageState::StateIdle;
	QSharedPointer<ImdnStatusList> mList;

	DECLARE_ABSTRACT_OBJECT
};
