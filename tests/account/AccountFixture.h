#pragma once

// The accounts as the program runs them: the core model, the settings model and
// the account models in the SIP thread, the account objects and lists here in
// the GUI thread. The core listens on the loopback only.

#include "../common/FreePort.h"
#include "app/App.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <functional>

namespace accountfixture {

// Runs `job` in the SIP thread and waits for it.
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

// The result travels on the heap: a slot of this thread's stack, reused from call to call, is
// no place for the SIP thread to write.
template <class Job> auto fromSipThread(Job job) {
	auto result = std::make_shared<decltype(job())>();
	inSipThread([result, job]() { *result = job(); });
	return *result;
}

inline std::shared_ptr<vantrope::Core> core() {
	return CoreModel::getInstance()->getCore();
}

// Lets every crossing in flight arrive, both ways, chained ones included, and
// the library's pending events reach their listeners.
inline void settle() {
	for (int round = 0; round < 4; ++round) {
		inSipThread([]() {
			if (auto sipCore = core()) sipCore->iterate();
		});
		QCoreApplication::sendPostedEvents();
		QCoreApplication::processEvents();
	}
}

// The SIP thread and the core model on a configuration of its own: loopback, free ports, storage in the
// sandbox, and `extra` lines of configuration. Its core is not started yet.
inline bool prepare(const QString &extra = {}) {
	Thread *thread = App::getSipThread();
	thread->start(QThread::InheritPriority);
	if (!QTest::qWaitFor([thread]() { return thread->getContextObject() != nullptr; }, 10000)) return false;
	QFile file(AppPaths::getConfigFilePath("", true));
	if (!file.open(QIODevice::WriteOnly)) return false;
	file.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n")
	               .arg(testpeers::freePort())
	               .toUtf8() +
	           extra.toUtf8());
	file.close();
	CoreModel::create("", thread);
	return true;
}

// Starts the core on such a configuration.
inline bool start(const QString &extra = {}) {
	if (!prepare(extra)) return false;
	inSipThread([]() {
		CoreModel::getInstance()->start();
		SettingsModel::create();
	});
	return fromSipThread([]() { return core() && core()->getGlobalState() == vantrope::GlobalState::On; });
}

struct AccountSpec {
	QString identity;
	bool registerEnabled = false;
	bool publish = true;
	// The registrar; empty: none of its own.
	QString server = {};
};

// SIP thread: an account added to the core.
inline std::shared_ptr<vantrope::Account> addAccount(const AccountSpec &spec) {
	auto factory = vantrope::Factory::get();
	auto params = core()->createAccountParams();
	params->setIdentityAddress(factory->createAddress(spec.identity.toStdString()));
	if (!spec.server.isEmpty()) params->setServerAddress(factory->createAddress(spec.server.toStdString()));
	params->enableRegister(spec.registerEnabled);
	params->enablePublish(spec.publish);
	auto account = core()->createAccount(params);
	return core()->addAccount(account) == 0 ? account : nullptr;
}

// Role 0 of a list holds a handle, for QML; the model tester wants the display
// role to read as text, as widget views do.
template <class Gui, class Text> void readHandlesAsText(Text text) {
	QMetaType::registerConverter<Gui *, QString>([text](Gui *gui) { return gui ? text(*gui) : QString(); });
}

// Back to a core without accounts, credentials, interface settings or chosen presence.
inline void removeEveryAccount() {
	inSipThread([]() {
		for (const auto &account : core()->getAccountList()) {
			account->setPresenceModel(core()->createPresenceModel());
			core()->removeAccount(account);
		}
		for (const auto &info : core()->getAuthInfoList())
			core()->removeAuthInfo(info);
		auto config = core()->getConfig();
		for (const auto &section : config->getSectionsNamesList())
			if (section.rfind("ui_", 0) == 0) config->cleanSection(section);
	});
	settle();
}

// What a model emitted, in order, as "signal=value" lines; filled in the SIP thread, read after a settle.
class ModelEvents {
public:
	void follow(AccountModel *model) {
		auto add = [this](const QString &line) { mLines << line; };
		QObject::connect(model, &AccountModel::registrationStateChanged, model,
		                 [add](auto, vantrope::RegistrationState state, auto) {
			                 add("registrationStateChanged=" + QString::number(int(state)));
		                 });
		QObject::connect(model, &AccountModel::defaultAccountChanged, model,
		                 [add](bool value) { add("defaultAccountChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::pictureUriChanged, model,
		                 [add](QString value) { add("pictureUriChanged=" + value); });
		QObject::connect(model, &AccountModel::displayNameChanged, model,
		                 [add](QString value) { add("displayNameChanged=" + value); });
		QObject::connect(model, &AccountModel::unreadNotificationsChanged, model, [add](int messages, int calls) {
			add(QString("unreadNotificationsChanged=%1,%2").arg(messages).arg(calls));
		});
		QObject::connect(model, &AccountModel::dialPlanChanged, model,
		                 [add](int value) { add("dialPlanChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::registerEnabledChanged, model,
		                 [add](bool value) { add("registerEnabledChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::notificationsAllowedChanged, model,
		                 [add](bool value) { add("notificationsAllowedChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::transportChanged, model, [add](vantrope::TransportType value) {
			add("transportChanged=" + QString::number(int(value)));
		});
		const std::pair<void (AccountModel::*)(QString), const char *> texts[] = {
		    {&AccountModel::mwiServerAddressChanged, "mwiServerAddressChanged"},
		    {&AccountModel::registrarUriChanged, "registrarUriChanged"},
		    {&AccountModel::outboundProxyUriChanged, "outboundProxyUriChanged"},
		    {&AccountModel::stunServerChanged, "stunServerChanged"},
		    {&AccountModel::conferenceFactoryAddressChanged, "conferenceFactoryAddressChanged"},
		    {&AccountModel::audioVideoConferenceFactoryAddressChanged, "audioVideoConferenceFactoryAddressChanged"},
		    {&AccountModel::voicemailAddressChanged, "voicemailAddressChanged"},
		    {&AccountModel::setValueFailed, "setValueFailed"}};
		for (const auto &[signal, name] : texts)
			QObject::connect(model, signal, model,
			                 [add, name = QString(name)](QString value) { add(name + "=" + value); });
		QObject::connect(model, &AccountModel::iceEnabledChanged, model,
		                 [add](bool value) { add("iceEnabledChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::removed, model, [add]() { add("removed"); });
		QObject::connect(model, &AccountModel::voicemailCountChanged, model,
		                 [add](int value) { add("voicemailCountChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::showMwiChanged, model,
		                 [add](bool value) { add("showMwiChanged=" + QString::number(value)); });
		QObject::connect(model, &AccountModel::presenceChanged, model, [add](VantropeEnums::Presence value, bool user) {
			add(QString("presenceChanged=%1,%2").arg(VantropeEnums::presenceToString(value)).arg(user));
		});
	}
	// Taken in the SIP thread, where the lines are written.
	QStringList take() {
		QStringList lines;
		inSipThread([&]() { lines.swap(mLines); });
		return lines;
	}
	// Takes lines until `line` came, or the time is out; the lines after it stay.
	bool waitFor(const QString &line, int timeoutMs = 5000) {
		QStringList seen;
		const bool came = QTest::qWaitFor(
		    [&]() {
			    seen << take();
			    return seen.contains(line);
		    },
		    timeoutMs);
		if (came) {
			const auto after = seen.mid(seen.indexOf(line) + 1);
			inSipThread([&]() { mLines = after + mLines; });
		}
		return came;
	}

private:
	QStringList mLines;
};

} // namespace accountfixture
