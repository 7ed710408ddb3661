/*
 * Checks the conversions between the program's enumerations and their texts, the core's types, QML
 * lists and QML itself. initTestCase() installs the English catalogue and registers the
 * enumerations before the data functions run, which matters because texts_data() calls the
 * converters while it builds its table. Several rows pass values outside an enumeration to fix
 * what the converter gives back then: an empty text, a null text or a default. qmlAccess()
 * evaluates small QML documents in a real engine.
 */
#include "base/enums/VantropeEnums.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTranslator>

using namespace VantropeEnums;

class TestEnums : public QObject {
	Q_OBJECT
	QTranslator mEnglish;

private slots:
	void initTestCase() {
		// The texts come from the compiled-in English catalogue, as in the program.
		QVERIFY(mEnglish.load(QStringLiteral(":/data/languages/en.qm")));
		// Qt keeps only the pointer, so the translator is a member and lives as long as the test
		// object.
		QVERIFY(QCoreApplication::installTranslator(&mEnglish));
		registerEnumsForQml();
	}

	void audioOnlyLayoutReadsBackAsGrid() {
		// AudioOnly is sent as Layout::Grid, which reads back as Grid, so a round trip does not
		// restore it.
		QCOMPARE(conferenceLayoutToSip(ConferenceLayout::AudioOnly), vantrope::Conference::Layout::Grid);
		QCOMPARE(conferenceLayoutToSip(ConferenceLayout::ActiveSpeaker), vantrope::Conference::Layout::ActiveSpeaker);
		QCOMPARE(conferenceLayoutFromSip(conferenceLayoutToSip(ConferenceLayout::AudioOnly)), ConferenceLayout::Grid);
	}

	void logLevels_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<int>("level");
		QTest::newRow("debug") << int(QtDebugMsg) << int(vantrope::LogLevel::Debug);
		QTest::newRow("info is message, not trace") << int(QtInfoMsg) << int(vantrope::LogLevel::Message);
		QTest::newRow("warning") << int(QtWarningMsg) << int(vantrope::LogLevel::Warning);
		QTest::newRow("critical") << int(QtCriticalMsg) << int(vantrope::LogLevel::Error);
		QTest::newRow("fatal") << int(QtFatalMsg) << int(vantrope::LogLevel::Fatal);
		// 42 is no Qt message type; such a value must fall to Trace, the level that info messages
		// must not get.
		QTest::newRow("unknown") << 42 << int(vantrope::LogLevel::Trace);
	}
	void logLevels() {
		QFETCH(int, type);
		QFETCH(int, level);
		QCOMPARE(int(qtMsgTypeToLogLevel(static_cast<QtMsgType>(type))), level);
	}

	void texts_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("expected");
		const std::pair<ChatMessageState, const char *> states[] = {
		    {ChatMessageState::StateIdle, "idle"},
		    {ChatMessageState::StateInProgress, "delivery in progress"},
		    {ChatMessageState::StateDelivered, "sent"},
		    {ChatMessageState::StateNotDelivered, "error"},
		    {ChatMessageState::StateFileTransferError, "cannot get file from server"},
		    {ChatMessageState::StateFileTransferDone, "file transfer has been completed successfully"},
		    {ChatMessageState::StateDeliveredToUser, "received"},
		    {ChatMessageState::StateDisplayed, "read"},
		    {ChatMessageState::StateFileTransferInProgress, "file transfer in progress"},
		    {ChatMessageState::StatePendingDelivery, "pending delivery"},
		    {ChatMessageState::StateFileTransferCancelling, "file transfer canceled"},
		    {ChatMessageState::StateQueued, ""}};
		for (auto [state, english] : states)
			QTest::addRow("message %d", int(state)) << chatMessageStateToString(state) << english;

		QTest::newRow("incoming") << callDirToString(CallDir::Incoming) << "Incoming";
		QTest::newRow("outgoing") << callDirToString(CallDir::Outgoing) << "Outgoing";
		QTest::newRow("dir out of range") << callDirToString(CallDir(5)) << "";
		QTest::newRow("status") << callStatusToString(CallStatus::AcceptedElsewhere) << "AcceptedElsewhere";
		QTest::newRow("status out of range") << callStatusToString(CallStatus(9)) << "";
		QTest::newRow("grid") << conferenceLayoutToString(ConferenceLayout::Grid) << "Grid";
		QTest::newRow("speaker") << conferenceLayoutToString(ConferenceLayout::ActiveSpeaker) << "Active speaker";
		QTest::newRow("audio only") << conferenceLayoutToString(ConferenceLayout::AudioOnly) << "Audio only";
		// Unlike the call and encryption converters, which give an empty text, an unknown layout
		// reads as "Audio only"; choiceLists() expects the same for 7.
		QTest::newRow("layout out of range") << conferenceLayoutToString(ConferenceLayout(-1)) << "Audio only";
		QTest::newRow("zrtp") << mediaEncryptionToString(MediaEncryption::Zrtp) << "Post quantum ZRTP";
		QTest::newRow("no encryption") << mediaEncryptionToString(MediaEncryption::None) << "None";
		QTest::newRow("encryption out of range") << mediaEncryptionToString(MediaEncryption(4)) << "";
		QTest::newRow("security level") << conferenceSecurityLevelToString(ConferenceSecurityLevel::PointToPoint)
		                                << "Point to point";
		QTest::newRow("transport") << transportTypeToString(TransportType::Dtls) << "DTLS";
		QTest::newRow("presence") << presenceToString(Presence::DoNotDisturb) << "DoNotDisturb";
	}
	void texts() {
		QFETCH(QString, text);
		QFETCH(QString, expected);
		QCOMPARE(text, expected);
		// QCOMPARE treats a null and an empty QString as equal, so the rows expecting "" need this
		// check to tell them apart.
		QVERIFY(!text.isNull());
	}

	// Presence differs from the converters in texts(): a value without a key gives a null text,
	// not merely an empty one.
	void presenceWithoutKeyIsNull() { QVERIFY(presenceToString(Presence(42)).isNull()); }

	void fromString_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("transport");
		QTest::addColumn<int>("presence");
		QTest::newRow("lower-case transport") << "tls" << int(TransportType::Tls) << int(Presence::Undefined);
		QTest::newRow("mixed case") << "DtLs" << int(TransportType::Dtls) << int(Presence::Undefined);
		QTest::newRow("tcp") << "tcp" << int(TransportType::Tcp) << int(Presence::Undefined);
		// Blanks are not trimmed, so " tls" is no known transport and falls back to Udp, although
		// letter case is ignored.
		QTest::newRow("blank before") << " tls" << int(TransportType::Udp) << int(Presence::Undefined);
		QTest::newRow("blank after") << "tls " << int(TransportType::Udp) << int(Presence::Undefined);
		QTest::newRow("empty") << "" << int(TransportType::Udp) << int(Presence::Undefined);
		QTest::newRow("presence key") << "Away" << int(TransportType::Udp) << int(Presence::Away);
		// Each text goes through both parsers: "away" misses the presence key "Away" and gives
		// Undefined, and it names no transport, hence Udp.
		QTest::newRow("presence is case-sensitive") << "away" << int(TransportType::Udp) << int(Presence::Undefined);
	}
	void fromString() {
		QFETCH(QString, text);
		QFETCH(int, transport);
		QFETCH(int, presence);
		QCOMPARE(int(transportTypeFromString(text)), transport);
		QCOMPARE(int(presenceFromString(text)), presence);
	}

	void choiceLists() {
		// MediaEncryption(4) lies outside the enumeration; its entry must stay in the list as an
		// empty map, so the size is 2 and positions match the input.
		const QVariantList encryptions = mediaEncryptionsToVariantList({MediaEncryption::Srtp, MediaEncryption(4)});
		QCOMPARE(encryptions.size(), 2);
		const QVariantMap srtp = encryptions[0].toMap();
		// The id must hold the enumeration type itself; value<>() on the next line could also
		// convert from an int.
		QCOMPARE(srtp.value("id").metaType(), QMetaType::fromType<MediaEncryption>());
		QCOMPARE(srtp.value("id").value<MediaEncryption>(), MediaEncryption::Srtp);
		QCOMPARE(srtp.value("display_name").toString(), QStringLiteral("SRTP"));
		QVERIFY(encryptions[1].toMap().isEmpty());

		const QVariantList layouts =
		    conferenceLayoutsToVariantList({ConferenceLayout::AudioOnly, ConferenceLayout::Grid, ConferenceLayout(7)});
		QCOMPARE(layouts.size(), 3);
		QCOMPARE(layouts[0].toMap().value("id").value<ConferenceLayout>(), ConferenceLayout::AudioOnly);
		QCOMPARE(layouts[1].toMap().value("display_name").toString(), QStringLiteral("Grid"));
		QCOMPARE(layouts[2].toMap().value("display_name").toString(), QStringLiteral("Audio only"));
	}

	// QML reaches an enumerator only through its enumeration.
	void qmlAccess() {
		registerEnumsForQml(); // again, as after a core restart
		QQmlEngine engine;
		QQmlComponent component(&engine);
		component.setData("import QtQml\nimport Vantrope 1.0\nQtObject {\n"
		                  "  property var scoped: VantropeEnums.CallState.Released\n"
		                  "  property var unscoped: VantropeEnums.Released\n"
		                  "  property var source: VantropeEnums.MagicSearchSource.All\n}",
		                  QUrl());
		// Declared after the engine and the component, so it is destroyed before them. create()
		// returns null on failure, which the next line reports.
		std::unique_ptr<QObject> object(component.create());
		QVERIFY2(object, qPrintable(component.errorString()));
		QCOMPARE(object->property("scoped").toInt(), 19);
		// In QML a missing name evaluates to undefined, which arrives here as an invalid QVariant
		// rather than as an error.
		QVERIFY(!object->property("unscoped").isValid());
		QCOMPARE(object->property("source").toInt(), -1);

		QQmlComponent creation(&engine);
		creation.setData("import Vantrope 1.0\nVantropeEnums {}", QUrl());
		// QML must know the type yet refuse to create it: the document fails to compile, and the
		// error text has to say why.
		QVERIFY(creation.isError());
		QVERIFY2(creation.errorString().contains("Only enums"), qPrintable(creation.errorString()));
	}
};

QTEST_GUILESS_MAIN(TestEnums)
#include "tst_enums.moc"
