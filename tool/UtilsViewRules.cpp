// The views' forwards to the rules of typed destinations, account transports and size captions,
// and to the look of presence.
#include "tool/Utils.h"

#include "core/StyleLookup.h"
#include "tool/FileSize.h"
#include "tool/SetupTransport.h"
#include "tool/SipDestination.h"

namespace {
QString textOrEmpty(const QVariant &value) {
	// QML's undefined and null both arrive here as null variants and become an empty string.
	return value.isNull() ? QString() : value.toString();
}
} // namespace

QString Utils::normalizeSipDestination(const QVariant &raw) {
	// Stricter than textOrEmpty: a number is not turned into text but gives an empty string, like
	// undefined or null, so the destination rules see typed strings only.
	if (raw.typeId() != QMetaType::QString) return {};
	return SipDestination::normalize(raw.toString());
}

QString Utils::resolveSetupTransport(const QVariant &server, const QVariant &selection) {
	return SetupTransport::resolve(textOrEmpty(server), textOrEmpty(selection));
}

QString Utils::formatSize(const QVariant &size) {
	return FileSize::format(size.isNull() ? 0.0 : size.toDouble());
}

QColor Utils::getPresenceColor(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceColor(presence);
}

QColor Utils::getPresenceBackgroundColor(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceBackgroundColor(presence);
}

QUrl Utils::getPresenceIcon(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceIcon(presence);
}

QString Utils::getPresenceStatus(VantropeEnums::Presence presence) {
	return StyleLookup::getPresenceStatus(presence);
}
