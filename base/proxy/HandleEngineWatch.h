#pragma once

class QJSEngine;

// Tells the list handle caches that a script engine ends, while its wrappers still stand: once
// they are gone, nothing tells a handle that scripts held from one that C++ code took.
class HandleEngineWatch {
public:
	class Listener {
	public:
		// `engine` ends: the handles it wrapped have no other owner left.
		virtual void engineEnds(const QJSEngine *engine) = 0;

	protected:
		~Listener() = default;
	};

	// Hears of the end of `engine`, a QQmlEngine (its root context goes before its wrappers); once
	// per engine, GUI thread only.
	static void watch(QJSEngine *engine);
	// From any thread.
	static void add(Listener *listener);
	static void remove(Listener *listener);
};
