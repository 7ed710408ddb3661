#pragma once

#include "base/LogCategories.h"
#include "base/thread/SafeConnectionEnd.h"
#include "base/thread/ThreadSanitizer.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <type_traits>
#include <utility>

// The only road between a GUI-thread object (Core) and its SIP-thread partner
// (Model). It holds both weakly; a post locks both alive, runs the job in the
// target's thread and unlocks them there. A post that cannot lock both is
// dropped: that is how work for a deleted object disappears.
template <class Core, class Model> class SafeConnection : public QObject {
public:
	template <class CorePtr, class ModelPtr>
	static QSharedPointer<SafeConnection> create(const CorePtr &core, const ModelPtr &model) {
		QSharedPointer<SafeConnection> connection(new SafeConnection(core, model), &ThreadSanitizer::deleteLater);
		connection->mSelf = connection.toWeakRef();
		return connection;
	}

	~SafeConnection() override {
		QMutexLocker locker(&mMutex);
		const QString coreType = safeConnectionTypeName<Core>();
		const QString modelType = safeConnectionTypeName<Model>();
		// A wrapper was discarded unrun: report, one second on, an object that our
		// last lock should have let go of but that something else still holds.
		if (mModelEnd.getLockCount() != 0)
			reportStillAlive(mModelEnd.get(), "[SafeConnection] Destroyed 1s ago but a Model is still in memory.",
			                 coreType, modelType);
		if (mCoreEnd.getLockCount() != 0)
			reportStillAlive(mCoreEnd.get(), "[SafeConnection] Destroyed 1s ago but a Core is still in memory.",
			                 coreType, modelType);
	}

	bool tryLock() {
		QMutexLocker locker(&mMutex);
		const bool coreLocked = mCoreEnd.lock();
		const bool modelLocked = mModelEnd.lock();
		if (coreLocked && modelLocked) return true;
		if (coreLocked) mCoreEnd.unlock();
		if (modelLocked) mModelEnd.unlock();
		return false;
	}

	void unlock() {
		QMutexLocker locker(&mMutex);
		mCoreEnd.unlock();
		mModelEnd.unlock();
	}

	// Cuts every signal link between the two ends, both ways, while the Model still lives. Called by
	// the Core, in its thread, its destructor included: the Core cannot be locked there, and needs
	// not be. Cut there, before the Core lets go of its Model, the links cannot leave Qt to read the
	// Model's meta-object as the Core's QObject goes, later, while the Model is freed in its thread.
	void invalidate() {
		QMutexLocker locker(&mMutex);
		if (!mModelEnd.lock()) return;
		QObject::disconnect(mModel, nullptr, mCore, nullptr);
		QObject::disconnect(mCore, nullptr, mModel, nullptr);
		mModelEnd.unlock();
	}

	// Runs `job` in the Model's thread: at once when called from that thread. A job that takes
	// the Model is handed it there.
	template <class Job> void postToModel(Job job) { post(&SafeConnection::mModelEnd, std::move(job)); }
	// Runs `job` in the Core's thread: at once when called from that thread. A job that takes the
	// Core is handed it there, so it needs to capture nothing of it.
	template <class Job> void postToCore(Job job) { post(&SafeConnection::mCoreEnd, std::move(job)); }
	// For a handler in the Model's thread, which holds the connection weakly: the Core may be
	// going away in its own thread meanwhile, and then there is no one to post to.
	template <class Job> static void postToCoreIfAlive(const QWeakPointer<SafeConnection> &weak, Job job) {
		if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
	}

	// `func` runs in the emitting thread; it must post, never touch the Model.
	template <class Signal, class Func> QMetaObject::Connection connectCoreSignal(Signal signal, Func func) {
		return QObject::connect(mCore, signal, mModel, ThreadSanitizer::handOver(std::move(func)),
		                        Qt::DirectConnection);
	}
	// `func` (a function object or a member function of the Core) runs in the
	// emitting thread; it must post, never touch the Core's state. It runs only while the Core
	// can be held, and holds it until it returns: the Core may be going away in its own thread
	// meanwhile, and a handler that had started on it would read freed members. The link
	// outlives the connection object, as a plain signal link would.
	template <class Signal, class Func> QMetaObject::Connection connectModelSignal(Signal signal, Func func) {
		auto guarded = [weak = mCoreEnd.weak(), stdWeak = mCoreEnd.stdWeak(),
		                func = std::move(func)](auto &&...args) mutable {
			const QSharedPointer<Core> held = weak.toStrongRef();
			const std::shared_ptr<Core> stdHeld = held ? nullptr : stdWeak.lock();
			Core *core = held ? held.data() : stdHeld.get();
			if (!core) return;
			if constexpr (std::is_member_function_pointer_v<Func>)
				(core->*func)(std::forward<decltype(args)>(args)...);
			else
				func(std::forward<decltype(args)>(args)...);
			// Letting go here may be the last hold: the Core's deleter hands it to its own thread.
			ThreadSanitizer::markHandOver(core);
		};
		return QObject::connect(mModel, signal, mCore, ThreadSanitizer::handOver(std::move(guarded)),
		                        Qt::DirectConnection);
	}

private:
	// The ends are read by the connection alone: what holds a connection reaches neither object but
	// through a post into that object's thread. Its test looks at their lock counts.
	friend struct SafeConnectionTestAccess;
	const SafeConnectionEnd<Core> &getCoreEnd() const { return mCoreEnd; }
	const SafeConnectionEnd<Model> &getModelEnd() const { return mModelEnd; }

	template <class CorePtr, class ModelPtr>
	SafeConnection(const CorePtr &core, const ModelPtr &model) :
	    mCoreEnd(core), mModelEnd(model), mCore(core.get()), mModel(model.get()) {}

	template <class T, class Job> void post(SafeConnectionEnd<T> SafeConnection::*end, Job job) {
		if (!tryLock()) return;
		QSharedPointer<SafeConnection> self = mSelf.toStrongRef();
		if (!self) { // already on its way out: no wrapper may outlive it
			unlock();
			return;
		}
		// Both ends are locked, so the target cannot change until the wrapper unlocks.
		T *target = (this->*end).get();
		auto wrapper = [self = std::move(self), target, job = std::move(job)]() mutable {
			if constexpr (std::is_invocable_v<Job &, T &>) {
				job(*target);
			} else {
				static_cast<void>(target);
				job();
			}
			self->unlock();
		};
		QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, std::move(wrapper)), Qt::AutoConnection);
	}

	static void reportStillAlive(QObject *object, const char *text, const QString &coreType, const QString &modelType) {
		auto report = [text, coreType, modelType]() {
			qCCritical(lcThread).noquote() << text << "Core:" << coreType << "Model:" << modelType;
		};
		QTimer::singleShot(1000, object, ThreadSanitizer::handOver(object, std::move(report)));
	}

	SafeConnectionEnd<Core> mCoreEnd;
	SafeConnectionEnd<Model> mModelEnd;
	QMutex mMutex;
	QWeakPointer<SafeConnection> mSelf;
	Core *mCore = nullptr;
	Model *mModel = nullptr;
};
