/*
 * Gives QML a limited, sorted and filtered model over a participant list of its own. The call and
 * the requests are passed to that list, while the showMe flag is kept in the nested model, which
 * reads it when filtering.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/participant/ParticipantList.h"

#include <QSharedPointer>
#include <QStringList>

// The participants of a call's conference as its participant panel shows them: the latest to
// join first, the local participant last; and the panel's requests, passed to the list.
class ParticipantProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(bool showMe READ getShowMe WRITE setShowMe NOTIFY showMeChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		// Sorting is switched on in the constructor's body, when mShowMe already has its value and
		// the overrides below are in effect.
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }
		// Whoever changes it must call invalidate() afterwards, as setShowMe does, or the rows
		// keep their former filtering.
		bool mShowMe = true;

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit ParticipantProxy(QObject *parent = nullptr);
	~ParticipantProxy() override;

	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	bool getShowMe() const;
	void setShowMe(bool show);

	Q_INVOKABLE void addAddress(const QString &address);
	Q_INVOKABLE void addAddresses(const QStringList &addresses);
	Q_INVOKABLE void removeParticipant(ParticipantCore *participant);
	Q_INVOKABLE void setParticipantAdminStatus(ParticipantCore *participant, bool status);

signals:
	void currentCallChanged();
	void showMeChanged();

private:
	// Made in the constructor and not replaced, so the requests use it without a null check.
	QSharedPointer<ParticipantList> mList;
	// The same object as the source proxy, which the destructor deletes through getSourceProxy():
	// it must not be deleted a second time.
	SortFilterList *mSortFilterList = nullptr;

	DECLARE_ABSTRACT_OBJECT
};
