// Texts from outside on the views that show them: a call from a peer whose
// display name is markup, the command line and a provisioning failure that
// reach the main window's toasts, an address typed or linked for a call by an
// account registered to kamailio, and a web server on the loopback that
// records every image a view asks it for.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Kamailio.h"
#include "app/App.h"
#include "core/InformationPopup.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "model/cli/CliModel.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>

// Answers every GET with the same small PNG and keeps the paths asked for.
class ImageServer : public QObject {
	Q_OBJECT
public:
	ImageServer() {
		QImage image(4, 4, QImage::Format_ARGB32);
		image.fill(Qt::red);
		QBuffer buffer(&mPng);
		buffer.open(QIODevice::WriteOnly);
		image.save(&buffer, "PNG");
		connect(&mServer, &QTcpServer::newConnection, this, [this]() {
			while (auto *socket = mServer.nextPendingConnection()) {
				connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
				connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
			}
		});
		mServer.listen(QHostAddress::LocalHost, 0);
	}
	quint16 port() const { return mServer.serverPort(); }
	QStringList paths;

private:
	void answer(QTcpSocket *socket) {
		QByteArray request = socket->property("request").toByteArray() + socket->readAll();
		socket->setProperty("request", request);
		if (!request.contains("\r\n\r\n")) return;
		paths << QString::fromUtf8(request.split(' ').value(1));
		socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
		              QByteArray::number(mPng.size()) + "\r\n\r\n" + mPng);
		socket->disconnectFromHost();
	}

	QTcpServer mServer;
	QByteArray mPng;
};

// The command line's refusal as a catalogue words it, with the text given in it: the
// catalogues have no entry for it yet, and the bare message id would hide the text.
class CliCatalogue : public QTranslator {
public:
	bool isEmpty() const override { return false; }
	QString translate(const char *context, const char *source, const char *, int) const override {
		if (QByteArray(context) == "CliModel" && QByteArray(source) == "info_popup_cli_unsupported_scheme_message")
			return QStringLiteral("Not a valid URI: %1 (unsupported scheme %2)");
		return {};
	}
};

// What the QML tests ask of the peer and the back end (OrviaTest's Outside).
class Outside : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	QSharedPointer<CallList> list;
	ImageServer images;
	testpeers::Kamailio proxy;
	QString proxyFolder;

	Q_INVOKABLE QString imageUrl(const QString &name) const {
		return QString("http://127.0.0.1:%1/%2").arg(images.port()).arg(name);
	}
	// The paths the views asked the web server for, in order, since the last forget().
	Q_INVOKABLE QStringList requested() const { return images.paths; }
	Q_INVOKABLE void forgetRequests() { images.paths.clear(); }

	// A call from the peer shown as `displayName`, answered here and running.
	Q_INVOKABLE QObject *callFrom(const QString &displayName) {
		auto contact = vantrope::Factory::get()->createAddress(peer.uri().toStdString());
		contact->setDisplayName(displayName.toStdString());
		peer.core()->getConfig()->setString("sip", "contact", contact->asString());
		return calltest::answerRunning(*list, [this]() {
			peer.core()->inviteAddress(vantrope::Factory::get()->createAddress(ownAddress().toStdString()));
		});
	}
	// After each test: no call, and no window of the test left as the main window.
	Q_INVOKABLE void hangUp() {
		App::getInstance()->setMainWindow(nullptr);
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (!QTest::qWaitFor([&]() { return list->rowCount() == 0 && peer.core()->getCallsNb() == 0; }, 10000))
			qWarning("The calls did not end");
	}

	// The window whose functions the back end calls as the main window's.
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	// A text given on the command line or through a link, as the running program takes it.
	Q_INVOKABLE void commandLine(const QString &text) {
		accountfixture::inSipThread([text]() { CliModel::getInstance()->executeCommand(text); });
	}
	// Alice registered to the proxy as the default account, once: a call is only placed
	// from an account that is online.
	Q_INVOKABLE bool signIn() {
		using accountfixture::core;
		const auto online = [&]() {
			return accountfixture::fromSipThread([]() {
				const auto account = core()->getDefaultAccount();
				return account && account->getState() == vantrope::RegistrationState::Ok;
			});
		};
		if (online()) return true;
		if (const QString error = proxy.start(proxyFolder); !error.isEmpty()) {
			qWarning("kamailio did not start: %s", qPrintable(error));
			return false;
		}
		const QString registrar = proxy.uri("udp");
		accountfixture::inSipThread([registrar]() {
			const auto factory = vantrope::Factory::get();
			core()->addAuthInfo(factory->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress("sip:alice@127.0.0.1"));
			params->setServerAddress(factory->createAddress(registrar.toStdString()));
			params->enableRegister(true);
			auto account = core()->createAccount(params);
			core()->addAccount(account);
			core()->setDefaultAccount(account);
		});
		return QTest::qWaitFor(online, 10000);
	}
	// A provisioning server's answer to a failed fetch.
	Q_INVOKABLE void provisioningFailed(const QString &reason) { App::getInstance()->showProvisioningFailure(reason); }

	QString ownAddress() const {
		const int port = accountfixture::fromSipThread(
		    []() { return accountfixture::core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
		return QString("sip:me@127.0.0.1:%1").arg(port);
	}
};

int main(int argc, char **argv) {
	CliCatalogue catalogue;
	peertest::Options options;
	options.coreStarted = true;
	return calltest::run<Outside>(
	    argc, argv, "Outside",
	    [&catalogue](Outside &outside, const QString &folder) {
		    outside.proxyFolder = folder + "/kamailio";
		    QCoreApplication::installTranslator(&catalogue);
		    // The command handler asks for its toasts with a signal, which the program's start connects.
		    QObject::connect(CliModel::getInstance().get(), &CliModel::informationPopupRequested, &outside,
		                     [](QString title, QString description, bool isSuccess) {
			                     InformationPopup::show(title, description, isSuccess);
		                     });
	    },
	    options);
}

#include "main.moc"
