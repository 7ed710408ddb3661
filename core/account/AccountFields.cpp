#include "core/account/AccountFields.h"

#include "base/enums/VantropeEnums.h"
#include "core/account/AccountCore.h"
#include "model/account/AccountModel.h"

namespace {
using S = AccountSettings;
using M = AccountModel;
template <class T> using Member = AccountFields::Member<T>;

vantrope::TransportType transportOf(const S &settings) {
	return VantropeEnums::transportTypeToSip(VantropeEnums::transportTypeFromString(settings.transport));
}

QString transportText(vantrope::TransportType type) {
	return VantropeEnums::transportTypeToString(VantropeEnums::transportTypeFromSip(type));
}

} // namespace

const std::vector<AccountFields::Field> &AccountFields::table() {
	// The order save writes in: the transport before the registrar, whose text may name one.
	static const std::vector<Field> fields{
	    {"mwiServerAddress", Member<QString>{&S::mwiServerAddress, &AccountCore::updateMwiServerAddress},
	     [](const S &s, M &m) { m.setMwiServerAddress(s.mwiServerAddress); },
	     [](S &s, const M &m) { s.mwiServerAddress = m.getMwiServerAddress(); }},
	    {"transport", Member<QString>{&S::transport, &AccountCore::updateTransport},
	     [](const S &s, M &m) {
		     // A transport edited on its own is applied after the registrar (below), which would replace it.
		     if (transportOf(s) == m.getTransport()) m.setTransport(transportOf(s), true);
	     },
	     [](S &s, const M &m) { s.transport = transportText(m.getTransport()); }},
	    {"registrarUri", Member<QString>{&S::registrarUri, &AccountCore::updateRegistrarUri},
	     [](const S &s, M &m) {
		     const bool transportEdited = transportOf(s) != m.getTransport();
		     m.setRegistrarUri(s.registrarUri);
		     if (transportEdited) m.setTransport(transportOf(s), true);
	     },
	     [](S &s, const M &m) { s.registrarUri = m.getServerAddress(); }},
	    {"outboundProxyUri", Member<QString>{&S::outboundProxyUri, &AccountCore::updateOutboundProxyUri},
	     [](const S &s, M &m) { m.setOutboundProxyUri(s.outboundProxyUri); },
	     [](S &s, const M &m) { s.outboundProxyUri = m.getOutboundProxyUri(); }},
	    {"stunServer", Member<QString>{&S::stunServer, &AccountCore::updateStunServer},
	     [](const S &s, M &m) { m.setStunServer(s.stunServer); },
	     [](S &s, const M &m) { s.stunServer = m.getStunServer(); }},
	    {"iceEnabled", Member<bool>{&S::iceEnabled, &AccountCore::updateIceEnabled},
	     [](const S &s, M &m) { m.setIceEnabled(s.iceEnabled); },
	     [](S &s, const M &m) { s.iceEnabled = m.getIceEnabled(); }},
	    {"avpfEnabled", Member<bool>{&S::avpfEnabled, &AccountCore::updateAvpfEnabled},
	     [](const S &s, M &m) { m.setAvpfEnabled(s.avpfEnabled); },
	     [](S &s, const M &m) { s.avpfEnabled = m.getAvpfEnabled(); }},
	    {"bundleModeEnabled", Member<bool>{&S::bundleModeEnabled, &AccountCore::updateBundleModeEnabled},
	     [](const S &s, M &m) { m.setBundleModeEnabled(s.bundleModeEnabled); },
	     [](S &s, const M &m) { s.bundleModeEnabled = m.getBundleModeEnabled(); }},
	    {"expire", Member<int>{&S::expire, &AccountCore::updateExpire}, [](const S &s, M &m) { m.setExpire(s.expire); },
	     [](S &s, const M &m) { s.expire = m.getExpire(); }},
	    {"conferenceFactoryAddress",
	     Member<QString>{&S::conferenceFactoryAddress, &AccountCore::updateConferenceFactoryAddress},
	     [](const S &s, M &m) { m.setConferenceFactoryAddress(s.conferenceFactoryAddress); },
	     [](S &s, const M &m) { s.conferenceFactoryAddress = m.getConferenceFactoryAddress(); }},
	    {"audioVideoConferenceFactoryAddress",
	     Member<QString>{&S::audioVideoConferenceFactoryAddress,
	                     &AccountCore::updateAudioVideoConferenceFactoryAddress},
	     [](const S &s, M &m) { m.setAudioVideoConferenceFactoryAddress(s.audioVideoConferenceFactoryAddress); },
	     [](S &s, const M &m) { s.audioVideoConferenceFactoryAddress = m.getAudioVideoConferenceFactoryAddress(); }},
	    {"vexaServerUrl", Member<QString>{&S::vexaServerUrl, &AccountCore::updateVexaServerUrl},
	     [](const S &s, M &m) { m.setVexaServerUrl(s.vexaServerUrl); },
	     [](S &s, const M &m) { s.vexaServerUrl = m.getVexaServerUrl(); }},
	    {"ccmpServerUrl", Member<QString>{&S::ccmpServerUrl, &AccountCore::updateCcmpServerUrl},
	     [](const S &s, M &m) { m.setCcmpServerUrl(s.ccmpServerUrl); },
	     [](S &s, const M &m) { s.ccmpServerUrl = m.getCcmpServerUrl(); }},
	    {"voicemailAddress", Member<QString>{&S::voicemailAddress, &AccountCore::updateVoicemailAddress},
	     [](const S &s, M &m) { m.setVoicemailAddress(s.voicemailAddress); },
	     [](S &s, const M &m) { s.voicemailAddress = m.getVoicemailAddress(); }},
	};
	return fields;
}

void AccountFields::readFromModel(AccountSettings &settings, const AccountModel &model) {
	for (const auto &field : table())
		field.read(settings, model);
}

void AccountFields::writeIntoModel(const AccountSettings &settings, AccountModel &model) {
	for (const auto &field : table())
		field.write(settings, model);
}

void AccountFields::apply(AccountCore &core, const AccountSettings &source) {
	for (const auto &field : table()) {
		std::visit([&](const auto &member) { (core.*member.update)(source.*member.value); }, field.member);
	}
}

QStringList AccountFields::names() {
	QStringList names;
	for (const auto &field : table())
		names << field.name;
	return names;
}
