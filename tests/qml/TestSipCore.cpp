/*
 * Reads the state of the running SIP library for tests that check whether a setting took effect.
 * The queries go through one helper that runs a small reader in the SIP thread and brings its
 * result back. The log methods also work on the collected log file itself.
 */
#include "TestSipCore.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/LoggingService.h"
#include "vantrope/PayloadType.h"

#include <QDir>
#include <QFile>

namespace {
// The result type is taken from the reader, which must return something that can be default-built.
// Without a core the reader does not run and that default comes back: false, 0 or an empty value.
template <typename Read> auto inSipThread(Read read) {
	decltype(read(std::shared_ptr<vantrope::Core>())) value{};
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
		if (auto core = CoreModel::getInstance()->getCore()) value = read(core);
	});
	return value;
}
QString logFile() {
	// Empty when no collection folder is set, which callers treat as having no log file.
	const auto folder = QString::fromStdString(vantrope::Core::getLogCollectionPath());
	if (folder.isEmpty()) return {};
	return QDir(folder).filePath(QString::fromStdString(vantrope::Core::getLogCollectionPrefix()) + ".log");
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

bool TestSipCore::makeLogFile() const {
	return inSipThread([](const auto &) {
		QFile file(logFile());
		// An existing file is not opened, since opening it for writing would truncate the
		// collected log.
		return !file.fileName().isEmpty() && (file.exists() || file.open(QIODevice::WriteOnly));
	});
}

bool TestSipCore::logFileExists() const {
	return inSipThread([](const auto &) { return !logFile().isEmpty() && QFile::exists(logFile()); });
}

QStringList TestSipCore::logLinesWith(const QString &tag) const {
	return inSipThread([&tag](const auto &) {
		const auto log = vantrope::LoggingService::get();
		// Both lines are written before the file is read. Older lines holding the same tag are
		// returned too, so a fresh tag keeps the result clear.
		log->debug(tag.toStdString() + " debug");
		log->message(tag.toStdString() + " message");
		QStringList lines;
		QFile file(logFile());
		if (file.open(QIODevice::ReadOnly))
			for (const QString &line : QString::fromUtf8(file.readAll()).split('\n'))
				if (line.contains(tag)) lines << line;
		return lines;
	});
}

bool TestSipCore::audioCodecEnabled(const QString &mimeType, int clockRate) const {
	return inSipThread([&](const auto &core) {
		// The name is compared without case but the rate must be equal, as one codec name can be
		// listed at several rates. The first match decides.
		for (const auto &codec : core->getAudioPayloadTypes())
			if (QString::fromStdString(codec->getMimeType()).compare(mimeType, Qt::CaseInsensitive) == 0 &&
			    codec->getClockRate() == clockRate)
				return codec->enabled();
		return false;
	});
}

int TestSipCore::callForwardingMode() const {
	// Without a core this also gives 0, the value for calls that ring.
	return inSipThread([](const auto &core) { return static_cast<int>(core->getCallForwardingMode()); });
}
