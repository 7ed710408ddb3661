#pragma once

#include "HandleEngineWatch.h"

#include <QAbstractItemModel>
#include <QJSEngine>
#include <QPointer>
#include <QSharedPointer>
#include <unordered_map>
#include <utility>

// One QML handle per row object (or property value) while the row stays: a view that reads a
// row twice gets the same handle, and model checks see unchanged data. The engine never collects
// a handle the cache keeps: one it collected lingers until its deferred deletion, and handed out
// again in that time it reads as null in QML (a row drawn without its data). A row that leaves,
// or a value that is replaced, is forgotten: a handle QML has seen goes back to the engine, so it
// lives as long as QML holds it; one it never saw stays with whoever took it from the list. A handle
// whose engine ended while the cache kept it is deleted when it is forgotten, as the engine would.
// GUI thread only.
template <class Core, class Gui> class HandleCache final : private HandleEngineWatch::Listener {
public:
	HandleCache() = default;
	// Members die before their list's base emits its last reset: unhooked first.
	~HandleCache() {
		if (mListening) HandleEngineWatch::remove(this);
		for (const auto &connection : std::as_const(mConnections))
			QObject::disconnect(connection);
		forgetAll();
	}
	// Hooked to its list by follow(): never copied.
	HandleCache(const HandleCache &) = delete;
	HandleCache &operator=(const HandleCache &) = delete;

	Gui *get(const QSharedPointer<Core> &core) const {
		if (!core) return nullptr;
		Entry &entry = mHandles[core.get()];
		if (!entry.handle) {
			if (!mListening) {
				HandleEngineWatch::add(const_cast<HandleCache *>(this));
				mListening = true;
			}
			entry = {new Gui(core), false};
			QJSEngine::setObjectOwnership(entry.handle, QJSEngine::CppOwnership);
		} else if (auto *engine = qjsEngine(entry.handle)) {
			HandleEngineWatch::watch(engine);
		}
		return entry.handle;
	}
	// For a property of one value: its handle, the handles of earlier values forgotten.
	Gui *current(const QSharedPointer<Core> &core) const {
		if (!mHandles.count(core.get())) forgetAll();
		return get(core);
	}
	void remove(const Core *core) {
		const auto found = mHandles.find(core);
		if (found == mHandles.end()) return;
		const Entry entry = found->second;
		mHandles.erase(found);
		release(entry);
	}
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
	struct Entry {
		QPointer<Gui> handle;
		// Wrapped by an engine that has ended since.
		bool orphaned = false;
	};

	void engineEnds(const QJSEngine *engine) override {
		for (auto &[core, entry] : mHandles)
			if (entry.handle && qjsEngine(entry.handle) == engine) entry.orphaned = true;
	}
	// A handle with a script wrapper may still be held by QML: the engine has it back.
	static void release(const Entry &entry) {
		Gui *handle = entry.handle;
		if (!handle) return;
		if (qjsEngine(handle))
			QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
		else if (entry.orphaned)
			handle->deleteLater();
	}
	void forgetAll() const {
		const auto handles = std::exchange(mHandles, {});
		for (const auto &[core, entry] : handles)
			release(entry);
	}

	// Node-based: most caches hold one handle (a property's, a message's), and a QHash allocates
	// room for dozens at its first insertion.
	mutable std::unordered_map<const Core *, Entry> mHandles;
	mutable bool mListening = false;
	QList<QMetaObject::Connection> mConnections;
};
