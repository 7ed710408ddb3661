// Re-authentication in the running application: an account signed in against
// kamailio whose password then changes on the server has the user asked again
// in the main window; the new password registers it, Cancel leaves it
// unregistered without asking again.
#include "../appbase/LogCapture.h"
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "../common/LibraryLog.h"
#include "../vantrope/Kamailio.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/login/LoginPage.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

std::shared_ptr<vantrope::Core> core() {
	return CoreModel::getInstance()->getCore();
}
} // namespace

class TestAccountReauth : public QObject {
	Q_OBJECT
	App *mApp;
	QTemporaryDir mDir;
	testpeers::Kamailio mProxy;
	std::shared_ptr<LibraryLog> mLibraryLog;
	QStringList mLog;
	QStringList mPasswords{"Pw-initial-1"};

	// The open authentication dialog, null when none is.
	QObject *popup() {
		auto *dialog = mApp->getMainWindow()->findChild<QObject *>("authenticationDialog");
		return dialog && dialog->property("opened").toBool() ? dialog : nullptr;
	}
	int dialogCount() { return mApp->getMainWindow()->findChildren<QObject *>("authenticationDialog").size(); }
	QSharedPointer<AccountCore> account() {
		auto list = mApp->getAccountList();
		return list ? list->getDefaultAccountCore() : nullptr;
	}
	// The server takes only `password` for alice from now on, and the account registers
	// again; empty, or what went wrong.
	QString changePassword(const QString &password) {
		mPasswords << password;
		mProxy.changedPasswords["alice"] = password;
		const QString error = mProxy.restart();
		if (error.isEmpty()) inSipThread([]() { core()->refreshRegisters(); });
		return error;
	}
	void click(const char *button) {
		auto *item = popup()->findChild<QObject *>(button);
		QVERIFY(item);
		QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
	}

public:
	explicit TestAccountReauth(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		LogCapture::install({"orviadesk.app", "orviadesk.account", "orviadesk.core"});
		mLibraryLog = LibraryLog::install();
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getAccountList() != nullptr, 20000);
		QVERIFY(!popup());
		QVERIFY(mDir.isValid());
		mProxy.changedPasswords["alice"] = mPasswords.first();
		const QString error = mProxy.start(mDir.filePath("kamailio"));
		QVERIFY2(error.isEmpty(), qPrintable(error));

		LoginPage page;
		page.login("alice", mPasswords.first(), "", QString("127.0.0.1:%1").arg(mProxy.port),
		           VantropeEnums::TransportType::Udp);
		QTRY_COMPARE_WITH_TIMEOUT(page.getRegistrationState(), vantrope::RegistrationState::Ok, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(account() != nullptr, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(account()->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 5000);
		// As a sign-in through the window would: the window asks again only over its main page.
		QMetaObject::invokeMethod(mApp->getMainWindow(), "openMainPage", Q_ARG(QVariant, false));
	}

	void newPasswordRegistersAgain() {
		const QString error = changePassword("Pw-fresh-2");
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QTRY_VERIFY_WITH_TIMEOUT(popup(), 10000);
		QCOMPARE(popup()->property("identity").toString(), QString("alice"));
		QVERIFY(mApp->getMainWindow()->property("authenticationPopupOpened").toBool());
		// Refused empty: the dialog stays and nothing reaches the core.
		click("authenticationConnectButton");
		QVERIFY(popup());
		QCOMPARE(popup()->findChild<QObject *>("authenticationPasswordItem")->property("errorMessage").toString(),
		         QString("Please enter a password"));
		QCOMPARE(popup()->property("domain").toString(), QString("127.0.0.1"));
		// The request for credentials and the failed registration come in separate events, in either
		// order: the failure shows, and stays, since nothing went out.
		QTRY_COMPARE_WITH_TIMEOUT(account()->getRegistrationState(), VantropeEnums::RegistrationState::Failed, 5000);

		auto *field = popup()->findChild<QObject *>("authenticationPasswordField");
		QVERIFY(field);
		field->setProperty("text", "Pw-fresh-2");
		click("authenticationConnectButton");
		QTRY_COMPARE_WITH_TIMEOUT(account()->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 10000);
		// Closed, destroyed, and ready for the next request.
		QTRY_COMPARE_WITH_TIMEOUT(dialogCount(), 0, 5000);
		QVERIFY(!mApp->getMainWindow()->property("authenticationPopupOpened").toBool());
		mLog << LogCapture::take();
		QVERIFY(mLog.contains("[App]: Received HttpDigest"));
		QVERIFY(mLog.contains("[App]: Reset password for alice"));
		// One set of credentials for alice, the new one.
		QStringList users;
		inSipThread([&users]() {
			for (const auto &info : core()->getAuthInfoList())
				users << QString::fromStdString(info->getUsername());
		});
		QCOMPARE(users, QStringList{"alice"});
	}

	// Requests that are not for a prompt: another user's credentials, and the bearer
	// method. Then a refusal whose prompt is cancelled: asked once, not again.
	void cancelLeavesItUnregistered() {
		inSipThread([]() {
			auto factory = vantrope::Factory::get();
			auto model = CoreModel::getInstance();
			model->onAuthenticationRequested(core(), factory->createAuthInfo("mallory", "", "", "", "", "127.0.0.1"),
			                                 vantrope::AuthMethod::HttpDigest);
			model->onAuthenticationRequested(core(), factory->createAuthInfo("alice", "", "", "", "", "127.0.0.1"),
			                                 vantrope::AuthMethod::Bearer);
		});
		const QString error = changePassword("Pw-third-3");
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QTRY_VERIFY_WITH_TIMEOUT(popup(), 10000);
		QCOMPARE(popup()->property("identity").toString(), QString("alice"));
		QCOMPARE(dialogCount(), 1);
		click("authenticationCancelButton");
		QTRY_COMPARE_WITH_TIMEOUT(dialogCount(), 0, 5000);

		// A later registration of another user on the same server: by then a second
		// request for alice would have come.
		LoginPage page;
		page.login("bob", "bob-secret", "", QString("127.0.0.1:%1").arg(mProxy.port),
		           VantropeEnums::TransportType::Udp);
		QTRY_COMPARE_WITH_TIMEOUT(page.getRegistrationState(), vantrope::RegistrationState::Ok, 10000);
		inSipThread([]() { core()->iterate(); });
		QCoreApplication::sendPostedEvents();
		QCOMPARE(dialogCount(), 0);
		const bool aliceRegistered = [] {
			bool registered = false;
			inSipThread([&registered]() {
				for (const auto &candidate : core()->getAccountList())
					if (candidate->getParams()->getIdentityAddress()->getUsername() == "alice")
						registered = candidate->getState() == vantrope::RegistrationState::Ok;
			});
			return registered;
		}();
		QVERIFY(!aliceRegistered);
		mLog << LogCapture::take();
		QCOMPARE(mLog.count("[App]: Received HttpDigest"), 2);
	}

	// A sign-in with a wrong password is refused too; its account is gone by the time the
	// prompt is answered, and the answer is not kept.
	void answerForAnAccountGoneIsDropped() {
		mPasswords << "Pw-wrong-4"
		           << "Pw-late-5";
		LoginPage page;
		page.login("carol", "Pw-wrong-4", "", QString("127.0.0.1:%1").arg(mProxy.port),
		           VantropeEnums::TransportType::Udp);
		QTRY_COMPARE_WITH_TIMEOUT(page.getErrorMessage(), QString("Error during connection"), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(popup(), 5000);
		QCOMPARE(popup()->property("identity").toString(), QString("carol"));
		const auto users = [] {
			QStringList names;
			inSipThread([&names]() {
				for (const auto &candidate : core()->getAccountList())
					names << QString::fromStdString(candidate->getParams()->getIdentityAddress()->getUsername());
				for (const auto &info : core()->getAuthInfoList())
					names << QString::fromStdString(info->getUsername());
			});
			return names;
		};
		QTRY_VERIFY_WITH_TIMEOUT(!users().contains("carol"), 5000);

		popup()->findChild<QObject *>("authenticationPasswordField")->setProperty("text", "Pw-late-5");
		click("authenticationConnectButton");
		// The answer reaches the SIP thread before this look.
		QVERIFY(!users().contains("carol"));
		mLog << LogCapture::take();
		QVERIFY(!mLog.contains("[App]: Reset password for carol"));
	}

	void cleanupTestCase() {
		mLog << LogCapture::take() << mLibraryLog->lines();
		LibraryLog::uninstall(mLibraryLog);
		mProxy.stop();
		for (const QString &password : std::as_const(mPasswords))
			QVERIFY2(
			    !std::any_of(mLog.begin(), mLog.end(), [&](const QString &line) { return line.contains(password); }),
			    "a password was logged");
	}
};

int main(int argc, char *argv[]) {
	const QByteArray configuration = QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\n"
	                                         "sip_tls_port=0\n")
	                                     .arg(testpeers::freePort())
	                                     .toUtf8();
	return apptest::exec<TestAccountReauth>(argc, argv, {}, configuration);
}

#include "tst_account_reauth.moc"
