#pragma once

// Cores of the call and chat tests: each listens on its own loopback port and
// is driven every 20 ms the way the application drives it.

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>

#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/PayloadType.h"

namespace callfixtures {

// Remembers what the core said about calls and messages.
class Events : public vantrope::CoreListener {
public:
	std::vector<std::shared_ptr<vantrope::Call>> created;
	std::vector<vantrope::Call::State> states;
	std::vector<std::string> stateMessages;
	std::vector<std::shared_ptr<vantrope::ChatMessage>> received;
	std::vector<std::shared_ptr<vantrope::CallLog>> logs;
	std::string dtmf;
	int lastCallEnded = 0;

	void onCallCreated(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &call) override {
		created.push_back(call);
	}
	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &,
	                        vantrope::Call::State state, const std::string &message) override {
		states.push_back(state);
		stateMessages.push_back(message);
	}
	void onMessageReceived(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::ChatRoom> &,
	                       const std::shared_ptr<vantrope::ChatMessage> &message) override {
		received.push_back(message);
	}
	void onCallLogUpdated(const std::shared_ptr<vantrope::Core> &,
	                      const std::shared_ptr<vantrope::CallLog> &log) override {
		logs.push_back(log);
	}
	void onLastCallEnded(const std::shared_ptr<vantrope::Core> &) override { ++lastCallEnded; }
	void onDtmfReceived(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &,
	                    int digit) override {
		dtmf += static_cast<char>(digit);
	}
	bool saw(vantrope::Call::State state) const {
		return std::find(states.begin(), states.end(), state) != states.end();
	}
};

// Calls on a machine with a sound card would open it: the tests that hear what was sent choose the null devices.
inline const QString kNullDevices = "[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n";

// A core named `user`, listening on 127.0.0.1:port over UDP, on the null sound devices unless told otherwise.
struct Peer {
	bool systemDevices = false;
	// Also listening on [::1]:port, the IPv6 switch on; it names itself by that address.
	bool ipv6 = false;
	QString folder;
	QString user;
	quint16 port = 0;
	std::unique_ptr<testpeers::Driver> driver;
	std::shared_ptr<Events> events = std::make_shared<Events>();

	std::shared_ptr<vantrope::Core> core() const { return driver->core; }
	QString uri() const { return QString("sip:%1@127.0.0.1:%2").arg(user).arg(port); }
	QString uri6() const { return QString("sip:%1@[::1]:%2").arg(user).arg(port); }

	bool start(const QString &parent, const QString &name, const QString &extra = {}) {
		folder = parent + "/" + name;
		user = name;
		QDir().mkpath(folder);
		port = testpeers::freePort();
		QFile rc(folder + "/vantroperc");
		if (!rc.open(QIODevice::WriteOnly)) return false;
		rc.write(QString("[sip]\nbind_address=127.0.0.1\nbind_address6=::1\nsip_udp_port=%1\nsip_tcp_port=0\n"
		                 "sip_tls_port=0\nuse_ipv6=%2\ncontact=%3\n[storage]\nuri=%4/data.db\n%5%6")
		             .arg(port)
		             .arg(QString(ipv6 ? "1" : "0"), ipv6 ? uri6() : uri(), folder,
		                  systemDevices ? QString() : kNullDevices, extra)
		             .toUtf8());
		rc.close();
		return restart();
	}
	bool restart() {
		driver.reset();
		auto core = vantrope::Factory::get()->createCore((folder + "/vantroperc").toStdString(), "");
		core->addListener(events);
		core->start();
		driver = std::make_unique<testpeers::Driver>(core);
		return core->getGlobalState() == vantrope::GlobalState::On;
	}
	// Speaks through an account whose identity, this core's address, carries `name`; it registers nowhere.
	bool setDisplayName(const std::string &name) {
		auto identity = vantrope::Factory::get()->createAddress(uri().toStdString());
		identity->setDisplayName(name);
		auto params = core()->createAccountParams();
		params->setIdentityAddress(identity);
		params->enableRegister(false);
		auto account = core()->createAccount(params);
		if (core()->addAccount(account) != 0) return false;
		core()->setDefaultAccount(account);
		return true;
	}
	std::shared_ptr<vantrope::Call> call(const Peer &other, const std::shared_ptr<vantrope::CallParams> &params = {}) {
		auto address = vantrope::Factory::get()->createAddress(other.uri().toStdString());
		return params ? core()->inviteAddressWithParams(address, params) : core()->inviteAddress(address);
	}
};

// A recording takes a frame of sound at each tick of the call's audio, and a stalled machine skips
// ticks (they start again from now): how long it is shows in the packets the call sends, one a
// tick, not in the time waited. The count of them in figures made once the recording's file is
// open; those made before it are all in after one more iteration. nullopt if the file never came.
inline std::optional<uint64_t> audioSentOnceRecording(Peer &peer, const std::shared_ptr<vantrope::Call> &call,
                                                      const QString &file) {
	if (!QTest::qWaitFor([&]() { return QFileInfo::exists(file); }, 5000)) return std::nullopt;
	peer.core()->iterate();
	const auto opened = call->getAudioStats();
	if (!QTest::qWaitFor([&]() { return call->getAudioStats() != opened; }, 5000)) return std::nullopt;
	return call->getAudioStats()->getRtpPacketsSent();
}

// Video both ways with the camera, the microphone off: quiet until a test lets the peer speak, so
// that a conference's speaker is the one the test chose.
inline std::shared_ptr<vantrope::CallParams> quietFilming(const Peer &peer) {
	auto params = peer.core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->enableCamera(true);
	params->setVideoDirection(vantrope::MediaDirection::SendRecv);
	params->enableMic(false);
	return params;
}

// Sender display names and the names they arrive as: what a quoted-string must escape, markup
// that stays text, and a line end that must not start a header of its own.
inline void displayNameRows() {
	QTest::addColumn<QString>("written");
	QTest::addColumn<QString>("arriving");
	const QString markup = "<a href=\"https://example.org/\">Eve</a>\tback\\slash";
	QTest::newRow("quotes, backslash, brackets, tab") << markup << markup;
	QTest::newRow("line end") << "Eve\r\nX-Injected: 1"
	                          << "Eve  X-Injected: 1";
}

// `sender` ("alice") speaking under `name`, and `receiver` ("bob") to hear from it.
inline bool startNamedPair(const QString &base, const QString &name, Peer &sender, Peer &receiver) {
	return sender.start(base, "alice") && receiver.start(base, "bob") && sender.setDisplayName(name.toStdString());
}

// A one-to-one room of plain SIP MESSAGEs from `core` to `uri`.
inline std::shared_ptr<vantrope::ChatRoom> basicChatRoom(const std::shared_ptr<vantrope::Core> &core,
                                                         const std::string &uri,
                                                         const std::shared_ptr<vantrope::Account> &account = nullptr) {
	auto params = core->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(false);
	if (account) params->setAccount(account);
	params->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
	return core->createChatRoom(params, {vantrope::Factory::get()->createAddress(uri)});
}

// Mono 16-bit samples as a WAV file.
inline bool writeWav(const QString &path, int rate, const std::vector<qint16> &samples) {
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return false;
	QDataStream out(&file);
	out.setByteOrder(QDataStream::LittleEndian);
	const quint32 count = static_cast<quint32>(samples.size());
	file.write("RIFF");
	out << quint32(36 + count * 2);
	file.write("WAVEfmt ");
	out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
	file.write("data");
	out << quint32(count * 2);
	for (const qint16 sample : samples)
		out << sample;
	return true;
}

// White noise of `count` samples, evenly spread up to `amplitude`, the same for a seed.
inline std::vector<qint16> whiteNoise(size_t count, int amplitude, uint32_t seed = 5) {
	std::vector<qint16> samples(count);
	for (auto &sample : samples) {
		seed = seed * 1103515245u + 12345u;
		sample = qint16((int(seed >> 16 & 0x7fff) - 16384) * amplitude / 16384);
	}
	return samples;
}

// One second of a tone (440 Hz at 8 kHz unless told), as a WAV file.
inline bool writeToneWav(const QString &path, int rate = 8000, int frequency = 440, int amplitude = 12000,
                         int seconds = 1) {
	std::vector<qint16> samples(static_cast<size_t>(rate * seconds));
	for (size_t i = 0; i < samples.size(); ++i)
		samples[i] = qint16(std::lround(amplitude * std::sin(2 * M_PI * frequency * double(i) / rate)));
	return writeWav(path, rate, samples);
}

// The samples and rate of a mono 16-bit WAV file, read up to its end whatever its header says
// (the null playback writes one as it plays).
struct Wav {
	int rate = 0;
	std::vector<qint16> samples;
	static Wav read(const QString &path) {
		Wav wav;
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly)) return wav;
		const QByteArray data = file.readAll();
		if (data.size() < 44 || !data.startsWith("RIFF")) return wav;
		wav.rate = qFromLittleEndian<qint32>(data.constData() + 24);
		for (qsizetype at = 44; at + 1 < data.size(); at += 2)
			wav.samples.push_back(qFromLittleEndian<qint16>(data.constData() + at));
		return wav;
	}
	// The amplitude of the `frequency` in the samples from `fromS` to `toS` seconds, by Goertzel's
	// filter, as a fraction of full scale.
	double amplitude(double frequency, double fromS, double toS) const {
		// A window that starts before the recording starts at its first sample.
		const size_t from = static_cast<size_t>(std::max(0.0, fromS) * rate);
		const size_t to = std::min(samples.size(), static_cast<size_t>(std::max(0.0, toS) * rate));
		if (from >= to) return 0;
		const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
		double previous = 0, before = 0;
		for (size_t i = from; i < to; ++i) {
			const double current = samples[i] / 32768.0 + coefficient * previous - before;
			before = previous;
			previous = current;
		}
		const double power = previous * previous + before * before - coefficient * previous * before;
		return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(to - from);
	}
	// The root mean square of the samples from `fromS` to `toS` seconds, as a fraction of full scale.
	double level(double fromS, double toS) const {
		const size_t from = static_cast<size_t>(std::max(0.0, fromS) * rate);
		const size_t to = std::min(samples.size(), static_cast<size_t>(std::max(0.0, toS) * rate));
		if (from >= to) return 0;
		double sum = 0;
		for (size_t i = from; i < to; ++i)
			sum += double(samples[i]) * samples[i];
		return std::sqrt(sum / static_cast<double>(to - from)) / 32768.0;
	}
	double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
	// The samples the data chunk's header announces: set once the player has closed the file.
	static qint64 announcedSamples(const QString &path) {
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly)) return -1;
		const QByteArray header = file.read(44);
		return header.size() == 44 ? qFromLittleEndian<quint32>(header.constData() + 40) / 2 : -1;
	}
};

// What a core played, from `fromS` seconds into its file to its end.
struct HeardTones {
	Wav wav;
	double from = 0;
	HeardTones(const Peer &peer, double fromS) : wav(Wav::read(peer.folder + "/heard.wav")), from(fromS) {}
	double amplitude(int frequency) const { return wav.amplitude(frequency, from, wav.seconds()); }
	double level() const { return wav.level(from, wav.seconds()); }
	bool has(int frequency) const { return amplitude(frequency) > 0.05; }
	bool lacks(int frequency) const { return amplitude(frequency) < 0.01; }
	// How long the note sounds, in slices of a tenth of a second where it is heard. A sender the
	// machine stalls sends nothing for that time (its sound restarts from now): the note is then
	// heard for less of the window, not more softly.
	double secondsOf(int frequency) const {
		constexpr double slice = 0.1;
		double heard = 0;
		for (double at = from; at + slice <= wav.seconds(); at += slice)
			if (wav.amplitude(frequency, at, at + slice) > 0.05) heard += slice;
		return heard;
	}
	// The level of each note, for a failure's message.
	QByteArray levels() const {
		QString text = QString("from %1 s to %2 s:").arg(from).arg(wav.seconds());
		for (const int frequency : {500, 800, 1200, 1700})
			text += QString(" %1 Hz %2").arg(frequency).arg(wav.amplitude(frequency, from, wav.seconds()));
		return text.toUtf8();
	}
};

// Seconds of sound in what the core has played so far.
inline double heardSeconds(const Peer &peer) {
	return Wav::read(peer.folder + "/heard.wav").seconds();
}

// Waits until the core has played `seconds` more than `mark` (a little more while the mix settles).
inline bool hearFor(const Peer &peer, double mark, double seconds) {
	return QTest::qWaitFor([&] { return heardSeconds(peer) >= mark + seconds; }, 10000);
}

} // namespace callfixtures
