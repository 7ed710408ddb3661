#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/SortFilterProxy.h"

#include <QPointer>
#include <QRegularExpression>

class CallGui;
class CallList;
Q_MOC_INCLUDE("core/call/CallGui.h")

// The calls as a view shows them: the application's list filtered on the remote
// address, the current call hidden on demand, and the list's current call and flags.
class CallProxy : public SortFilterProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(bool haveCall READ getHaveCall NOTIFY haveCallChanged)
	Q_PROPERTY(bool haveNonAdminMeeting READ getHaveNonAdminMeeting NOTIFY haveNonAdminMeetingChanged)
	Q_PROPERTY(bool showCurrentCall READ getShowCurrentCall WRITE setShowCurrentCall NOTIFY showCurrentCallChanged)
public:
	explicit CallProxy(QObject *parent = nullptr);
	~CallProxy() override;

	CallGui *getCurrentCall();
	void setCurrentCall(CallGui *call);
	bool getHaveCall() const;
	bool getHaveNonAdminMeeting() const;
	bool getShowCurrentCall() const { return mShowCurrentCall; }
	void setShowCurrentCall(bool show);
	void resetCurrentCall();

	void setSourceModel(QAbstractItemModel *model) override;

signals:
	void lMergeAll();
	void currentCallChanged();
	void haveCallChanged();
	void haveNonAdminMeetingChanged();
	void showCurrentCallChanged();

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
	CallList *callList() const;

	// The handle last asked of the list; made again after the list's current call changed.
	QPointer<CallGui> mCurrentCall;
	bool mShowCurrentCall = true;
	// Compiled once per filter text, not once per row.
	mutable QString mPatternText;
	mutable QRegularExpression mPattern;

	DECLARE_ABSTRACT_OBJECT
};
