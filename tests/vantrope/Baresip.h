#pragma once

// baresip as the other end of a call, for the tests and benchmarks: SIP on a
// free loopback port, RTP in a free range, a configuration folder of its own,
// a test picture from its fakevideo module for a camera, pictures decoded and
// dropped by the same module for a display, a sound bridge in memory for
// sound devices, and a control connection; stopped by its process id.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>

#include "BaresipControl.h"
#include "ServerProcess.h"
#include "TestPeers.h"

namespace testpeers {

class Baresip {
public:
	struct Video {
		QSize size{320, 240};
		int framesPerSecond = 30;
		int bitsPerSecond = 500000;
	};

	// What baresip's video stream reports: the codecs it encodes and decodes with, and the
	// pictures it received.
	struct Received {
		QString sentCodec;
		QString codec;
		QSize size;
		qint64 pictures = 0;
	};

	static QString executable() { return QStandardPaths::findExecutable("baresip"); }
	static constexpr const char *kModules = "/usr/lib/baresip/modules";

	Baresip() = default;
	Baresip(const Baresip &) = delete;
	Baresip &operator=(const Baresip &) = delete;
	~Baresip() { stop(); }

	// Empty once it listens and its control connection is open, else what went wrong.
	QString start(const QString &folder, const Video &video) {
		if (!QDir().mkpath(folder)) return "cannot make " + folder;
		port = freeSipPort();
		const quint16 controlPort = freePort();
		const quint16 rtp = freePortRun(kRtpPorts);
		if (!port || !controlPort || !rtp) return "no free ports";
		const QString config = QString("poll_method epoll\n"
		                               "sip_listen 127.0.0.1:%1\n"
		                               "net_interface 127.0.0.1\n"
		                               "rtp_ports %2-%3\n"
		                               "audio_player aubridge,nil\n"
		                               "audio_source aubridge,nil\n"
		                               "audio_alert aubridge,nil\n"
		                               "video_source fakevideo,nil\n"
		                               "video_display fakevideo,nil\n"
		                               "video_size %4x%5\n"
		                               "video_fps %6\n"
		                               "video_bitrate %7\n"
		                               "module_path %8\n"
		                               "module g711.so\n"
		                               "module aubridge.so\n"
		                               "module vp8.so\n"
		                               "module fakevideo.so\n"
		                               "module_app account.so\n"
		                               "module_app menu.so\n"
		                               "module_app ctrl_tcp.so\n"
		                               "ctrl_tcp_listen 127.0.0.1:%9\n")
		                           .arg(port)
		                           .arg(rtp)
		                           .arg(rtp + kRtpPorts - 1)
		                           .arg(video.size.width())
		                           .arg(video.size.height())
		                           .arg(video.framesPerSecond)
		                           .arg(video.bitsPerSecond)
		                           .arg(kModules)
		                           .arg(controlPort);
		// No registration; calls to it are answered at once.
		const QString accounts = QString("<sip:%1@127.0.0.1:%2>;regint=0;answermode=auto\n").arg(kUser).arg(port);
		if (!write(folder + "/config", config) || !write(folder + "/accounts", accounts) ||
		    !write(folder + "/contacts", {}))
			return "cannot write the configuration in " + folder;
		const QString error =
		    server.launch(executable(), {"-f", folder}, folder + "/baresip.log", {{port, false}, {controlPort, true}});
		if (!error.isEmpty()) return error;
		if (!control.connectTo(controlPort)) return "the control connection of baresip does not open";
		return {};
	}

	void stop() { server.stop(); }

	QString uri() const { return QString("sip:%1@127.0.0.1:%2").arg(kUser).arg(port); }
	qint64 processId() const { return server.process.processId(); }

	// The receiving side of its video stream; empty before a call has one.
	std::optional<Received> received() {
		const auto text = control.command("video_debug");
		if (!text) return std::nullopt;
		// " tx: encode: VP8 yuv420p\n … rx: decode: VP8 yuv420p\n     vidisp: fakevideo 640 x 480 frames=182"
		static const QRegularExpression pattern(
		    R"(tx: encode: (\S+).*rx: decode: (\S+)[^\n]*\n\s*vidisp: \S+ (\d+) x (\d+) frames=(\d+))",
		    QRegularExpression::DotMatchesEverythingOption);
		const auto match = pattern.match(*text);
		if (!match.hasMatch()) return std::nullopt;
		return Received{match.captured(1), match.captured(2),
		                QSize(match.captured(3).toInt(), match.captured(4).toInt()), match.captured(5).toLongLong()};
	}

	quint16 port = 0;
	BaresipControl control;
	ServerProcess server;

private:
	static constexpr const char *kUser = "baresip";
	// Audio and video, each an RTP port and its RTCP one above, with room to spare.
	static constexpr int kRtpPorts = 8;

	static bool write(const QString &path, const QString &text) {
		QFile file(path);
		return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
	}

	// baresip listens for TLS on the port after its SIP port: both must be free.
	static quint16 freeSipPort() {
		for (int attempt = 0; attempt < 100; ++attempt) {
			const quint16 port = freePort();
			if (port && port < 65535 && detail::claim(quint16(port + 1)) &&
			    detail::bindsStrictly(SOCK_STREAM, quint16(port + 1)))
				return port;
		}
		return 0;
	}
	// `count` free ports in a row from an even one (RTP ports are even), claimed like freePort's.
	static quint16 freePortRun(int count) {
		for (int attempt = 0; attempt < 100; ++attempt) {
			const quint16 first = freePort();
			if (!first || first % 2 || first > 65535 - count) continue;
			bool free = true;
			for (int next = 1; next < count && free; ++next)
				free = detail::claim(quint16(first + next)) && detail::bindsStrictly(SOCK_DGRAM, quint16(first + next));
			if (free) return first;
		}
		return 0;
	}
};

} // namespace testpeers
