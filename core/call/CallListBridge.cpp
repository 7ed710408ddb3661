// What the core tells the call list, and the requests that read its calls: each runs in the SIP
// thread and hands the list the call objects it made there; the list changes only in the GUI
// thread, inside the job.
#include "core/call/CallListBridge.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/WindowHost.h"
#include "core/call/CallCore.h"
#include "core/call/CallList.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

#include <QList>
#include <QQuickWindow>

namespace {
bool meIsNotAdmin(const std::shared_ptr<vantrope::Conference> &conference) {
	const auto me = conference ? conference->getMe() : nullptr;
	return me && !me->isAdmin();
}
} // namespace

// Its lines are the list's: they keep its name.
QString CallListBridge::getClassName() const {
	return QStringLiteral("CallList");
}

CallListBridge::CallListBridge(Road road) : Bridge(std::move(road)) {}

CallListBridge::~CallListBridge() = default;

void CallListBridge::update() {
	Thread::checkSipThread(getClassName());
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	const auto current = core->getCurrentCall();
	QList<QSharedPointer<CallCore>> calls;
	QSharedPointer<CallCore> currentCore;
	bool nonAdmin = false;
	for (const auto &call : core->getCalls()) {
		auto callCore = CallCore::create(call);
		if (call == current) currentCore = callCore;
		if (meIsNotAdmin(call->getConference())) nonAdmin = true;
		calls << callCore;
	}
	toCore([calls, currentCore, nonAdmin](CallList &list) { list.takeCalls(calls, currentCore, nonAdmin); });
}

void CallListBridge::onCallCreated(const std::shared_ptr<vantrope::Call> &call) {
	auto callCore = CallCore::create(call);
	toCore([callCore](CallList &list) { list.addCall(callCore); });
}

void CallListBridge::onLastCallEnded() {
	toCore([](CallList &list) {
		list.setHaveCall(false);
		list.setHaveNonAdminMeeting(false);
		list.setCurrentCall(QSharedPointer<CallCore>());
	});
}

void CallListBridge::mergeAllCalls() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	const auto calls = core->getCalls();
	std::shared_ptr<vantrope::Conference> conference;
	for (const auto &call : calls) {
		const auto candidate = call->getConference();
		const auto me = candidate ? candidate->getMe() : nullptr;
		if (me && me->isAdmin()) {
			conference = candidate;
			break;
		}
	}
	if (!conference) {
		if (const auto account = core->getDefaultAccount()) {
			const auto params = account->getParams();
			const bool remote = params && params->getAudioVideoConferenceFactoryAddress();
			const QString subject = remote ? CallList::tr("remote_group_call") : CallList::tr("local_group_call");
			conference = ToolModel::createGroupCallConference(subject, nullptr);
		}
	}
	// A conference that refuses the calls fails the merge as much as none at all.
	if (conference && conference->addParticipants(calls) == 0) return;
	qCWarning(lcCall).noquote() << log("Failed to merge calls");
	toCore([](CallList &) {
		auto windows = WindowHost::getInstance();
		InformationPopup::show(CallList::tr("info_popup_error_title"),
		                       CallList::tr("info_popup_merge_calls_failed_message"), false,
		                       windows ? windows->getCallsWindow() : nullptr);
	});
}
