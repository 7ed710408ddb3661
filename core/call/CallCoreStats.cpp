// The statistics texts of a call and the ZRTP algorithms that protect it.
#include "core/call/CallCore.h"

#include "base/StringConversion.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/PayloadType.h"
#include "vantrope/VideoSourceDescriptor.h"

#include <QCoreApplication>
#include <cmath>

namespace {
const QString kUp = QString::fromUtf8("\u2191");
const QString kDown = QString::fromUtf8("\u2193");

// The id arrives as a variable, which the translation tools can't extract, so callers wrap their
// literals in QT_TRANSLATE_NOOP with this same context.
QString text(const char *id) {
	return QCoreApplication::translate("CallCore", id);
}

// The clock rate is cut to whole kHz by integer division: 48000 gives 48, 44100 gives 44. Without
// a payload the label is still built, with an empty name and 0.
QString codecText(const std::shared_ptr<const vantrope::PayloadType> &payload) {
	const QString mime = payload ? StringConversion::cppStringToQString(payload->getMimeType()) : QString();
	const int kHz = payload ? payload->getClockRate() / 1000 : 0;
	return text(QT_TRANSLATE_NOOP("CallCore", "call_stats_codec_label")).arg(mime).arg(QString::number(kHz));
}

// Halves away from zero, shown as a number.
double rounded(float value) {
	return std::round(static_cast<double>(value));
}

// Needs a non-null stream; both callers test it first. Each arg() fills the lowest marker left, so
// the order of the calls is the order of the markers: up arrow, upload, down arrow, download.
// Bandwidths are rounded, 63.5 to 64, while loss rates keep their decimals.
void fillStream(const std::shared_ptr<const vantrope::CallStats> &stream, QString &bandwidth, QString &lossRate) {
	bandwidth = text(QT_TRANSLATE_NOOP("CallCore", "call_stats_bandwidth_label"))
	                .arg(kUp)
	                .arg(rounded(stream->getUploadBandwidth()))
	                .arg(kDown)
	                .arg(rounded(stream->getDownloadBandwidth()));
	lossRate = text(QT_TRANSLATE_NOOP("CallCore", "call_stats_loss_rate_label"))
	               .arg(double(stream->getSenderLossRate()))
	               .arg(double(stream->getReceiverLossRate()));
}

QString definitionName(const std::shared_ptr<const vantrope::VideoDefinition> &definition) {
	return definition ? StringConversion::cppStringToQString(definition->getName()) : QString();
}
} // namespace

// `stats` only tells which stream the news is about: anything but audio gives nullopt. The figures
// themselves are read from the call, which must not be null.
std::optional<AudioStats> CallCore::buildAudioStats(const std::shared_ptr<vantrope::Call> &call,
                                                    const std::shared_ptr<const vantrope::CallStats> &stats) {
	if (!stats || stats->getType() != vantrope::CallStats::Type::Audio) return std::nullopt;
	const auto params = call->getCurrentParams();
	AudioStats audio;
	audio.codec = codecText(params ? params->getUsedAudioPayloadType() : nullptr);
	// With no audio stream the codec is still returned, and the other texts keep their initial
	// values.
	if (const auto stream = call->getAudioStats()) {
		fillStream(stream, audio.bandwidth, audio.lossRate);
		audio.jitterBufferSize = text(QT_TRANSLATE_NOOP("CallCore", "call_stats_jitter_buffer_label"))
		                             .arg(double(stream->getJitterBufferSizeMs()));
	}
	return audio;
}

// Filters on the type as buildAudioStats does. Only bandwidth and loss rate depend on the video
// stream; resolution and frame rates come from the current parameters, so they are filled without
// it.
std::optional<VideoStats> CallCore::buildVideoStats(const std::shared_ptr<vantrope::Call> &call,
                                                    const std::shared_ptr<const vantrope::CallStats> &stats) {
	if (!stats || stats->getType() != vantrope::CallStats::Type::Video) return std::nullopt;
	const auto params = call->getCurrentParams();
	VideoStats video;
	video.codec = codecText(params ? params->getUsedVideoPayloadType() : nullptr);
	if (const auto stream = call->getVideoStats()) fillStream(stream, video.bandwidth, video.lossRate);
	// One substitution: a name that reads like a placeholder stays as it is.
	video.resolution = text(QT_TRANSLATE_NOOP("CallCore", "call_stats_resolution_label"))
	                       .arg(kUp, definitionName(params ? params->getSentVideoDefinition() : nullptr), kDown,
	                            definitionName(params ? params->getReceivedVideoDefinition() : nullptr));
	// Missing parameters show as 0 frames per second both ways.
	video.fps = text(QT_TRANSLATE_NOOP("CallCore", "call_stats_fps_label"))
	                .arg(kUp)
	                .arg(double(params ? params->getSentFramerate() : 0.f))
	                .arg(kDown)
	                .arg(double(params ? params->getReceivedFramerate() : 0.f));
	return video;
}

// Gives nullopt unless the call's parameters ask for ZRTP and statistics are there to read.
// `atCreation` picks the source, getStats(0) instead of getAudioStats(), and either may come back
// null, hence the check before the algorithm names are copied.
std::optional<ZrtpStats> CallCore::readZrtpStats(const std::shared_ptr<vantrope::Call> &call, bool atCreation) {
	const auto params = call->getParams();
	if (!params || params->getMediaEncryption() != vantrope::MediaEncryption::ZRTP) return std::nullopt;
	const auto stats = atCreation ? call->getStats(0) : call->getAudioStats();
	if (!stats) return std::nullopt;
	ZrtpStats zrtp;
	zrtp.cipherAlgo = StringConversion::cppStringToQString(stats->getZrtpCipherAlgo());
	zrtp.keyAgreementAlgo = StringConversion::cppStringToQString(stats->getZrtpKeyAgreementAlgo());
	zrtp.hashAlgo = StringConversion::cppStringToQString(stats->getZrtpHashAlgo());
	zrtp.authenticationAlgo = StringConversion::cppStringToQString(stats->getZrtpAuthTagAlgo());
	zrtp.sasAlgo = StringConversion::cppStringToQString(stats->getZrtpSasAlgo());
	zrtp.isPostQuantum = stats->isZrtpKeyAgreementAlgoPostQuantum();
	return zrtp;
}
