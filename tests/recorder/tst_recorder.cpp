// The voice-message recorder in its two threads over the application's running
// core: a handle records the null capture's tone into the recordings folder,
// reports its state, length, level and errors, and lets go of what it holds.
#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/MediaProbe.h"
#include "core/recorder/RecorderCore.h"
#include "core/recorder/RecorderGui.h"
#include "model/recorder/RecorderModel.h"
#include "vantrope/Recorder.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace accountfixture;
using State = VantropeEnums::RecorderState;

namespace {
QTemporaryDir &folder() {
	static QTemporaryDir dir;
	return dir;
}

QString recordingsFolder() {
	return folder().filePath("recordings");
}

QStringList recordings() {
	return QDir(recordingsFolder()).entryList(QDir::Files, QDir::Name);
}

// A handle whose recorder is built.
std::unique_ptr<RecorderGui> readyRecorder() {
	auto gui = std::make_unique<RecorderGui>();
	QSignalSpy ready(gui.get(), &RecorderGui::ready);
	if (!ready.wait(5000)) return nullptr;
	return gui;
}

// Asks for the length until it passes `atLeast`.
bool durationPasses(RecorderCore *core, int atLeast) {
	return QTest::qWaitFor(
	    [&]() {
		    emit core->lRefresh();
		    return core->getDuration() > atLeast;
	    },
	    5000);
}

void setSavedCallsFolder(const QString &path) {
	inSipThread([path]() { core()->getConfig()->setString("ui", "saved_calls_folder", path.toStdString()); });
}
} // namespace

class TestRecorder : public QObject {
	Q_OBJECT
private slots:
	void init() { setSavedCallsFolder(recordingsFolder()); }

	// Start, pause and stop as the composer does, and the file ffprobe reads back.
	void recordsAVoiceMessage() {
		RecorderGui gui;
		auto *core = gui.getCore();
		QCOMPARE(core->getState(), State::Closed);
		QCOMPARE(core->getFile(), QString());
		QCOMPARE(core->getDuration(), 0);
		QCOMPARE(core->getCaptureVolume(), 0.f);
		QVERIFY(!core->getModel());
		// Asked before the recorder exists: nothing is recorded.
		QSignalSpy ready(&gui, &RecorderGui::ready);
		QSignalSpy states(&gui, &RecorderGui::stateChanged);
		emit core->lStart();
		QVERIFY(ready.wait(5000));
		settle();
		QCOMPARE(states.count(), 0);
		QCOMPARE(recordings(), QStringList());
		QVERIFY(core->getModel());
		QCOMPARE(core->getDuration(), 0);

		QSignalSpy files(core, &RecorderCore::fileChanged);
		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Running, 5000);
		QCOMPARE(states.count(), 1);
		QCOMPARE(states.at(0).at(0).value<State>(), State::Running);
		QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 5000);
		const QFileInfo file(core->getFile());
		QCOMPARE(file.absolutePath(), recordingsFolder());
		QVERIFY2(QRegularExpression("^vocal_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-\\d{3}\\.mka$")
		             .match(file.fileName())
		             .hasMatch(),
		         qPrintable(file.fileName()));
		QVERIFY(durationPasses(core, 600));
		// The null capture's tone, in whole dBFS.
		QVERIFY2(core->getCaptureVolume() > -30.f, qPrintable(QString::number(core->getCaptureVolume())));
		QCOMPARE(core->getCaptureVolume(), std::trunc(core->getCaptureVolume()));

		emit core->lPause();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Paused, 5000);
		auto recorder = fromSipThread([model = core->getModel()]() { return model->getRecorder(); });
		emit core->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Closed, 5000);
		QCOMPARE(states.count(), 3);
		emit core->lRefresh();
		settle();
		// What the chat makes the message of: the same recorder, its file complete.
		QCOMPARE(fromSipThread([model = core->getModel()]() { return model->getRecorder(); }), recorder);
		QCOMPARE(core->getFile(), file.absoluteFilePath());
		const int duration = fromSipThread([recorder]() { return recorder->getDuration(); });
		QCOMPARE(core->getDuration(), duration);
		QVERIFY(duration > 600);
		const auto probed = mediaprobe::probe(file.absoluteFilePath());
		QCOMPARE(probed.format, QString("matroska,webm"));
		QCOMPARE(probed.audioCodec, QString("opus"));
		QCOMPARE(probed.videoCodec, QString());
		QVERIFY2(std::abs(probed.durationMs - duration) <= 50,
		         qPrintable(QString("%1 against %2").arg(probed.durationMs).arg(duration)));
	}

	// Each failure of a start reaches the handle in the model's own words, and the state and
	// file are read back from the recorder all the same.
	void startFailures() {
		auto gui = readyRecorder();
		QVERIFY(gui);
		auto *core = gui->getCore();
		QSignalSpy errors(gui.get(), &RecorderGui::errorChanged);
		QSignalSpy coreErrors(core, &RecorderCore::errorChanged);

		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Running, 5000);
		const QString first = core->getFile();
		// A second start while paused: the recorder has a file open and takes no other.
		emit core->lPause();
		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
		QVERIFY2(QRegularExpression("^Unable to open safe file path for : vocal_[-_0-9]+\\.mka\\.$")
		             .match(errors.at(0).at(0).toString())
		             .hasMatch(),
		         qPrintable(errors.at(0).at(0).toString()));
		QCOMPARE(coreErrors.count(), 1);
		QCOMPARE(coreErrors.at(0).at(0).toString(), errors.at(0).at(0).toString());
		QCOMPARE(core->getState(), State::Paused);
		emit core->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Closed, 5000);
		QCOMPARE(core->getFile(), first);

		// A folder that is not there: nothing opens, and the model builds no folder.
		const QString missing = folder().filePath("missing/");
		setSavedCallsFolder(missing);
		auto other = readyRecorder();
		QVERIFY(other);
		QSignalSpy otherErrors(other.get(), &RecorderGui::errorChanged);
		emit other->getCore()->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(otherErrors.count(), 1, 5000);
		QVERIFY(otherErrors.at(0).at(0).toString().startsWith("Unable to open safe file path for : vocal_"));
		settle();
		QCOMPARE(other->getCore()->getState(), State::Closed);
		QCOMPARE(other->getCore()->getFile(), QString());
		QVERIFY(!QFileInfo::exists(missing));
	}

	// The setters tell only a change; a fractional level is compared as it comes.
	void settersTellChanges() {
		RecorderCore core(nullptr);
		QSignalSpy durations(&core, &RecorderCore::durationChanged);
		QSignalSpy volumes(&core, &RecorderCore::captureVolumeChanged);
		QSignalSpy files(&core, &RecorderCore::fileChanged);
		QSignalSpy states(&core, &RecorderCore::stateChanged);
		core.setDuration(0);
		core.setCaptureVolume(0.f);
		core.setFile(QString());
		core.setState(State::Closed);
		QCOMPARE(durations.count() + volumes.count() + files.count() + states.count(), 0);
		core.setDuration(20);
		core.setDuration(20);
		core.setCaptureVolume(-42.7f);
		QCOMPARE(core.getCaptureVolume(), -42.f);
		QCOMPARE(core.property("captureVolume").toInt(), -42);
		core.setCaptureVolume(-42.f);
		core.setCaptureVolume(0.5f);
		core.setCaptureVolume(0.5f);
		QCOMPARE(core.getCaptureVolume(), 0.f);
		core.setState(State::Running);
		QCOMPARE(durations.count(), 1);
		QCOMPARE(volumes.count(), 3);
		QCOMPARE(states.count(), 1);
	}

	// A handle dropped mid-recording lets go of the microphone and of its half-made file, whose
	// message will never be sent.
	void droppedWhileRunning() {
		auto gui = readyRecorder();
		QVERIFY(gui);
		auto *core = gui->getCore();
		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), State::Running, 5000);
		const QString file = core->getFile();
		QVERIFY(QFileInfo::exists(file));
		std::weak_ptr<vantrope::Recorder> recorder =
		    fromSipThread([model = core->getModel()]() { return model->getRecorder(); });
		QPointer<RecorderCore> watched(core);
		emit core->lRefresh(); // already posted: still runs
		gui.reset();
		QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([recorder]() { return recorder.expired(); }), 5000);
		QVERIFY(!QFileInfo::exists(file));
	}

	// Dropped before its build ran: the build still runs, then everything goes.
	void droppedBeforeItsBuild() {
		auto gui = std::make_unique<RecorderGui>();
		QPointer<RecorderCore> watched(gui->getCore());
		gui.reset();
		QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 5000);
	}

	// The model alone: pause and stop tell the state whatever the recorder answers.
	void modelReportsEveryRequest() {
		const QStringList wrong = fromSipThread([]() {
			QStringList wrong;
			auto check = [&wrong](bool ok, const char *what) {
				if (!ok) wrong << what;
			};
			auto recorder = core()->createRecorder(core()->createRecorderParams());
			auto model = makeQObject_ptr<RecorderModel>(recorder);
			QSignalSpy states(model.get(), &RecorderModel::stateChanged);
			model->pause();
			model->stop();
			check(states.count() == 2, "pause and stop of a closed recorder are silent");
			check(model->getRecorder() == recorder, "another recorder");
			check(model->getState() == vantrope::Recorder::State::Closed, "not closed");
			return wrong;
		});
		QCOMPARE(wrong, QStringList());
	}
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!folder().isValid() || !QDir().mkpath(recordingsFolder())) return 1;
	const QString tone = folder().filePath("tone.wav");
	if (!callfixtures::writeToneWav(tone, 48000, 440, 12000, 2)) return 1;
	if (!start(
	        QString("[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\nnull_capture_wav=%1\n").arg(tone)))
		return 1;
	TestRecorder test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_recorder.moc"
