#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/participant/ParticipantDeviceList.h"

#include <QSharedPointer>

// The devices of a call's conference as a call view shows them: every device, the local
// user's last. Each proxy has a list of its own.
class ParticipantDeviceProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(ParticipantDeviceGui *me READ getMe NOTIFY meChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	// Every row; the local device after the others, which keep the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit ParticipantDeviceProxy(QObject *parent = nullptr);
	~ParticipantDeviceProxy() override;

	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	// The device of the list's first row, in the list's own order.
	ParticipantDeviceGui *getMe() const;
	QString getQmlName() const { return mQmlName; }
	void setQmlName(const QString &name);
	QString logFormat() const override;

signals:
	void currentCallChanged();
	void meChanged();
	void qmlNameChanged();

private:
	QString mQmlName;
	QSharedPointer<ParticipantDeviceList> mList;
	HandleCache<ParticipantDeviceCore, ParticipantDeviceGui> mMeHandle;

	DECLARE_ABSTRACT_OBJECT
};
