#include "base/thread/BulkDeletion.h"

#include "base/thread/ThreadSanitizer.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <utility>
#include <vector>

namespace {
class Bundle;
// The bundle of this thread that still takes objects: until its deletion starts.
thread_local Bundle *tOpenBundle = nullptr;

class Bundle : public QObject {
public:
	~Bundle() override {
		if (tOpenBundle == this) tOpenBundle = nullptr;
		// An object deleted here may let others go: they start a new bundle.
		for (auto &object : std::exchange(mObjects, {}))
			delete object.data();
	}
	void add(QObject *object) { mObjects.emplace_back(object); }

private:
	// Weak: a parent may still delete one first, as it would an object waiting on its deleteLater.
	std::vector<QPointer<QObject>> mObjects;
};
} // namespace

void deleteLaterInBulk(QObject *object) {
	if (!object) return;
	if (object->thread() != QThread::currentThread() || !QAbstractEventDispatcher::instance()) {
		ThreadSanitizer::deleteLater(object);
		return;
	}
	if (!tOpenBundle) {
		tOpenBundle = new Bundle();
		tOpenBundle->deleteLater();
	}
	tOpenBundle->add(object);
}
