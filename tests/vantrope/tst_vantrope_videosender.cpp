// The video sender, which captures and encodes in a thread of its own for a stream of the
// network thread, run here in a network thread of libre's.
#include <QTest>
#include <condition_variable>
#include <future>
#include <mutex>

#include "vantrope/internal/NetworkThread.h"
#include "vantrope/media/VideoSender.h"

namespace {
// A camera whose second picture comes only once the test lets it: the sender is busy in it meanwhile.
struct HeldCamera : vantrope::media::VideoCapture {
	std::promise<void> holding;
	std::mutex mutex;
	std::condition_variable released;
	bool let = false;
	int taken = 0;
	vantrope::media::VideoPicture capture() override {
		if (++taken == 2) {
			holding.set_value();
			std::unique_lock<std::mutex> lock(mutex);
			released.wait(lock, [this] { return let; });
		}
		vantrope::media::VideoPicture picture;
		picture.width = picture.height = 16;
		return picture;
	}
	void release() {
		std::lock_guard<std::mutex> lock(mutex);
		let = true;
		released.notify_all();
	}
};

struct OnePacketEncoder : vantrope::media::VideoEncoder {
	std::vector<Packet> encode(const vantrope::media::VideoPicture &, bool) override {
		return {Packet{{1, 2, 3}, true}};
	}
	void setBitrate(int) override {}
};
} // namespace

class TestVideoSender : public QObject {
	Q_OBJECT

private slots:
	// The network thread takes a picture already coded while the sender captures the next one: its
	// sound cannot wait for a camera or an encoder.
	void handsOverPicturesWhileItCaptures() {
		using vantrope::media::VideoSender;
		auto *camera = new HeldCamera;
		auto holding = camera->holding.get_future();
		std::promise<void> delivered;
		auto arrived = delivered.get_future();
		std::unique_ptr<VideoSender> sender;
		vantrope::internal::NetworkThread network;
		QVERIFY(network.start([] { return true; }));
		bool started = false, held = false;
		network.post([&] {
			sender = std::make_unique<VideoSender>([&, first = true](VideoSender::Picture &) mutable {
				if (std::exchange(first, false)) delivered.set_value();
			});
			sender->use(std::unique_ptr<HeldCamera>(camera), std::make_unique<OnePacketEncoder>(), 30);
			sender->setActive(true);
			started = sender->start() == 0;
			// The first picture is told to this thread only once the sender is in its second capture.
			held = holding.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
		});
		const bool handedOver = arrived.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
		camera->release();
		network.stop([&] { sender.reset(); });
		QVERIFY(started);
		QVERIFY(held);
		QVERIFY2(handedOver, "the first picture waited for the second capture");
	}
};

QTEST_GUILESS_MAIN(TestVideoSender)
#include "tst_vantrope_videosender.moc"
