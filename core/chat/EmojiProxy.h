/*
 * Declares a filtering proxy that brings its own source list, so QML sets reactions and a filter
 * on it rather than a model.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "core/chat/Reaction.h"

#include <QSharedPointer>

class EmojiList;

// The reactions of a message whose emoji contains the filter, for the reactions panel.
class EmojiProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QList<Reaction> reactions READ getReactions WRITE setReactions NOTIFY reactionsChanged)
	Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterChanged)
public:
	explicit EmojiProxy(QObject *parent = nullptr);
	~EmojiProxy() override;

	// Gives the whole list, including the reactions the filter hides.
	QList<Reaction> getReactions() const;
	void setReactions(const QList<Reaction> &reactions);
	QString getFilter() const { return mFilter; }
	void setFilter(const QString &filter);

signals:
	void reactionsChanged();
	void filterChanged();

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
	QString mFilter;
	// Made in the constructor and kept until the proxy goes, so the methods use it without a null
	// test.
	QSharedPointer<EmojiList> mList;

	DECLARE_ABSTRACT_OBJECT
};
