#include "model/tool/ToolModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "vantrope/Core.h"
#include "vantrope/Presence.h"

#include <QLocale>
#include <optional>

//--------------------------------------------------------------------------------------------------
// Presence

std::shared_ptr<vantrope::PresenceModel> ToolModel::buildPresenceModel(VantropeEnums::Presence presence,
                                                                       const QString &note) {
	using Activity = vantrope::PresenceActivity::Type;
	auto sipCore = core();
	if (!sipCore) return nullptr;
	auto model = sipCore->createPresenceModel();
	const auto set = [&](std::optional<Activity> activity, const char *description) {
		model->setBasicStatus(vantrope::PresenceBasicStatus::Open);
		if (activity) model->setActivity(*activity, description);
	};
	switch (presence) {
	case VantropeEnums::Presence::Undefined:
		qCWarning(lcCore).noquote() << log().arg("Trying to build PresenceModel from Undefined presence ");
		return nullptr;
	case VantropeEnums::Presence::Online:
		set(std::nullopt, "");
		break;
	case VantropeEnums::Presence::Busy:
		set(Activity::Busy, "busy");
		break;
	case VantropeEnums::Presence::DoNotDisturb:
		set(Activity::Other, "dnd");
		break;
	case VantropeEnums::Presence::Offline:
		set(Activity::PermanentAbsence, "offline");
		break;
	case VantropeEnums::Presence::Away:
		set(Activity::Away, "away");
		break;
	}
	if (!note.isEmpty()) {
		const QString language = QLocale().name().left(2);
		if (auto service = model->getNthService(0))
			service->addNote(sipCore->createPresenceNote(StringConversion::qStringToCppString(note),
			                                             StringConversion::qStringToCppString(language)));
	}
	return model;
}

VantropeEnums::Presence ToolModel::toAppPresence(const std::shared_ptr<const vantrope::PresenceModel> &model) {
	using Activity = vantrope::PresenceActivity::Type;
	if (!model || model->getBasicStatus() != vantrope::PresenceBasicStatus::Open)
		return VantropeEnums::Presence::Undefined;
	const auto activity = model->getActivity();
	if (!activity) return VantropeEnums::Presence::Online;
	switch (activity->getType()) {
	case Activity::Busy:
		return VantropeEnums::Presence::Busy;
	case Activity::Away:
		return VantropeEnums::Presence::Away;
	case Activity::PermanentAbsence:
		return VantropeEnums::Presence::Offline;
	case Activity::Other:
		return VantropeEnums::Presence::DoNotDisturb;
	default:
		qCWarning(lcCore).noquote() << log().arg("unhandled core activity type : ") +
		                                   QString::number(static_cast<int>(activity->getType()));
		return VantropeEnums::Presence::Undefined;
	}
}
