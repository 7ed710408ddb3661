// Video calls between our core and baresip, an independent SIP client, straight
// over the loopback interface: VP8 both ways, whichever side calls; and our screen
// shared with it (on an X display: the test runs under Xvfb).
#include <QTemporaryDir>
#include <QTest>

#include "Baresip.h"
#include "CallFixtures.h"
#include "MediaRelay.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using callfixtures::Peer;
using mediarelay::MediaRelay;
using mediarelay::Toward;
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

// The port of each m= line of an SDP body whose medium is `kind`, in order.
QList<int> mediaPorts(const QByteArray &sdp, const QString &kind) {
	QList<int> ports;
	static const QRegularExpression line(R"((?m)^m=(\w+) (\d+) )");
	for (auto match = line.globalMatch(QString::fromLatin1(sdp)); match.hasNext();) {
		const auto found = match.next();
		if (found.captured(1) == kind) ports << found.captured(2).toInt();
	}
	return ports;
}
} // namespace

class TestBaresip : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void videoBothWays_data();
	void videoBothWays();
	void screenSharedWithBaresip();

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

// We share the X display's screen with baresip. baresip takes one video stream a call: it
// answers our slides line with port 0, and the screen goes on the main video line in place
// of our camera, at the screen's size; once sharing ends, the camera's pictures come again.
void TestBaresip::screenSharedWithBaresip() {
	const QString base = mDir.path() + "/run" + QString::number(++mRun);
	Baresip baresip;
	QVERIFY2(baresip.start(base + "/baresip", {}).isEmpty(), "baresip does not start");
	Peer bob;
	QVERIFY(bob.start(base, "bob", kVideo));
	MediaRelay relay;
	QByteArray offer, answer;
	relay.tamperSdp = [&](const QByteArray &sdp, Toward toward) {
		(toward == Toward::Callee ? offer : answer) = sdp;
		return sdp;
	};
	QVERIFY(relay.start(baresip.port));
	auto params = videoParams(bob);
	params->enableScreenSharing(true);
	auto call = bob.core()->inviteAddressWithParams(
	    Factory::get()->createAddress(QString("sip:baresip@127.0.0.1:%1").arg(relay.sipPort()).toStdString()), params);
	QVERIFY(call);
	auto screen = Factory::get()->createVideoSourceDescriptor();
	screen->setScreenSharing(VideoSourceScreenSharingType::Display, VideoSourceDescriptor::displayPayload(0));
	call->setVideoSource(screen);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 10000);
	QVERIFY(baresip.control.waitForEvent("CALL_ESTABLISHED", 5000));

	// The evidence: two video lines offered, the second our slides; baresip refuses that one.
	QCOMPARE(mediaPorts(offer, "video").size(), 2);
	QVERIFY(offer.contains("a=content:slides"));
	const auto answered = mediaPorts(answer, "video");
	QVERIFY2(answered.size() == 2 && answered[0] > 0 && answered[1] == 0, answer.constData());

	// What baresip shows is our screen, decoded at the screen's size, and more of it goes on coming.
	std::optional<Baresip::Received> received;
	QTRY_VERIFY_WITH_TIMEOUT((received = baresip.received()) && received->pictures >= 10, 20000);
	QCOMPARE(received->codec, QString("VP8"));
	QVERIFY2(received->size != kOurSize && received->size.width() >= 640,
	         qPrintable(QString("%1x%2").arg(received->size.width()).arg(received->size.height())));
	qInfo("baresip shows our screen at %dx%d", received->size.width(), received->size.height());
	const qint64 more = received->pictures + 10;
	QTRY_VERIFY_WITH_TIMEOUT((received = baresip.received()) && received->pictures >= more, 20000);

	// Sharing ends: the camera's pictures take the main line again.
	params = call->getParams()->clone();
	params->enableScreenSharing(false);
	QCOMPARE(call->update(params), 0);
	QTRY_VERIFY_WITH_TIMEOUT((received = baresip.received()) && received->size == kOurSize, 20000);
	QCOMPARE(call->terminate(), 0);
	QVERIFY(baresip.control.waitForEvent("CALL_CLOSED", 5000));
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 5000);
}

QTEST_GUILESS_MAIN(TestBaresip)
#include "tst_vantrope_baresip.moc"
