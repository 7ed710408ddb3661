#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

struct mqueue;

namespace vantrope::internal {

// The thread that runs libre's loop. Work reaches it through libre's
// thread-safe message queue; everything of libre is made and used there.
class NetworkThread {
public:
	using Task = std::function<void()>;

	NetworkThread();
	~NetworkThread();

	// Starts the loop and runs `setup` in it; false (and no thread) when setup or libre fails.
	bool start(const std::function<bool()> &setup);
	// Queues a task for the loop; dropped once the thread stops.
	void post(Task task);
	// Runs `teardown` in the loop, ends it and joins the thread.
	void stop(const Task &teardown);
	bool isCurrent() const { return std::this_thread::get_id() == mThread.get_id(); }
	// Test interface: how many tasks the loop has run, to show it does not busy itself.
	uint64_t tasksRun() const { return mTasksRun.load(std::memory_order_relaxed); }

private:
	static void onMessage(int id, void *data, void *arg);
	void run(const std::function<bool()> &setup, std::promise<bool> *ready);

	std::thread mThread;
	std::mutex mMutex;
	struct mqueue *mQueue = nullptr;
	bool mRunning = false;
	std::atomic<uint64_t> mTasksRun{0};
};

} // namespace vantrope::internal
