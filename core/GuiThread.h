#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWeakPointer>
#include <concepts>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

class QObject;

// The application's thread, where every object QML sees lives.
class GuiThread {
public:
	// Moves `object` there; nothing happens without an application.
	static void moveToGuiThread(QObject *object);
	// Hands `work` to it: run at once when called there, queued from another thread; false
	// without an application.
	static bool post(std::function<void()> work);
};

// A GUI-thread object as another thread holds it: only jobs reach it, each handed the object in the
// GUI thread while the object lives. Nothing of the object is read where the handle is held. Held
// by a QPointer, it lives until the object is deleted; by a QWeakPointer (SharedGuiHandle), while a
// strong hold on the object remains.
template <class T, class Hold = QPointer<T>> class GuiHandle {
public:
	GuiHandle() = default;
	// GUI thread.
	explicit GuiHandle(T *object) requires std::same_as<Hold, QPointer<T>> : mObject(object) {}
	// Any thread.
	explicit GuiHandle(QWeakPointer<T> object) requires std::same_as<Hold, QWeakPointer<T>>
	    : mObject(std::move(object)) {}

	// job(object), or `gone()` there once the object has gone.
	template <class Job, class Gone> bool post(Job job, Gone gone) const {
		return GuiThread::post([object = mObject, job = std::move(job), gone = std::move(gone)]() mutable {
			if (const auto held = lock(object))
				job(*held);
			else
				gone();
		});
	}
	template <class Job> bool post(Job job) const {
		return post(std::move(job), []() {});
	}
	// job(object) for each of `handles` whose object lives, in one job.
	template <class Handles, class Job> static bool postToEach(const Handles &handles, Job job) {
		std::vector<Hold> objects;
		objects.reserve(std::size(handles));
		for (const GuiHandle &handle : handles)
			objects.push_back(handle.mObject);
		return GuiThread::post([objects = std::move(objects), job = std::move(job)]() mutable {
			for (const Hold &object : objects)
				if (const auto held = lock(object)) job(*held);
		});
	}

	// Whether the object has gone already (or the handle was never given one): what holds the handle
	// may let it go. A handle that is not gone may still find its object gone by the time a job runs.
	bool isGone() const { return mObject.isNull(); }

private:
	static T *lock(const QPointer<T> &object) { return object.data(); }
	static QSharedPointer<T> lock(const QWeakPointer<T> &object) { return object.toStrongRef(); }

	Hold mObject;
};

template <class T> using SharedGuiHandle = GuiHandle<T, QWeakPointer<T>>;
