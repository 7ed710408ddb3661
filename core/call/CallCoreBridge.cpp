// What the call model tells its call object, and the requests that read the library first: each
// runs in the SIP thread, reads what it needs there and hands the values over; the call object
// changes only in the GUI thread, inside the job.
#include "core/call/CallCoreBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/TopLevelLists.h"
#include "core/WindowAccess.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceCore.h"
#include "core/video-source/VideoSourceDescriptorCore.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/SearchResult.h"
#include "vantrope/VideoSourceDescriptor.h"

#include <QQuickWindow>

namespace {
// The capability that setAudioDevice passes to the device lookup: capture for input, playback for
// output.
constexpr int kCaptureDevice = 1;
constexpr int kPlaybackDevice = 2;
// Bits that findRemoteFriend joins with a bitwise or: both directories together give 4 | 128 =
// 132.
constexpr int kLdapServers = 4;
constexpr int kRemoteCardDav = 128;
constexpr int kAggregateByFriend = 1;

// GUI thread: the list's first ringing call, which the headset answers or rejects whichever call's
// model heard the button.
QSharedPointer<CallCore> firstIncomingCall() {
	// The lists or the call list may be missing; the result is then null, just as when nothing
	// rings, and both callers test for it.
	auto lists = TopLevelLists::getInstance();
	auto list = lists ? lists->getCallList() : nullptr;
	return list ? list->getFirstIncomingCall() : nullptr;
}
} // namespace

// Its lines are the call's: they keep the call object's name.
QString CallCoreBridge::getClassName() const {
	return QStringLiteral("CallCore");
}

// The bridge keeps the model alive by its own shared pointer; the methods below use mModel without
// a null test, so it has to be given a real one.
CallCoreBridge::CallCoreBridge(Road road, std::shared_ptr<CallModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

// In the SIP thread, where the search reports: no result comes after this.
CallCoreBridge::~CallCoreBridge() {
	// The handler captures the bridge as a bare pointer and the link hangs on the search model, so
	// the end of the bridge would not cut it by itself. If no search was ever started, there is no
	// link and the call does nothing.
	QObject::disconnect(mRemoteSearchResults);
}

//--------------------------------------------------------------------------------------------------
// Requests that read the library first.

void CallCoreBridge::transferTo(const QString &address) {
	// Text that reads as no address is dropped.
	if (auto target = ToolModel::interpretUrl(address)) mModel->transferTo(target);
}

void CallCoreBridge::transferToAnother(const QString &uri) {
	// The address must belong to a call that the lookup finds; otherwise the request is dropped.
	if (auto other = ToolModel::getCallByRemoteAddress(uri)) mModel->transferToAnother(other);
}

void CallCoreBridge::setInputAudioDevice(const QString &id) {
	setAudioDevice("Set input audio device", kCaptureDevice, true, id);
}

void CallCoreBridge::setOutputAudioDevice(const QString &id) {
	setAudioDevice("Set output audio device", kPlaybackDevice, false, id);
}

// `capability` picks the device and `input` picks the model's setter. They have to agree, which
// the two callers above see to: capture goes with true, playback with false.
void CallCoreBridge::setAudioDevice(const char *text, int capability, bool input, const QString &id) {
	qCInfo(lcCall).noquote() << log(text) << id;
	const auto device = ToolModel::findAudioDevice(id, capability);
	// An unknown id leaves the device in use as it was.
	if (!device) return;
	if (input)
		mModel->setInputAudioDevice(device);
	else
		mModel->setOutputAudioDevice(device);
}

//--------------------------------------------------------------------------------------------------
// The caller's name, asked of the remote contact directories.

void CallCoreBridge::findRemoteFriend(const QString &address, const QString &username) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	if (!core) return;
	// Before the address below is replaced: a late answer of an earlier search would otherwise be
	// matched against the new address.
	QObject::disconnect(mRemoteSearchResults);
	// Kept for onSearchResults, which looks for a contact with this address before it turns to the
	// results.
	mRemoteAddress = address;
	mRemoteSearch = makeQObject_ptr<MagicSearchModel>(core->createMagicSearch());
	// Shares the count of mRemoteSearch, as CallCore does for its model, so the listener pointer
	// is no second owner.
	mRemoteSearch->setSelf(std::shared_ptr<vantrope::MagicSearchListener>(mRemoteSearch, mRemoteSearch.get()));
	// Reported in this thread; the bridge cuts the link before it goes.
	mRemoteSearchResults = QObject::connect(
	    mRemoteSearch.get(), &MagicSearchModel::searchResultsReceived, mRemoteSearch.get(),
	    [this](const std::list<std::shared_ptr<vantrope::SearchResult>> &results) { onSearchResults(results); },
	    Qt::DirectConnection);
	// Each setting brings in its own directory, and either one switches the search text from the
	// full address to the user name.
	auto settings = SettingsModel::getInstance();
	const bool ldapUsername = settings && settings->getUsernameOnlyForLdapLookupsInCalls();
	const bool cardDavUsername = settings && settings->getUsernameOnlyForCardDAVLookupsInCalls();
	// With only the LDAP setting on this ends as 4, with both as 132, with neither as 0.
	int sources = 0;
	if (ldapUsername) sources |= kLdapServers;
	if (cardDavUsername) sources |= kRemoteCardDav;
	// The condition binds as (ldapUsername || cardDavUsername) ? username : address, so one
	// setting is enough to send the bare user name to every source chosen.
	mRemoteSearch->search(ldapUsername || cardDavUsername ? username : address, sources, kAggregateByFriend, -1);
}

// Picks a name in falling order: the contact found by address, the friend of the first result,
// that result's display name, its user name. Results after the first are not looked at.
void CallCoreBridge::onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// A contact found for the address wins over whatever the directories returned.
	auto contact = ToolModel::findFriendByAddressText(mRemoteAddress);
	const auto first = results.empty() ? nullptr : results.front();
	if (!contact && first) contact = first->getFriend();
	// Stays null when there are no results; both uses below test it.
	const auto address = first ? first->getAddress() : nullptr;
	QString name;
	if (contact)
		name = StringConversion::cppStringToQString(contact->getName());
	else if (address)
		name = StringConversion::cppStringToQString(address->getDisplayName());
	// Also catches a contact with an empty name. For example, a first result without friend or
	// display name but with user name 1001 shows 1001.
	if (name.isEmpty() && address) name = StringConversion::cppStringToQString(address->getUsername());
	// Keeps the name the call object took at its creation instead of blanking it.
	if (name.isEmpty()) return;
	// The name travels by value, since the job runs later in the other thread, when this method
	// has returned.
	toCore([name](CallCore &call) {
		Thread::checkMainThread(call.log(Q_FUNC_INFO));
		call.setRemoteName(name);
	});
}

//--------------------------------------------------------------------------------------------------
// The model's news. Each handler runs inside the library's callback; what changes the call object is
// handed over in order.

void CallCoreBridge::onStatusChanged(vantrope::Call::Status status) {
	// Converted here, so the job carries a plain application value and has no need of the library.
	const auto shown = VantropeEnums::callStatusFromSip(status);
	toCore([shown](CallCore &call) { call.setStatus(shown); });
}

void CallCoreBridge::onTransferStateChanged(const Call &, vantrope::Call::State state) {
	const auto shown = VantropeEnums::callStateFromSip(state);
	toCore([shown](CallCore &call) { call.setTransferState(shown); });
}

void CallCoreBridge::onAuthenticationTokenVerified(const Call &, bool verified) {
	// The two setters act on the verification flag in turn. With a mismatch standing and verified
	// true, the first leaves the flag on because of the mismatch, the second clears the mismatch
	// and turns it off. tokenVerified comes last, when both values are in place.
	toCore([verified](CallCore &call) {
		call.setTokenVerified(verified);
		call.setIsMismatch(!verified);
		emit call.tokenVerified();
	});
}

void CallCoreBridge::onRecordingChanged(const Call &call, bool recording) {
	// Read here and copied into the job, as the GUI thread should not ask the model.
	const QString file = StringConversion::cppStringToQString(mModel->getRecordFile());
	// The calls window closes on its own a moment after the last call ends; the ended call still
	// counts among the core's calls while its end is told.
	const auto state = call->getState();
	// May be null, which counts as no other call being left.
	const auto core = call->getCore();
	// True only for an ended or failed call that is the last: with a count of 1 the window closes,
	// with 2 another call keeps it open.
	const bool windowCloses = (state == vantrope::Call::State::End || state == vantrope::Call::State::Error) &&
	                          (!core || core->getCallsNb() <= 1);
	toCore([recording, file, windowCloses](CallCore &shown) { shown.applyRecording(recording, file, windowCloses); });
}

void CallCoreBridge::onRemoteRecording(const Call &call, bool recording) {
	const auto conference = call->getConference();
	// Two separate flags: the conference's own recording goes to the conference object, the
	// reported one to the call.
	const bool conferenceRecording = conference && conference->isRecording();
	toCore([recording, conferenceRecording](CallCore &shown) {
		if (const auto conferenceCore = shown.getConferenceCore()) conferenceCore->setIsRecording(conferenceRecording);
		shown.setRemoteRecording(recording);
	});
}

void CallCoreBridge::onCameraNotWorking(const Call &, const std::string &reason) {
	const QString text = StringConversion::cppStringToQString(reason);
	toCore([text](CallCore &call) { call.applyVideoSourceFailure(text); });
}

void CallCoreBridge::onStateChanged(const Call &call, vantrope::Call::State state, const std::string &) {
	const auto conference = call->getConference();
	// Only this flag and the subject go into the job, not the library's conference.
	const bool isConference = conference != nullptr;
	const QString subject = conference ? StringConversion::cppStringToQString(conference->getSubject()) : QString();
	// The mute flags are read again at this one state, and their job is posted before the one with
	// the other values.
	if (state == vantrope::Call::State::Connected) {
		const bool microphoneMuted = call->getMicrophoneMuted();
		const bool speakerMuted = call->getSpeakerMuted();
		toCore([microphoneMuted, speakerMuted](CallCore &shown) {
			shown.setMicrophoneMuted(microphoneMuted);
			shown.setSpeakerMuted(speakerMuted);
		});
	}
	const auto appState = VantropeEnums::callStateFromSip(state);
	toCore([appState, subject, isConference](CallCore &shown) {
		qCDebug(lcCall).noquote() << shown.log("::onStateChanged") << appState;
		shown.setRecordable(appState == VantropeEnums::CallState::StreamsRunning);
		shown.setPaused(appState == VantropeEnums::CallState::Paused ||
		                appState == VantropeEnums::CallState::PausedByRemote);
		if (const auto conferenceCore = shown.getConferenceCore()) conferenceCore->setSubject(subject);
		// Can run ahead of setConference, so the flag may be true while the conference object is
		// still null; code that needs the object has to test it, as the line above does.
		shown.setIsConference(isConference);
	});
	// Last: whoever reacts to the state sees every other value already.
	toCore([appState](CallCore &shown) { shown.setState(appState); });
}

void CallCoreBridge::onEncryptionChanged(const Call &call, bool, const std::string &) {
	const auto encryption = VantropeEnums::mediaEncryptionFromSip(call->getCurrentParams()->getMediaEncryption());
	const bool verified = mModel->getAuthenticationTokenVerified();
	const bool mismatch = mModel->getZrtpCacheMismatchFlag();
	const QString localToken = StringConversion::cppStringToQString(mModel->getLocalAuthenticationToken());
	const QStringList remoteTokens = mModel->getRemoteAuthenticationTokens();
	// The order matters. Tokens go first, so that a view told to ask for verification already
	// reads the codes to compare. Encryption goes last: when it turns to ZRTP with a confirmed
	// token and no mismatch, the rule stays false throughout and no request flashes up.
	toCore([encryption, verified, mismatch, localToken, remoteTokens](CallCore &shown) {
		shown.setLocalToken(localToken);
		shown.setRemoteTokens(remoteTokens);
		shown.setIsMismatch(mismatch);
		shown.setTokenVerified(verified);
		shown.setEncryption(encryption);
	});
	// Empty when there are no ZRTP figures to show; the ones from before are then kept.
	if (auto zrtp = CallCore::readZrtpStats(call, false))
		toCore([stats = *zrtp](CallCore &shown) {
			// Stored before securityUpdated is emitted, because getEncryptionString reads
			// isPostQuantum from it.
			shown.setZrtpStats(stats);
			// The text follows the key agreement in use.
			emit shown.securityUpdated();
		});
}

void CallCoreBridge::onConferenceChanged(const std::shared_ptr<vantrope::Conference> &conference) {
	if (conference && !mModel->videoEnabled()) mModel->enableVideo(true);
	// Made here because it reads the library's conference; the job holds a shared pointer, which
	// keeps the object alive until it runs.
	const QSharedPointer<ConferenceCore> conferenceCore = conference ? ConferenceCore::create(conference) : nullptr;
	if (conference) {
		const auto params = conference->getCurrentParams();
		qCInfo(lcCall).noquote() << log("Conference changed, security level:")
		                         << (params ? VantropeEnums::conferenceSecurityLevelToString(
		                                          VantropeEnums::conferenceSecurityLevelFromSip(
		                                              params->getSecurityLevel()))
		                                    : QStringLiteral("no conference params"));
		// The log line above gives the library's own level, this one what views show: without
		// parameters the log says so and the views get PointToPoint.
		const auto level = params && params->getSecurityLevel() == vantrope::Conference::SecurityLevel::EndToEnd
		                       ? VantropeEnums::ConferenceSecurityLevel::EndToEnd
		                       : VantropeEnums::ConferenceSecurityLevel::PointToPoint;
		// Posted before the conference's job, so a view that reacts to the new conference reads
		// its level too.
		toCore([level](CallCore &shown) { shown.setConferenceSecurityLevel(level); });
	}
	toCore([conferenceCore](CallCore &shown) {
		// Before the conference, as the views expect: the grid reads it when the conference comes.
		shown.setIsConference(!conferenceCore.isNull());
		// Calls setIsConference again with the value just set, which then changes nothing and
		// emits nothing.
		shown.setConference(conferenceCore);
		// Asked only when a conference came, and after the call holds it; leaving one does not
		// update the list from here.
		if (conferenceCore)
			if (auto lists = TopLevelLists::getInstance())
				if (auto list = lists->getCallList()) list->updateHaveNonAdminMeeting();
	});
}

void CallCoreBridge::onVideoDescriptorChanged() {
	const auto source = mModel->getMonitor()->getVideoSource();
	// Built as in the CallCore constructor, from a clone or null. Each report makes a descriptor
	// anew, and the setter compares pointers.
	auto descriptor = VideoSourceDescriptorCore::create(source ? source->clone() : nullptr);
	toCore([descriptor](CallCore &call) { call.setVideoSourceDescriptor(descriptor); });
}

void CallCoreBridge::onStatsUpdated(const Call &call, const std::shared_ptr<const vantrope::CallStats> &stats) {
	// A report concerns one stream: audio is tried first, video only when that gives nothing, and
	// a report that fits neither is dropped. The texts are built here, where the call may be read.
	if (auto audio = CallCore::buildAudioStats(call, stats))
		toCore([audio = *audio](CallCore &shown) { shown.setAudioStats(audio); });
	else if (auto video = CallCore::buildVideoStats(call, stats))
		toCore([video = *video](CallCore &shown) { shown.setVideoStats(video); });
}

//--------------------------------------------------------------------------------------------------
// Headset buttons: the jobs emit requests, which travel back to the model.

void CallCoreBridge::onHeadsetAnswerCallRequested() {
	// The call handed to the job is ignored: the ringing call may be another than the one whose
	// model heard the button. With nothing ringing the press does nothing.
	toCore([](CallCore &) {
		if (auto call = firstIncomingCall()) {
			// The handle goes to the window only: none is made when there is no window to hold it.
			if (WindowAccess::getOrCreateCallsWindow()) WindowAccess::openCallsWindow(new CallGui(call));
			// Sent even when no window could be had; false accepts without video.
			emit call->lAccept(false);
		}
	});
}

void CallCoreBridge::onHeadsetEndCallRequested() {
	toCore([](CallCore &call) {
		// Marked before the request goes out, so the window already has it when the end of the
		// call is reported.
		if (auto window = WindowAccess::getOrCreateCallsWindow()) window->setProperty("callTerminatedByUser", true);
		emit call.lTerminate();
	});
}

void CallCoreBridge::onHeadsetHoldCallRequested() {
	// A request and not setPaused: the property changes when the model's state report comes back,
	// so a refused hold leaves the display true to the call.
	toCore([](CallCore &call) { emit call.lSetPaused(true); });
}

void CallCoreBridge::onHeadsetResumeCallRequested() {
	toCore([](CallCore &call) { emit call.lSetPaused(false); });
}

void CallCoreBridge::onHeadsetMicrophoneMuteToggled(bool mute) {
	// Passes on the state the headset wants and does not flip the current one, so a repeated
	// report does not undo itself.
	toCore([mute](CallCore &call) { emit call.lSetMicrophoneMuted(mute); });
}

void CallCoreBridge::onHeadsetRejectCallRequested() {
	toCore([](CallCore &) {
		// As with answering, the target is the first ringing call and not the one whose model
		// heard the button; without one the press is dropped.
		if (auto call = firstIncomingCall()) emit call->lDecline();
	});
}
