#include "vantrope/headset/HeadsetReader.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <linux/input.h>
#include <unistd.h>

#include "vantrope/headset/HeadsetKeys.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
constexpr int kPress = 1;
} // namespace

HeadsetReader::HeadsetReader(int fd, std::string name, std::function<void(int code)> pressed) :
    mFd(fd), mName(std::move(name)), mPressed(std::move(pressed)) {
	if (mFd < 0) return;
	mNotifier = std::make_unique<QSocketNotifier>(mFd, QSocketNotifier::Read);
	QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { read(); });
}

HeadsetReader::~HeadsetReader() {
	mNotifier.reset();
	if (mFd >= 0) ::close(mFd);
}

void HeadsetReader::close() {
	// Called from the notifier's own signal: it goes once that is over.
	mNotifier->setEnabled(false);
	mNotifier.release()->deleteLater();
	::close(mFd);
	mFd = -1;
}

void HeadsetReader::read() {
	if (mFd < 0) return;
	char buffer[64 * sizeof(input_event)];
	for (;;) {
		size_t held = mPartial.size();
		if (held > 0) memcpy(buffer, mPartial.data(), held);
		const ssize_t size = ::read(mFd, buffer + held, sizeof buffer - held);
		if (size < 0 && errno == EINTR) continue;
		if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
		if (size <= 0) {
			// ENODEV once unplugged; an end of file when the other end of a pipe is closed.
			if (size < 0) logMessage("Headset: " + mName + " is gone (" + strerror(errno) + ")");
			close();
			return;
		}
		held += static_cast<size_t>(size);
		size_t at = 0;
		for (; held - at >= sizeof(input_event); at += sizeof(input_event)) {
			input_event event;
			memcpy(&event, buffer + at, sizeof event);
			if (event.type == EV_KEY && event.value == kPress && HeadsetKeys::isTelephonyKey(event.code))
				mPressed(event.code);
		}
		mPartial.assign(buffer + at, buffer + held);
	}
}

} // namespace vantrope::internal
