#pragma once

#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/screen/ScreenList.h"

// The screens or windows that can be shared, for the screencast settings: screens
// in screen order, windows in the desktop's order.
class ScreenProxy : public LimitProxy {
	Q_OBJECT
	Q_PROPERTY(ScreenList::Mode mode READ getMode WRITE setMode NOTIFY modeChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int, const QModelIndex &) const override { return true; }
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit ScreenProxy(QObject *parent = nullptr);

	ScreenList::Mode getMode() const { return mList->getMode(); }
	void setMode(ScreenList::Mode mode);
	Q_INVOKABLE void update() { mList->update(); }

signals:
	void modeChanged();

private:
	ScreenList *mList;
};
