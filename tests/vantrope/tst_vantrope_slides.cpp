// The shared screen's own video line in the offer/answer of two sessions in one process:
// a second m=video line marked as slides (RFC 4796), taken by a peer that receives video,
// refused with port 0 by one that does not take it, and given up with port 0 once sharing ends.
#include <QTest>
#include <re.h>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/AudioCodec.h"
#include "vantrope/media/MediaSession.h"

using vantrope::MediaDirection;
using vantrope::internal::ReHandle;
using vantrope::media::MediaSession;

namespace {
// One m= section of a description. The port starts at -1 so that a line without one is not
// mistaken for a refused line, whose port is 0.
struct MediaLine {
	std::string kind;
	int port = -1;
	std::string attributes; // its a= lines, each ended by a newline
};

// Reads the buffer without moving its position, so the same description can still be copied and
// handed to a session afterwards. Attributes ahead of the first m= line belong to the whole
// session and are left out.
std::vector<MediaLine> mediaLines(const ReHandle<struct mbuf> &description) {
	std::vector<MediaLine> lines;
	std::istringstream in(
	    std::string(reinterpret_cast<const char *>(mbuf_buf(description.get())), mbuf_get_left(description.get())));
	std::string line;
	while (std::getline(in, line)) {
		// SDP lines end in CRLF and getline stops at the LF; a CR left on the line would keep has
		// from matching any attribute.
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (line.rfind("m=", 0) == 0) {
			std::istringstream fields(line.substr(2));
			MediaLine media;
			fields >> media.kind >> media.port;
			lines.push_back(media);
		} else if (line.rfind("a=", 0) == 0 && !lines.empty()) {
			lines.back().attributes += line.substr(2) + "\n";
		}
	}
	return lines;
}

// The added newline ties the match to the end of an attribute: content:slides is not found in
// content:slides,alt.
bool has(const MediaLine &line, const std::string &attribute) {
	return line.attributes.find(attribute + "\n") != std::string::npos;
}

// A description read again from its start, as the network hands it over.
ReHandle<struct mbuf> copy(const ReHandle<struct mbuf> &description) {
	ReHandle<struct mbuf> mb(mbuf_alloc(mbuf_get_left(description.get()) + 1));
	mbuf_write_mem(mb.get(), mbuf_buf(description.get()), mbuf_get_left(description.get()));
	// Writing leaves the position at the end; without this step the session would find nothing
	// left to read.
	mb.get()->pos = 0;
	return mb;
}

MediaSession::Options options(bool video, bool shares, bool refuseSlides = false) {
	MediaSession::Options options;
	options.codecs = vantrope::media::supportedAudioCodecs();
	options.video.enabled = video;
	options.video.codecs = vantrope::media::supportedVideoCodecs();
	// The function returns no capture. That it is set at all is what makes a session offer the
	// slides line.
	if (shares) options.video.openScreen = [] { return std::unique_ptr<vantrope::media::VideoCapture>(); };
	options.video.refuseSlides = refuseSlides;
	return options;
}
} // namespace

class TestSlides : public QObject {
	Q_OBJECT
	struct sa mLocal = {};

private slots:
	void initTestCase() {
		QCOMPARE(libre_init(), 0);
		sa_set_str(&mLocal, "127.0.0.1", 0);
	}
	// The sessions are local to the test functions, so they are gone before libre closes.
	void cleanupTestCase() { libre_close(); }

	void offerCarriesSlidesOnlyWhileSharing() {
		MediaSession plain;
		QCOMPARE(plain.open(mLocal, options(true, false)), 0);
		const auto lines = mediaLines(plain.createOffer());
		QCOMPARE(lines.size(), size_t(2));
		QCOMPARE(lines[1].kind, std::string("video"));
		QVERIFY(lines[1].attributes.find("content:") == std::string::npos);
	}

	// video and refuse configure the viewer, taken is the outcome. The last row leaves refuse off,
	// so having no video must be enough to turn the slides down.
	void peerTakesOrRefusesTheSlides_data() {
		QTest::addColumn<bool>("video");
		QTest::addColumn<bool>("refuse");
		QTest::addColumn<bool>("taken");
		QTest::newRow("taken") << true << false << true;
		QTest::newRow("refused") << true << true << false;
		QTest::newRow("no video at all") << false << false << false;
	}
	// One offer, its answer and a second offer. An answer keeps the offer's media lines in number
	// and order, so index 1 is the camera's line and index 2 the slides' line throughout.
	void peerTakesOrRefusesTheSlides() {
		QFETCH(bool, video);
		QFETCH(bool, refuse);
		QFETCH(bool, taken);
		MediaSession sharer, viewer;
		QCOMPARE(sharer.open(mLocal, options(true, true)), 0);
		QCOMPARE(viewer.open(mLocal, options(video, false, refuse)), 0);

		const auto offer = sharer.createOffer();
		QVERIFY(offer);
		const auto offered = mediaLines(offer);
		QCOMPARE(offered.size(), size_t(3));
		QCOMPARE(offered[1].kind, std::string("video"));
		QVERIFY(offered[1].attributes.find("content:") == std::string::npos);
		QCOMPARE(offered[2].kind, std::string("video"));
		QVERIFY(offered[2].port > 0);
		QVERIFY(has(offered[2], "content:slides"));

		ReHandle<struct mbuf> answer;
		QCOMPARE(viewer.receiveOffer(copy(offer).get(), answer.out()), 0);
		const auto answered = mediaLines(answer);
		QCOMPARE(answered.size(), size_t(3));
		QCOMPARE(answered[1].port > 0, video);
		QCOMPARE(answered[2].port > 0, taken);
		if (taken) {
			QVERIFY(has(answered[2], "content:slides"));
			QVERIFY(has(answered[2], "recvonly"));
		}
		QCOMPARE(viewer.receivesSlides(), taken);

		QCOMPARE(sharer.receiveAnswer(copy(answer).get()), 0);
		QCOMPARE(sharer.slides().isAgreed(), taken);
		// Directions are seen from each end: the viewer's recvonly is the sharer's SendOnly.
		QCOMPARE(sharer.slides().negotiatedDirection(), taken ? MediaDirection::SendOnly : MediaDirection::Inactive);
		QCOMPARE(sharer.video().isAgreed(), video);

		// Sharing ends: the line stays in its place, refused by our next offer.
		sharer.setVideo(options(true, false).video);
		const auto reoffered = mediaLines(sharer.createOffer());
		QCOMPARE(reoffered.size(), size_t(3));
		QCOMPARE(reoffered[2].port, 0);
		// The camera's line is offered with a port again even in the row where the viewer had
		// answered it with port 0.
		QVERIFY(reoffered[1].port > 0);
	}
};

QTEST_GUILESS_MAIN(TestSlides)
#include "tst_vantrope_slides.moc"
