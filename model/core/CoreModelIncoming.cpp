// Calls that change state: a ringing call is answered automatically or announced, the
// configured program is told of it, and presence follows the number of calls.
#include "model/core/CoreModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/account/AccountModel.h"
#include "model/call/CallModel.h"
#include "model/core/IncomingCallProgram.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Config.h"

#include <QMetaMethod>
#include <algorithm>

void CoreModel::onCallStateChanged(const std::shared_ptr<vantrope::Core> &core,
                                   const std::shared_ptr<vantrope::Call> &call, vantrope::Call::State state,
                                   const std::string &message) {
	qCInfo(lcCore).noquote() << log("Call state changed") << static_cast<const void *>(call.get())
	                         << static_cast<int>(state);
	if (state == vantrope::Call::State::IncomingReceived) {
		handleIncomingCall(core, call);
		runIncomingCallCommand(core, call);
	}
	// The call that ended is still among the core's calls while its end is told.
	int callCount = core->getCallsNb();
	if (state == vantrope::Call::State::End || state == vantrope::Call::State::Error ||
	    state == vantrope::Call::State::Released) {
		const auto calls = core->getCalls();
		if (std::find(calls.begin(), calls.end(), call) != calls.end()) --callCount;
	}
	// Do not disturb silences the tones once the last call is over.
	if (state == vantrope::Call::State::End && callCount == 0 && SettingsModel::dndEnabled(core->getConfig()))
		if (auto settings = SettingsModel::getInstance()) settings->setCallToneIndicationsEnabled(false);
	emit callCountChanged(callCount);
	emit callStateChanged(core, call, state, message);
}

void CoreModel::handleIncomingCall(const std::shared_ptr<vantrope::Core> &core,
                                   const std::shared_ptr<vantrope::Call> &call) {
	auto settings = SettingsModel::getInstance();
	if (settings && settings->getAutoAnswerEnabled()) {
		bool allowed = true;
		if (const auto account = ToolModel::findAccount(call->getToAddress())) {
			const auto accountModel = makeQObject_ptr<AccountModel>(account);
			allowed = accountModel->getNotificationsAllowed();
		}
		if (!allowed) {
			qCInfo(lcCore).noquote() << log("Auto answer is enabled but notifications are disabled for the called "
			                                "account : let the account settings handle the call");
		} else if (core->getCallsNb() <= 1) {
			qCInfo(lcCore).noquote() << log("Auto answer is enabled, accepting incoming call");
			call->acceptWithParams(CallModel::createCallParams(call, false));
			const auto callLog = call->getCallLog();
			const QString callId = callLog ? StringConversion::cppStringToQString(callLog->getCallId()) : QString();
			emit callAutoAnswered(callId);
			return;
		} else {
			qCInfo(lcCore).noquote() << log("Auto answer is enabled but another call is running : let the user choose");
		}
	}
	if (isSignalConnected(QMetaMethod::fromSignal(&CoreModel::incomingCallToNotify))) {
		qCInfo(lcCore).noquote() << log("Incoming received, display call notification");
		emit incomingCallToNotify(call);
	} else {
		qCWarning(lcCore).noquote() << log("App notifier is null ! Cannot display call notification");
	}
}

void CoreModel::runIncomingCallCommand(const std::shared_ptr<vantrope::Core> &core,
                                       const std::shared_ptr<vantrope::Call> &call) {
	const auto config = core->getConfig();
	if (config->getBool("ui", "disable_command_line", false)) return;
	const QString command = StringConversion::cppStringToQString(config->getString("ui", "command_line", ""));
	if (command.isEmpty()) return;
	const auto remote = call->getRemoteAddress();
	const QString userName = remote ? StringConversion::cppStringToQString(remote->getUsername()) : QString();
	QString secondValue;
	const auto callLog = call->getCallLog();
	if (const auto info = callLog ? callLog->getConferenceInfo() : nullptr)
		secondValue = StringConversion::cppStringToQString(info->getSubject());
	else if (remote)
		secondValue = StringConversion::cppStringToQString(remote->getDisplayName());
	// Split before substitution and started without a shell: the caller's texts stay single arguments.
	IncomingCallProgram::run(command, userName, secondValue);
}
