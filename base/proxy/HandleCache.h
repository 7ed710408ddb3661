#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QSharedPointer>

// One QML handle per row object (or property value) while QML keeps it: a view that reads a
// row twice gets the same handle, and model checks see unchanged data. The script engine owns
// each handle; one it collected is made again. A row that leaves, or a value that is replaced,
// is forgotten, so its handle lives only as long as QML still holds it. GUI thread only.
template <class Core, class Gui> class HandleCache {
public:
	HandleCache() = default;
	// Members die before their list's base emits its last reset: unhooked first.
	~HandleCache() {
		for (const auto &connection : std::as_const(mConnections))
			QObject::disconnect(connection);
	}
	// Hooked to its list by follow(): never copied.
	HandleCache(const HandleCache &) = delete;
	HandleCache &operator=(const HandleCache &) = delete;

	Gui *get(const QSharedPointer<Core> &core) const {
		if (!core) return nullptr;
		QPointer<Gui> &handle = mHandles[core.get()];
		if (!handle) handle = new Gui(core);
		return handle;
	}
	// For a property of one value: its handle, the handles of earlier values forgotten.
	Gui *current(const QSharedPointer<Core> &core) const {
		if (!mHandles.contains(core.get())) mHandles.clear();
		return get(core);
	}
	void remove(const Core *core) { mHandles.remove(core); }
	void clear() { mHandles.clear(); }

	// Forgets the handles of the rows that leave `list` (a ListProxy of Core rows, that owns
	// this cache): removed rows, and every row at a reset.
	template <class List> void follow(List *list) {
		mConnections << QObject::connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, list,
		                                 [this, list](const QModelIndex &, int first, int last) {
			                                 for (int row = first; row <= last; ++row)
				                                 remove(qobject_cast<const Core *>(list->getAt(row).get()));
		                                 });
		mConnections << QObject::connect(list, &QAbstractItemModel::modelAboutToBeReset, list, [this]() { clear(); });
	}

private:
	mutable QHash<const Core *, QPointer<Gui>> mHandles;
	QList<QMetaObject::Connection> mConnections;
};
