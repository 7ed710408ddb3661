#pragma once

#include <QHash>
#include <QPointer>
#include <QSharedPointer>

// One QML handle per row object while QML keeps it: a view that reads a row twice gets
// the same handle, and model checks see unchanged data. The script engine owns each
// handle; one it collected is made again.
template <class Core, class Gui> class HandleCache {
public:
	Gui *get(const QSharedPointer<Core> &core) const {
		if (!core) return nullptr;
		QPointer<Gui> &handle = mHandles[core.get()];
		if (!handle) handle = new Gui(core);
		return handle;
	}
	void clear() { mHandles.clear(); }

private:
	mutable QHash<const Core *, QPointer<Gui>> mHandles;
};
