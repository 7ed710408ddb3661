#include "TestSipCore.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/PayloadType.h"

namespace {
template <typename Read> auto inSipThread(Read read) {
	decltype(read(std::shared_ptr<vantrope::Core>())) value{};
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
		if (auto core = CoreModel::getInstance()->getCore()) value = read(core);
	});
	return value;
}
} // namespace

bool TestSipCore::echoCancellationEnabled() const {
	return inSipThread([](const auto &core) { return core->echoCancellationEnabled(); });
}

QString TestSipCore::ring() const {
	return inSipThread([](const auto &core) { return QString::fromStdString(core->getRing()); });
}

QString TestSipCore::fileTransferServer() const {
	return inSipThread([](const auto &core) { return QString::fromStdString(core->getFileTransferServer()); });
}

bool TestSipCore::logCollectionEnabled() const {
	return inSipThread(
	    [](const auto &) { return vantrope::Core::logCollectionEnabled() != vantrope::LogCollectionState::Disabled; });
}

bool TestSipCore::audioCodecEnabled(const QString &mimeType, int clockRate) const {
	return inSipThread([&](const auto &core) {
		for (const auto &codec : core->getAudioPayloadTypes())
			if (QString::fromStdString(codec->getMimeType()).compare(mimeType, Qt::CaseInsensitive) == 0 &&
			    codec->getClockRate() == clockRate)
				return codec->enabled();
		return false;
	});
}
