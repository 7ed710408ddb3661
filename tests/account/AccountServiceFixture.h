#pragma once

// The account-manager service of the library's tests, over HTTPS on the
// loopback with certificates made for the run, configured on the running core;
// and a stand-in for the desktop's browser, which records what the program
// asks it to open and never opens anything.

#include "../common/TestPaths.h"
#include "../vantrope/ServerProcess.h"
#include "AccountFixture.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <mutex>

namespace accountfixture {

// Called in whatever thread opens the address (the SIP thread for the account creation).
class BrowserStandIn : public QObject {
	Q_OBJECT
public:
	BrowserStandIn() {
		for (const char *scheme : kSchemes)
			QDesktopServices::setUrlHandler(scheme, this, "open");
	}
	~BrowserStandIn() override {
		for (const char *scheme : kSchemes)
			QDesktopServices::unsetUrlHandler(scheme);
	}
	QList<QUrl> opened() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mOpened;
	}

public slots:
	void open(const QUrl &url) {
		std::lock_guard<std::mutex> lock(mMutex);
		mOpened << url;
	}

private:
	static constexpr const char *kSchemes[] = {"https", "http", "file"};
	mutable std::mutex mMutex;
	QList<QUrl> mOpened;
};

class AccountService {
public:
	// Empty once the service answers and the core is set to use it.
	QString start() {
		if (!mDir.isValid() || !testpeers::makeCertificates(mDir.path())) return "no certificates";
		if (!mServer.start(testpaths::sourcePath("tests/vantrope/account_service.py"),
		                   {mDir.filePath("server.pem"), mDir.filePath("server.key")}))
			return "the account service does not start";
		const std::string url = this->url().toStdString();
		const std::string ca = mDir.filePath("ca.pem").toStdString();
		mPreviousRootCa = fromSipThread([]() { return core()->getRootCa(); });
		inSipThread([url, ca]() {
			core()->setRootCa(ca);
			core()->getConfig()->setString("account_creator", "url", url);
		});
		return {};
	}
	~AccountService() {
		inSipThread([rootCa = mPreviousRootCa]() {
			core()->setRootCa(rootCa);
			core()->getConfig()->cleanEntry("account_creator", "url");
			core()->getConfig()->cleanEntry("account_creator", "request_timeout_ms");
		});
	}

	// The service's address, or that of one of its misbehaving modes ("/error500", "/hang", …).
	QString url(const QString &mode = {}) const {
		return QString("https://127.0.0.1:%1%2/api").arg(mServer.port).arg(mode);
	}
	void use(const QString &mode, int timeoutMs = 0) {
		const std::string url = this->url(mode).toStdString();
		inSipThread([url, timeoutMs]() {
			core()->getConfig()->setString("account_creator", "url", url);
			if (timeoutMs > 0)
				core()->getConfig()->setInt("account_creator", "request_timeout_ms", timeoutMs);
			else
				core()->getConfig()->cleanEntry("account_creator", "request_timeout_ms");
		});
	}

	// What the user's browser does with the validation address.
	bool visit(const QUrl &url) { return get(url).value("validated").toBool(); }
	// How many times the service was asked for the creation token of this validation address.
	int polls(const QUrl &validationUrl) {
		QUrl url = validationUrl;
		url.setPath(url.path().replace("/validate/", "/polls/"));
		return get(url).value("polls").toInt(-1);
	}

private:
	QJsonObject get(const QUrl &url) {
		return QJsonDocument::fromJson(testpeers::httpsGet(url, mDir.filePath("ca.pem")).body).object();
	}

	QTemporaryDir mDir;
	testpeers::PythonServer mServer;
	std::string mPreviousRootCa;
};

} // namespace accountfixture
