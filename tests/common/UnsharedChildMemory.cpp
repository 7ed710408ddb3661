// Linked into every test program of the ThreadSanitizer build.
//
// Qt 6.4 starts a program (QProcess) through glibc's clone() with CLONE_VM | CLONE_VFORK: the
// child runs in the parent's memory until it calls exec. The sanitizer does not follow clone(),
// so the child's calls into its interceptors run on the state of the parent's thread that
// started it, and afterwards the sanitizer misses the order of that thread's accesses and
// another thread's, even under one mutex: a value the test wrote and then handed to the SIP
// thread through a blocking call was reported as a race. Here the child gets a copy of the
// memory instead, as fork() gives, and the parent still waits for its exec. Qt reports a failed
// exec through a pipe, not through the shared memory, so a program that cannot start still fails
// as it does outside the sanitizer.
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

extern "C" int clone(int (*function)(void *), void *stack, int flags, void *argument, ...) noexcept {
	va_list rest;
	va_start(rest, argument);
	auto *parentTid = va_arg(rest, pid_t *);
	void *tls = va_arg(rest, void *);
	auto *childTid = va_arg(rest, pid_t *);
	va_end(rest);
	using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
	static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
	// Threads share memory by design, and the sanitizer follows them through pthread_create.
	if ((flags & CLONE_VFORK) && !(flags & CLONE_THREAD)) flags &= ~CLONE_VM;
	return next(function, stack, flags, argument, parentTid, tls, childTid);
}
