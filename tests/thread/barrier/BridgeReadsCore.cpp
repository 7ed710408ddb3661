// Built once per case of tests/thread/CMakeLists.txt, each with one BARRIER_CASE_… defined: the
// bridge below tries one way to reach its Core from the SIP thread. Only the road compiles.
#include "base/thread/Bridge.h"
#include "core/GuiThread.h"

#include <QObject>
#include <QSharedPointer>

class BarrierCore : public QObject {
public:
	int value() const { return mValue; }
	void setValue(int value) { mValue = value; }

private:
	int mValue = 0;
};

class BarrierModel : public QObject {};

class BarrierBridge : public Bridge<BarrierCore, BarrierModel> {
public:
#if defined(BARRIER_CASE_KEPT_CONNECTION)
	// Asks for the connection itself where it is made, to keep it.
	explicit BarrierBridge(QWeakPointer<Connection> connection) : Bridge(Road(connection)), mKept(connection) {}
	QWeakPointer<Connection> mKept;
#elif defined(BARRIER_CASE_CORE_ARGUMENT)
	// Asks for the Core itself beside its road.
	BarrierBridge(Road road, BarrierCore *core) : Bridge(std::move(road)), mCore(core) {}
	BarrierCore *mCore;
#elif defined(BARRIER_CASE_CONNECTION_ARGUMENT)
	// Asks for the connection beside the road made from it.
	BarrierBridge(Road road, QWeakPointer<Connection> connection) : Bridge(std::move(road)), mKept(connection) {}
	QWeakPointer<Connection> mKept;
#else
	explicit BarrierBridge(Road road) : Bridge(std::move(road)) {}
#endif

#if defined(BARRIER_CASE_ROAD)
	// The one way: a job handed the Core in the GUI thread.
	void write(int value) const {
		toCore([value](BarrierCore &core) { core.setValue(core.value() + value); });
	}
#elif defined(BARRIER_CASE_CONNECTION)
	int read() const {
		return connection().toStrongRef()->getCoreEnd().weak().toStrongRef()->value();
	}
#elif defined(BARRIER_CASE_ROAD_INSIDE)
	int read() const {
		return road().mConnection.toStrongRef()->getCoreEnd().get()->value();
	}
#elif defined(BARRIER_CASE_CORE_END)
	// Handed a connection some other way.
	static int read(const Connection &connection) {
		return connection.getCoreEnd().get()->value();
	}
#endif
};

#if defined(BARRIER_CASE_HANDLE)
// A SIP-thread holder of a record given as a handle, as the contact records' bridge is.
int readHandle(const SharedGuiHandle<BarrierCore> &handle) {
	return handle.mObject.toStrongRef()->value();
}
#endif

std::shared_ptr<BarrierBridge> makeBarrierBridge(const QSharedPointer<SafeConnection<BarrierCore, BarrierModel>> &c,
                                                 [[maybe_unused]] BarrierCore *core) {
#if defined(BARRIER_CASE_CORE_ARGUMENT)
	return makeBridge<BarrierBridge>(c.toWeakRef(), core);
#elif defined(BARRIER_CASE_CONNECTION_ARGUMENT)
	return makeBridge<BarrierBridge>(c.toWeakRef(), c.toWeakRef());
#else
	return makeBridge<BarrierBridge>(c.toWeakRef());
#endif
}
