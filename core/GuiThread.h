#pragma once

#include <QPointer>
#include <functional>
#include <utility>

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
// GUI thread while the object lives. Nothing of the object is read where the handle is held.
template <class T> class GuiHandle {
public:
	// GUI thread.
	explicit GuiHandle(T *object) : mObject(object) {}

	// job(object), or `gone()` there once the object has gone.
	template <class Job, class Gone> bool post(Job job, Gone gone) const {
		return GuiThread::post([object = mObject, job = std::move(job), gone = std::move(gone)]() mutable {
			if (object)
				job(*object);
			else
				gone();
		});
	}
	template <class Job> bool post(Job job) const {
		return post(std::move(job), []() {});
	}

private:
	QPointer<T> mObject;
};
