// Video calls between our core and baresip, an independent SIP client, straight
// over the loopback interface: VP8 both ways, whichever side calls.
#include <QTemporaryDir>
#include <QTest>

#include "Baresip.h"
#include "CallFixtures.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using callfixtures::Peer;
using testpeers::Baresip;

namespace {
// Each side sends a size of its own, so that each can tell the other's pictures from an echo.
const QSize kOurSize(320, 240);
const QSize kBaresipSize(352, 288);
const QString kVideo = QString("[video]\ndevice=TestPattern: Test pattern\nsize=%1x%2\nframerate=30\n")
                           .arg(kOurSize.width())
                           .arg(kOurSize.height());

std::shared_ptr<CallParams> videoParams(const Peer &peer) {
	auto params = peer.core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->enableCamera(true);
	params->setVideoDirection(MediaDirection::SendRecv);
	return params;
}
} // namespace

class TestBaresip : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void videoBothWays_data();
	void videoBothWays();

private:
	QTemporaryDir mDir;
	int mRun = 0;
};

void TestBaresip::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY2(!Baresip::executable().isEmpty(), "baresip is not installed");
	for (const char *module : {"vp8.so", "fakevideo.so", "ctrl_tcp.so", "aubridge.so"})
		QVERIFY2(QFile::exists(QString("%1/%2").arg(Baresip::kModules, module)), module);
}

void TestBaresip::videoBothWays_data() {
	QTest::addColumn<bool>("weCall");
	QTest::newRow("we call baresip") << true;
	QTest::newRow("baresip calls us") << false;
}

void TestBaresip::videoBothWays() {
	QFETCH(bool, weCall);
	const QString base = mDir.path() + "/run" + QString::number(++mRun);
	Baresip baresip;
	Baresip::Video video;
	video.size = kBaresipSize;
	const QString error = baresip.start(base + "/baresip", video);
	QVERIFY2(error.isEmpty(), qPrintable(error));
	Peer bob;
	QVERIFY(bob.start(base, "bob", kVideo));

	std::shared_ptr<Call> call;
	if (weCall) {
		call = bob.core()->inviteAddressWithParams(Factory::get()->createAddress(baresip.uri().toStdString()),
		                                           videoParams(bob));
		QVERIFY(call);
	} else {
		QVERIFY(baresip.control.command("dial", bob.uri()));
		QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
		call = bob.events->created.front();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::IncomingReceived, 5000);
		QCOMPARE(call->acceptWithParams(videoParams(bob)), 0);
	}
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 10000);
	QVERIFY(baresip.control.waitForEvent("CALL_ESTABLISHED", 5000));
	QVERIFY(call->getCurrentParams()->videoEnabled());
	QCOMPARE(call->getCurrentParams()->getVideoDirection(), MediaDirection::SendRecv);

	// Our side: baresip's pictures, at its size, drawn by the renderer.
	std::unique_ptr<internal::VideoRenderer> renderer(
	    static_cast<internal::VideoRenderer *>(call->createNativeVideoWindowId()));
	call->setNativeVideoWindowId(renderer.get());
	QTRY_VERIFY_WITH_TIMEOUT(renderer->output()->presented() >= 30, 15000);
	QCOMPARE(renderer->output()->frame().size(), kBaresipSize);

	// baresip's side: ours, decoded as VP8 at our size and handed to its display.
	std::optional<Baresip::Received> received;
	QTRY_VERIFY_WITH_TIMEOUT((received = baresip.received()) && received->pictures >= 30, 15000);
	QCOMPARE(received->codec, QString("VP8"));
	QCOMPARE(received->sentCodec, QString("VP8"));
	QCOMPARE(received->size, kOurSize);
	// Both go on: thirty more pictures each way, not a few key frames.
	const qint64 more = received->pictures + 30;
	const uint64_t shown = renderer->output()->presented() + 30;
	QTRY_VERIFY_WITH_TIMEOUT((received = baresip.received()) && received->pictures >= more, 15000);
	QTRY_VERIFY_WITH_TIMEOUT(renderer->output()->presented() >= shown, 15000);

	QCOMPARE(call->terminate(), 0);
	QVERIFY(baresip.control.waitForEvent("CALL_CLOSED", 5000));
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 5000);
}

QTEST_GUILESS_MAIN(TestBaresip)
#include "tst_vantrope_baresip.moc"
