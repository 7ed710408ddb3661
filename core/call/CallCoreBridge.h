#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"
#include "vantrope/Call.h"

#include <QMetaObject>
#include <QString>
#include <list>
#include <memory>
#include <string>

namespace vantrope {
class CallStats;
class Conference;
class SearchResult;
} // namespace vantrope
class CallCore;
class CallModel;
class MagicSearchModel;

// The call's SIP-thread half: it hears the call model, reads the library's call there and hands the
// call object plain values, in the order the news came; it does the requests that read the library
// before they reach the model, and the one-time search for the caller's name.
class CallCoreBridge : public Bridge<CallCore, CallModel>, public AbstractObject {
public:
	using Call = std::shared_ptr<vantrope::Call>;

	CallCoreBridge(Road road, std::shared_ptr<CallModel> model);
	~CallCoreBridge() override;

	// Requests that read the library first: text that reads as no address, or names no call or no
	// device, is dropped there.
	void transferTo(const QString &address);
	void transferToAnother(const QString &uri);
	void setInputAudioDevice(const QString &id);
	void setOutputAudioDevice(const QString &id);
	// Asks the remote contact directories, once, for the name of a caller who is no contact: by
	// `username` when a setting says so, else by `address`.
	void findRemoteFriend(const QString &address, const QString &username);

	// The model's news, carried as they are.
	void onStatusChanged(vantrope::Call::Status status);
	void onTransferStateChanged(const Call &call, vantrope::Call::State state);
	void onAuthenticationTokenVerified(const Call &call, bool verified);
	// The model's news that read more of the library first.
	void onRecordingChanged(const Call &call, bool recording);
	void onRemoteRecording(const Call &call, bool recording);
	void onCameraNotWorking(const Call &call, const std::string &reason);
	void onStateChanged(const Call &call, vantrope::Call::State state, const std::string &message);
	void onEncryptionChanged(const Call &call, bool on, const std::string &token);
	void onConferenceChanged(const std::shared_ptr<vantrope::Conference> &conference);
	void onVideoDescriptorChanged();
	void onStatsUpdated(const Call &call, const std::shared_ptr<const vantrope::CallStats> &stats);
	// The headset's buttons: requests of this call, or of the list's first ringing call.
	void onHeadsetAnswerCallRequested();
	void onHeadsetEndCallRequested();
	void onHeadsetHoldCallRequested();
	void onHeadsetResumeCallRequested();
	void onHeadsetMicrophoneMuteToggled(bool mute);
	void onHeadsetRejectCallRequested();

private:
	void setAudioDevice(const char *text, int capability, bool input, const QString &id);
	void onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results);

	std::shared_ptr<CallModel> mModel;
	// The caller's name search, kept while the call is, and the address its results are matched against.
	std::shared_ptr<MagicSearchModel> mRemoteSearch;
	QMetaObject::Connection mRemoteSearchResults;
	QString mRemoteAddress;

	DECLARE_ABSTRACT_OBJECT
};
