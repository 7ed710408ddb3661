#pragma once

#include "base/enums/VantropeEnums.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <list>

class ConferenceInfoGui;

// Calls the views place (one peer, a group, a meeting), tones and remote configuration. GUI thread;
// the calls are made in the SIP thread, and a failure is told in a popup.
class CallActions {
	// The catalogues hold these texts under the helpers' historical context.
	Q_DECLARE_TR_FUNCTIONS(Utils)
public:
	static void createCall(const QString &sipAddress, const QVariantMap &options = {},
	                       VantropeEnums::MediaEncryption mediaEncryption = VantropeEnums::MediaEncryption::None,
	                       const QString &prepareTransfertAddress = {}, const QHash<QString, QString> &headers = {});
	static void createGroupCall(const QString &subject, const QStringList &participantAddresses);
	static void createGroupCall(const QString &subject, const std::list<QString> &participantAddresses);
	// Shows the calls window on a meeting (its "conferenceInfo"), without a call.
	static void setupConference(ConferenceInfoGui *confGui);
	// Plays the tone of the first character locally; anything but a DTMF character plays nothing.
	static void playDtmf(const QString &dtmf);
	// Hands "fetch-config=<address>" to the command handler, as a second start would.
	static void useFetchConfig(const QString &configUrl);
};
