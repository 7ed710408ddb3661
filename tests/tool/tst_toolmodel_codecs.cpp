// Presence conversion, audio devices and downloaded codecs of the model layer.
#include "../common/TestPaths.h"
#include "ToolTestCore.h"
#include "base/paths/AppPaths.h"
#include "model/tool/CodecManifest.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Core.h"
#include "vantrope/PayloadType.h"
#include "vantrope/Presence.h"

#include <QDir>
#include <QTest>

using Presence = VantropeEnums::Presence;
using Activity = vantrope::PresenceActivity::Type;
// Lets this enum travel in a QTest column; addColumn and QFETCH need the metatype.
Q_DECLARE_METATYPE(Activity)

namespace {
// Replaces what the file held before. True only when every byte was accepted.
bool writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
// A missing file reads as empty, so comparing with a non-empty text also proves that the file
// exists.
QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Three separate areas share one core, which lives in the test's own thread and is called
// directly. The presence and device slots leave nothing behind; the two codec slots work in the
// same folder, so the first empties it for the second.
class TestToolModelCodecs : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::shared_ptr<CoreModel> mModel;
	QString mCodecs;
	QTranslator mEnglish;

	// Tells whether the plugin's codec has reached the core, by looking for its MIME type among
	// the audio payloads.
	bool offersL16() {
		for (const auto &payload : mModel->getCore()->getAudioPayloadTypes())
			if (payload->getMimeType() == "L16") return true;
		return false;
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		mModel = tooltest::startCore(mDir, "[sip]\nsip_udp_port=-1\nsip_tcp_port=-1\nsip_tls_port=-1\n"
		                                   "[storage]\nuri=$DIR/data.db\n");
		QVERIFY(mModel && mModel->getCore());
		QVERIFY(tooltest::installCatalogue(mEnglish, "en"));
		mCodecs = AppPaths::getCodecsDirPath();
		QVERIFY(QDir(mCodecs).exists());
	}
	void cleanupTestCase() { mModel->getCore()->stop(); }

	// Online is the one state without an activity. Do-not-disturb is sent as Other, with the
	// description "dnd" to tell it from any other use of that type.
	void presenceBothWays_data() {
		QTest::addColumn<Presence>("presence");
		QTest::addColumn<bool>("hasActivity");
		QTest::addColumn<Activity>("activity");
		QTest::addColumn<QString>("description");
		QTest::newRow("online") << Presence::Online << false << Activity::Unknown << "";
		QTest::newRow("busy") << Presence::Busy << true << Activity::Busy << "busy";
		QTest::newRow("do not disturb") << Presence::DoNotDisturb << true << Activity::Other << "dnd";
		QTest::newRow("offline") << Presence::Offline << true << Activity::PermanentAbsence << "offline";
		QTest::newRow("away") << Presence::Away << true << Activity::Away << "away";
	}
	void presenceBothWays() {
		QFETCH(Presence, presence);
		QFETCH(bool, hasActivity);
		QFETCH(Activity, activity);
		QFETCH(QString, description);
		const auto model = ToolModel::buildPresenceModel(presence);
		QVERIFY(model);
		// Holds for the offline row as well: the activity carries the difference, not the basic
		// status.
		QCOMPARE(model->getBasicStatus(), vantrope::PresenceBasicStatus::Open);
		QCOMPARE(bool(model->getActivity()), hasActivity);
		if (hasActivity) {
			QCOMPARE(model->getActivity()->getType(), activity);
			QCOMPARE(QString::fromStdString(model->getActivity()->getDescription()), description);
		}
		// No note was given, so none may be added.
		QVERIFY(model->getNthService(0)->getNotes().empty());
		QCOMPARE(ToolModel::toAppPresence(model), presence);
		// And as it travels: through the document a peer receives.
		QCOMPARE(ToolModel::toAppPresence(vantrope::PresenceModel::fromPidf(model->toPidf("sip:me@example.org"))),
		         presence);
	}

	void presenceEdges() {
		// Undefined has no model, even when a note comes with it.
		QVERIFY(!ToolModel::buildPresenceModel(Presence::Undefined, "ignored"));
		QCOMPARE(ToolModel::toAppPresence(nullptr), Presence::Undefined);

		// A note is tagged with the language of the default locale, here "de" from de_DE. The
		// locale is reset right after the model is built, as the tag is already set by then.
		QLocale::setDefault(QLocale("de_DE"));
		const auto noted = ToolModel::buildPresenceModel(Presence::Away, "Mittagspause");
		QLocale::setDefault(QLocale::c());
		const auto notes = noted->getNthService(0)->getNotes();
		QCOMPARE(notes.size(), size_t(1));
		QCOMPARE(notes.front()->getLang(), std::string("de"));
		QCOMPARE(notes.front()->getContent(), std::string("Mittagspause"));

		auto closed = mModel->getCore()->createPresenceModel();
		closed->setBasicStatus(vantrope::PresenceBasicStatus::Closed);
		// The same activity as Offline, but closed and without the "offline" description: it is
		// not read as Offline.
		closed->setActivity(Activity::PermanentAbsence, "");
		QCOMPARE(ToolModel::toAppPresence(closed), Presence::Undefined);
		auto sleeping = mModel->getCore()->createPresenceModel();
		// An activity that none of the application's states uses maps to Undefined.
		sleeping->setActivity(Activity::Sleeping, "");
		QCOMPARE(ToolModel::toAppPresence(sleeping), Presence::Undefined);
	}

	void audioDevices() {
		const QVariantMap unknown{{"id", QString()}, {"display_name", "Unknown device name"}};
		QCOMPARE(ToolModel::audioDeviceToMap(nullptr), unknown);
		const auto microphone = std::make_shared<vantrope::AudioDevice>("mic-1", "WASAPI", "Microphone", 1);
		// The shown name is put together from driver and device: "WASAPI" and "Microphone" give
		// "WASAPI: Microphone".
		const QVariantMap named{{"id", "mic-1"}, {"display_name", "WASAPI: Microphone"}};
		QCOMPARE(ToolModel::audioDeviceToMap(microphone), named);
		// Every machine has the null device, for both directions.
		const QString null = vantrope::AudioDevice::NullId;
		QVERIFY(ToolModel::findAudioDevice(null, 1) && ToolModel::findAudioDevice(null, 2));
		// Identifiers are matched with regard to case.
		QVERIFY(!ToolModel::findAudioDevice(null.toUpper(), 1));
		// The device built above is a bare object that the core does not know.
		QVERIFY(!ToolModel::findAudioDevice("mic-1", 1));
	}

	// A staged update replaces its library only when it is what was downloaded.
	void stagedUpdates() {
		QDir folder(mCodecs);
		// Four staged files: a is recorded and unchanged, b has no record, c is altered after its
		// digest was recorded, and d is recorded but has its suffix in upper case. Only a may
		// replace its library.
		QVERIFY(writeFile(folder.filePath("a.so"), "old"));
		QVERIFY(writeFile(folder.filePath("a.so.in"), "new"));
		QVERIFY(CodecManifest::record(mCodecs, "a.so.in"));
		QVERIFY(writeFile(folder.filePath("b.so.in"), "unverified"));
		QVERIFY(writeFile(folder.filePath("c.so.in"), "recorded"));
		QVERIFY(CodecManifest::record(mCodecs, "c.so.in"));
		QVERIFY(writeFile(folder.filePath("c.so.in"), "changed since"));
		QVERIFY(writeFile(folder.filePath("d.SO.in"), "upper case"));
		QVERIFY(CodecManifest::record(mCodecs, "d.SO.in"));

		ToolModel::updateCodecs();

		QCOMPARE(readFile(folder.filePath("a.so")), QByteArray("new"));
		QVERIFY(!folder.exists("a.so.in"));
		// Only a.so.in was recorded, so the record must have followed the file to its new name;
		// otherwise the library could not be loaded later.
		QVERIFY(CodecManifest::verify(mCodecs, "a.so"));
		QVERIFY(folder.exists("b.so.in") && !folder.exists("b.so"));
		QVERIFY(folder.exists("c.so.in") && !folder.exists("c.so"));
		QVERIFY(folder.exists("d.SO.in") && !folder.exists("d.SO"));
		// Empties the folder for the next slot but keeps the manifest.
		for (const QString &name : folder.entryList(QDir::Files))
			if (name != CodecManifest::FileName) QVERIFY(folder.remove(name));
	}

	// Only a library whose digest was recorded at download is loaded; its codecs then join the core's.
	void downloadedLibrariesLoad() {
		const QString library = QDir(mCodecs).filePath("libl16.so");
		QVERIFY(QFile::copy(testpaths::buildPath(CODEC_PLUGIN), library));
		// A file that is no library lies beside it and must not disturb the loading.
		QVERIFY(writeFile(QDir(mCodecs).filePath("notes.txt"), "not a library"));
		// The core must not offer the codec by itself, or the last check would prove nothing.
		QVERIFY(!offersL16());

		ToolModel::loadDownloadedCodecs();
		// The library is in place but has no recorded digest, so it is passed over.
		QVERIFY(!offersL16());

		QVERIFY(CodecManifest::record(mCodecs, "libl16.so"));
		// The same call again: the record is all that has changed, and the running core gains the
		// codec without a restart.
		ToolModel::loadDownloadedCodecs();
		QVERIFY(offersL16());
	}
};

QTEST_GUILESS_MAIN(TestToolModelCodecs)
#include "tst_toolmodel_codecs.moc"
