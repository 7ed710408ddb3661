#pragma once

#include "app/App.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <functional>

// The settings as the program runs them: the core model and the settings
// model in the SIP thread, the settings core in this (GUI) thread.
namespace SettingsFixture {

// Runs `job` in the SIP thread and waits for it.
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

inline bool startSipThread() {
	Thread *thread = App::getSipThread();
	thread->start(QThread::InheritPriority);
	return QTest::qWaitFor([thread]() { return thread->getContextObject() != nullptr; }, 10000);
}

inline QString configPath() {
	return AppPaths::getConfigFilePath("", true);
}

// Writes the user configuration when one is given, then starts the core and
// the settings objects on the file.
inline QSharedPointer<SettingsCore> start(const QByteArray &configuration = QByteArray()) {
	if (!configuration.isNull()) {
		QFile file(configPath());
		if (!file.open(QIODevice::WriteOnly) || file.write(configuration) != configuration.size()) return nullptr;
	}
	CoreModel::create("", App::getSipThread());
	QSharedPointer<SettingsCore> settings;
	inSipThread([&]() {
		CoreModel::getInstance()->start();
		SettingsModel::create();
		settings = SettingsCore::create();
	});
	return settings;
}

// The result of `job` on the settings model, run in the SIP thread.
template <class Job> auto withModel(Job job) {
	decltype(job(*SettingsModel::getInstance())) result;
	inSipThread([&]() { result = job(*SettingsModel::getInstance()); });
	return result;
}

inline void inModel(const std::function<void(SettingsModel &)> &job) {
	inSipThread([&]() { job(*SettingsModel::getInstance()); });
}

inline std::shared_ptr<vantrope::Config> config() {
	std::shared_ptr<vantrope::Config> config;
	inSipThread([&]() { config = CoreModel::getInstance()->getCore()->getConfig(); });
	return config;
}

// The user configuration as it is on disk, after the core wrote it.
inline vantrope::Config configOnDisk() {
	inSipThread([]() { CoreModel::getInstance()->getCore()->getConfig()->sync(); });
	return vantrope::Config(configPath().toStdString(), "");
}

// A mono 16-bit WAV file of a sine at `amplitude` (0 to 1) of full scale.
inline bool writeSineWav(const QString &path, double amplitude, int rate = 16000, double seconds = 1.0) {
	const int samples = static_cast<int>(rate * seconds);
	QByteArray data;
	for (int i = 0; i < samples; ++i) {
		const auto value = static_cast<qint16>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440 * i / rate)));
		data.append(reinterpret_cast<const char *>(&value), 2);
	}
	auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
	auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
	QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
	                 le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

} // namespace SettingsFixture

// A test class over the started settings.
class SettingsTestCase : public QObject {
protected:
	// Starts the core and the settings objects, on `configuration` when one is given.
	bool startSettings(const QByteArray &configuration = QByteArray()) {
		mSettings = SettingsFixture::start(configuration);
		return mSettings != nullptr;
	}

	QSharedPointer<SettingsCore> mSettings;
};

// A main for the settings tests: the application object and its SIP thread.
#define ORVIA_SETTINGS_TEST_MAIN(TestClass)                                                                            \
	int main(int argc, char *argv[]) {                                                                                 \
		App app(argc, argv);                                                                                           \
		if (!SettingsFixture::startSipThread()) return 1;                                                              \
		TestClass test;                                                                                                \
		return QTest::qExec(&test, argc, argv);                                                                        \
	}
