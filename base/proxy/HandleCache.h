#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QJSEngine>
#include <QPointer>
#include <QSharedPointer>
#include <utility>

// One QML handle per row object (or property value) while the row stays: a view that reads a
// row twice gets the same handle, and model checks see unchanged data. The engine never collects
// a handle the cache keeps: one it collected lingers until its deferred deletion, and handed out
// again in that time it reads as null in QML (a row drawn without its data). A row that leaves,
// or a value that is replaced, is forgotten: a handle QML has seen goes back to the engine, so it
// lives as long as QML holds it; one it never saw stays with whoever took it from the list.
// GUI thread only.
template <class Core, class Gui> class HandleCache {
public:
	HandleCache() = default;
	// Members die before their list's base emits its last reset: unhooked first.
	~HandleCache() {
		for (const auto &connection : std::as_const(mConnections))
			QObject::disconnect(connection);
		forgetAll();
	}
	// Hooked to its list by follow(): never copied.
	HandleCache(const HandleCache &) = delete;
	HandleCache &operator=(const HandleCache &) = delete;

	Gui *get(const QSharedPointer<Core> &core) const {
		if (!core) return nullptr;
		QPointer<Gui> &handle = mHandles[core.get()];
		if (!handle) {
			handle = new Gui(core);
			QJSEngine::setObjectOwnership(handle, QJSEngine::CppOwnership);
		}
		return handle;
	}
	// For a property of one value: its handle, the handles of earlier values forgotten.
	Gui *current(const QSharedPointer<Core> &core) const {
		if (!mHandles.contains(core.get())) forgetAll();
		return get(core);
	}
	void remove(const Core *core) { release(mHandles.take(core)); }
	void clear() { forgetAll(); }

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
	// A handle with a script wrapper may still be held by QML: the engine has it back.
	static void release(Gui *handle) {
		if (handle && qjsEngine(handle)) QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	}
	void forgetAll() const {
		const auto handles = std::exchange(mHandles, {});
		for (const auto &handle : handles)
			release(handle);
	}

	mutable QHash<const Core *, QPointer<Gui>> mHandles;
	QList<QMetaObject::Connection> mConnections;
};
