#include "vantrope/internal/NetworkThread.h"

#include <future>
#include <memory>
#include <mutex>
#include <re.h>
// re_dbg.h wants to know which module includes it.
#define DEBUG_MODULE "vantrope"
#define DEBUG_LEVEL 4
#include <re_dbg.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

namespace {
enum MessageId { RunTask = 0 };

// libre's own warnings join our log instead of standard error.
void onLibreMessage(int level, const char *text, size_t length, void *) {
	std::string line(text, length);
	while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
		line.pop_back();
	if (!line.empty()) logLine(level <= DBG_ERR ? LogLevel::Error : LogLevel::Warning, "libre: " + line);
}

// libre's global state: set up once for the process.
bool initialiseLibre() {
	static std::once_flag once;
	static int error = 0;
	std::call_once(once, [] {
		error = libre_init();
		dbg_init(DBG_WARNING, DBG_NONE);
		dbg_handler_set(&onLibreMessage, nullptr);
	});
	return error == 0;
}
} // namespace

NetworkThread::NetworkThread() = default;

NetworkThread::~NetworkThread() {
	if (mThread.joinable()) stop({});
}

bool NetworkThread::start(const std::function<bool()> &setup) {
	if (mThread.joinable()) return false;
	if (!initialiseLibre()) {
		logError("libre could not be initialised");
		return false;
	}
	std::promise<bool> ready;
	auto result = ready.get_future();
	mThread = std::thread([this, setup, &ready] { run(setup, &ready); });
	if (!result.get()) {
		mThread.join();
		return false;
	}
	return true;
}

void NetworkThread::run(const std::function<bool()> &setup, std::promise<bool> *ready) {
	// Each network thread has a loop of its own, so two cores can live in one process.
	if (re_thread_init() != 0) {
		ready->set_value(false);
		return;
	}
	ReHandle<struct mqueue> queue;
	if (mqueue_alloc(queue.out(), &NetworkThread::onMessage, this) != 0 || !setup()) {
		queue.reset();
		re_thread_close();
		ready->set_value(false);
		return;
	}
	{
		std::lock_guard<std::mutex> lock(mMutex);
		mQueue = queue.get();
		mRunning = true;
	}
	ready->set_value(true);
	re_main(nullptr);
	{
		std::lock_guard<std::mutex> lock(mMutex);
		mRunning = false;
		mQueue = nullptr;
	}
	queue.reset();
	re_thread_close();
}

void NetworkThread::onMessage(int id, void *data, void *arg) {
	std::unique_ptr<Task> task(static_cast<Task *>(data));
	static_cast<NetworkThread *>(arg)->mTasksRun.fetch_add(1, std::memory_order_relaxed);
	if (id == RunTask && task && *task) (*task)();
}

void NetworkThread::post(Task task) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (!mRunning) return;
	auto message = std::make_unique<Task>(std::move(task));
	// The queue owns it once pushed; onMessage frees it.
	if (mqueue_push(mQueue, RunTask, message.get()) == 0) message.release();
}

void NetworkThread::stop(const Task &teardown) {
	if (!mThread.joinable()) return;
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (mRunning) {
			auto message = std::make_unique<Task>([teardown] {
				if (teardown) teardown();
				re_cancel();
			});
			if (mqueue_push(mQueue, RunTask, message.get()) == 0) message.release();
			// Later tasks would never run: refuse them from now on.
			mRunning = false;
		}
	}
	mThread.join();
}

} // namespace vantrope::internal

// The next source of a unity batch reads libre's debug macros with its own settings.
#undef DEBUG_LEVEL
#undef DEBUG_MODULE
