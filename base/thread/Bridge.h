#pragma once

#include "base/thread/CoreRoad.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QThread>
#include <QWeakPointer>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// The SIP-thread half of a GUI-thread object (its Core). It runs only in the SIP thread, owns the
// state kept on that side and reads the library objects there. It is given its Core's road alone,
// never the Core's connection, and reaches the Core only with toCore(): the job is handed the Core in
// the GUI thread once both ends are held, so nothing of the Core is read on this side.
template <class CoreT, class ModelT> class Bridge {
public:
	using Connection = SafeConnection<CoreT, ModelT>;
	using Road = CoreRoad<CoreT, ModelT>;

	Bridge(const Bridge &) = delete;
	Bridge &operator=(const Bridge &) = delete;
	virtual ~Bridge() = default;

	// Hands `value` over to `apply` (a setter of the Core, or a function taking it first), run with
	// the Core in the GUI thread; what passes is the value, never something of this side.
	template <class T, class Apply> void relay(T value, Apply apply) const {
		static_assert(std::is_empty_v<Apply> || std::is_member_function_pointer_v<Apply>,
		              "an update captures nothing: it is handed the Core");
		toCore([value = std::move(value), apply](CoreT &core) { std::invoke(apply, core, value); });
	}

protected:
	explicit Bridge(Road road) : mRoad(std::move(road)) {}

	// Runs job(core) in the GUI thread while both ends live; dropped otherwise.
	template <class Job>
	requires std::invocable<Job &, CoreT &>
	void toCore(Job job) const { mRoad.post(std::move(job)); }
	// For a job that a part of the bridge's state posts later on its own.
	const Road &road() const { return mRoad; }

private:
	Road mRoad;
};

namespace bridge_detail {
// Whether a T names a `CoreT`: the Core or a class derived from it, a pointer to one, or a template
// made over such a type at any depth (shared and weak pointers, handles, the Core's connection).
template <class T, class CoreT> struct NamesCore : std::bool_constant<std::is_base_of_v<CoreT, T>> {};
template <class T, class CoreT> struct NamesCore<T *, CoreT> : NamesCore<std::remove_cv_t<T>, CoreT> {};
template <template <class...> class H, class... A, class CoreT>
struct NamesCore<H<A...>, CoreT> : std::bool_constant<(NamesCore<std::remove_cv_t<A>, CoreT>::value || ...)> {};

template <class R> struct RoadCore;
template <class CoreT, class ModelT> struct RoadCore<CoreRoad<CoreT, ModelT>> { using type = CoreT; };
} // namespace bridge_detail

// A bridge of type B whose last holder, in whichever thread, has it deleted in the models' thread,
// where its state lives. A Core's bridge is made from the Core's connection, its first argument, and
// is given the Core's road in its place; nothing else it is given may name the Core.
template <class B, class... Args> std::shared_ptr<B> makeBridge(Args &&...args) {
	B *made = nullptr;
	if constexpr (requires { typename B::Road; })
		made = [](auto &&connection, auto &&...rest) {
			using CoreT = typename bridge_detail::RoadCore<typename B::Road>::type;
			static_assert(!(bridge_detail::NamesCore<std::decay_t<decltype(rest)>, CoreT>::value || ...),
			              "a bridge is given nothing of its Core but its road");
			return new B(typename B::Road(std::forward<decltype(connection)>(connection)),
			             std::forward<decltype(rest)>(rest)...);
		}(std::forward<Args>(args)...);
	else
		made = new B(std::forward<Args>(args)...);
	return std::shared_ptr<B>(made, [](B *bridge) {
		QThread *home = Thread::getModelThread();
		QObject *loop = home && home != QThread::currentThread() && home->isRunning()
		                    ? QAbstractEventDispatcher::instance(home)
		                    : nullptr;
		if (!loop || !QMetaObject::invokeMethod(loop, ThreadSanitizer::handOver(loop, [bridge]() { delete bridge; }),
		                                        Qt::QueuedConnection))
			delete bridge;
	});
}

// GUI thread: runs job(bridge) in the SIP thread while `connection` holds both ends; the job carries
// the bridge, so it needs to capture nothing of the Core.
template <class Connection, class B, class Job>
requires std::invocable<Job &, B &>
void toBridge(const QSharedPointer<Connection> &connection, const std::shared_ptr<B> &bridge, Job job) {
	if (!connection || !bridge) return;
	connection->postToModel([bridge, job = std::move(job)]() mutable { job(*bridge); });
}

// A handler for a Model's signal, run where the Model emits (the SIP thread): `handler`, a member of
// the bridge or a function taking it first, with the signal's arguments, while the bridge lives.
// Connected through the Core's connection (connectModelSignal), the link goes with the Core; to a
// Model the bridge keeps, with that Model.
// A handler for a Model's signal that only passes its value on: `apply` runs with the Core and the
// value in the GUI thread (Bridge::relay), while the bridge lives.
template <class B, class Apply> auto relayTo(const std::shared_ptr<B> &bridge, Apply apply) {
	return [weak = std::weak_ptr<B>(bridge), apply](auto value) {
		if (const auto held = weak.lock()) held->relay(std::move(value), apply);
	};
}

template <class B, class Handler> auto onBridge(const std::shared_ptr<B> &bridge, Handler handler) {
	return [weak = std::weak_ptr<B>(bridge), handler](const auto &...args) {
		if (const auto held = weak.lock()) std::invoke(handler, *held, args...);
	};
}
