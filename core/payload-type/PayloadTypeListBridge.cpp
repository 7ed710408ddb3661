#include "core/payload-type/PayloadTypeListBridge.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeList.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"
#include "vantrope/PayloadType.h"

#include <algorithm>

// Its lines are the list's: they keep its name.
QString PayloadTypeListBridge::getClassName() const {
	return QStringLiteral("PayloadTypeList");
}

PayloadTypeListBridge::PayloadTypeListBridge(Road road) : Bridge(std::move(road)) {}

PayloadTypeListBridge::~PayloadTypeListBridge() = default;

void PayloadTypeListBridge::connectModel(const std::shared_ptr<PayloadTypeListBridge> &bridge, Connection &connection) {
	connection.connectModelSignal(&CoreModel::configuringStatus,
	                              onBridge(bridge, &PayloadTypeListBridge::onConfiguringStatus));
}

void PayloadTypeListBridge::build() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> items;
	if (auto core = CoreModel::getInstance()->getCore()) {
		// A codec installed since the last build joins the core's.
		ToolModel::loadDownloadedCodecs();
		for (const auto &payload : core->getAudioPayloadTypes())
			items << PayloadTypeCore::create(PayloadTypeCore::Family::Audio, payload);
		const auto video = core->getVideoPayloadTypes();
		for (const auto &payload : video)
			items << PayloadTypeCore::create(PayloadTypeCore::Family::Video, payload);
		for (const auto &codec : DownloadableCodecs::getVideoPayloadTypes()) {
			const bool offered = std::any_of(video.begin(), video.end(), [&](const auto &payload) {
				return StringConversion::cppStringToQString(payload->getMimeType()) == codec->getMimeType();
			});
			// Listed even without a digest to check it against: its download then ends at once in an error.
			if (!offered) items << codec;
		}
		for (const auto &payload : core->getTextPayloadTypes())
			items << PayloadTypeCore::create(PayloadTypeCore::Family::Text, payload);
	}
	toCore([items](PayloadTypeList &list) { list.apply(items); });
}

// A successful remote provisioning may have changed the codecs.
void PayloadTypeListBridge::onConfiguringStatus(const std::shared_ptr<vantrope::Core> &,
                                                vantrope::ConfiguringState status, const std::string &) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (int(status) != 0) return;
	toCore([](PayloadTypeList &list) { emit list.lUpdate(); });
}
