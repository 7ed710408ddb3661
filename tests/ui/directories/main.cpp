// The directories settings on a running core with slapd as an LDAP server and
// radicale as a CardDAV book, both on the loopback and trusted through the
// test authority.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Radicale.h"
#include "../../vantrope/Slapd.h"
#include "../../vantrope/TestPeers.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/FriendList.h"
#include "vantrope/RemoteContactDirectory.h"

#include <QDir>
#include <QSemaphore>

using namespace accountfixture;

// What the QML tests ask of the SIP core and the servers (OrviaTest's DirectoryPeers).
class DirectoryPeers : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString ldapUrl READ ldapUrl CONSTANT)
	Q_PROPERTY(QString ldapBase READ ldapBase CONSTANT)
	Q_PROPERTY(QString carddavUrl READ carddavUrl CONSTANT)
	Q_PROPERTY(QString carddavUser READ carddavUser CONSTANT)
	Q_PROPERTY(QString carddavPassword READ carddavPassword CONSTANT)
	Q_PROPERTY(QString carddavRealm READ carddavRealm CONSTANT)
public:
	QString folder;
	testpeers::Slapd slapd;
	testpeers::Radicale radicale;

	QString ldapUrl() const { return slapd.url(); }
	QString ldapBase() const { return testpeers::Slapd::kBase; }
	QString carddavUrl() const { return radicale.url(); }
	QString carddavUser() const { return testpeers::Radicale::kUser; }
	QString carddavPassword() const { return testpeers::Radicale::kPassword; }
	QString carddavRealm() const { return testpeers::Radicale::kRealm; }

	// The server URL of each LDAP directory the SIP core keeps, in its order.
	Q_INVOKABLE QStringList ldapServers() const {
		return fromSipThread([]() {
			QStringList urls;
			for (const auto &directory : core()->getRemoteContactDirectories())
				urls << QString::fromStdString(directory->getServerUrl());
			return urls;
		});
	}
	// Whether the LDAP directory of this URL is enabled; false when there is none.
	Q_INVOKABLE bool ldapEnabled(const QString &url) const {
		return fromSipThread([url]() {
			for (const auto &directory : core()->getRemoteContactDirectories())
				if (QString::fromStdString(directory->getServerUrl()) == url) return directory->enabled();
			return false;
		});
	}
	// A server as another program would have stored it.
	Q_INVOKABLE void addLdap(const QString &url) {
		inSipThread([this, url]() {
			auto directory = slapd.directory(core());
			directory->getLdapRemoteContactDirectory()->setServerUrl(url.toStdString());
			core()->addRemoteContactDirectory(directory);
		});
	}
	Q_INVOKABLE void clearLdap() {
		inSipThread([]() {
			for (const auto &directory : core()->getRemoteContactDirectories())
				core()->removeRemoteContactDirectory(directory);
		});
	}
	// "display name|uri" of each CardDAV list of the SIP core.
	Q_INVOKABLE QStringList carddavLists() const {
		return fromSipThread([]() {
			QStringList lists;
			for (const auto &list : core()->getFriendsLists())
				if (list->getType() == vantrope::FriendList::Type::CardDAV)
					lists << QString::fromStdString(list->getDisplayName() + "|" + list->getUri());
			return lists;
		});
	}
	Q_INVOKABLE void clearCarddav() {
		inSipThread([]() {
			for (const auto &list : core()->getFriendsLists())
				if (list->getType() == vantrope::FriendList::Type::CardDAV) core()->removeFriendList(list);
		});
	}
	// "user|realm" of each credential the SIP core holds.
	Q_INVOKABLE QStringList credentials() const {
		return fromSipThread([]() {
			QStringList found;
			for (const auto &info : core()->getAuthInfoList())
				found << QString::fromStdString(info->getUsername() + "|" + info->getRealm());
			return found;
		});
	}
	Q_INVOKABLE void clearCredentials() {
		inSipThread([]() {
			for (const auto &info : core()->getAuthInfoList())
				core()->removeAuthInfo(info);
		});
	}
	// The display name of the list new contacts go to.
	Q_INVOKABLE QString newContactsList() const {
		return fromSipThread([]() {
			return QString::fromStdString(
			    core()->getConfig()->getString("ui", "friend_list_to_store_newly_created_contacts", ""));
		});
	}
	// Keeps the SIP thread busy until released, so that what a page asks of it meanwhile is
	// answered together afterwards. Held at most 10 s, should the test fail before releasing.
	Q_INVOKABLE void holdSipThread() {
		QSemaphore held;
		QObject *context = App::getSipThread()->getContextObject();
		QMetaObject::invokeMethod(context,
		                          ThreadSanitizer::handOver(context,
		                                                    [this, &held]() {
			                                                    held.release();
			                                                    mRelease.tryAcquire(1, 10000);
		                                                    }),
		                          Qt::QueuedConnection);
		held.acquire();
	}
	Q_INVOKABLE void releaseSipThread() { mRelease.release(); }
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_SHOTS_DIR", QDir::currentPath());
		QDir().mkpath(folder);
		return QDir(folder).filePath(name);
	}

private:
	QSemaphore mRelease;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<DirectoryPeers>(
	    argc, argv, "DirectoryPeers", options,
	    [](DirectoryPeers &peers, const QString &folder) {
		    peers.folder = folder;
		    // One authority for both servers: made by the first.
		    QString error = peers.slapd.start(folder, 30);
		    if (error.isEmpty()) error = peers.radicale.start(folder);
		    if (!error.isEmpty()) return error;
		    inSipThread([&peers]() { core()->setRootCa(peers.radicale.caFile().toStdString()); });
		    return QString();
	    },
	    [](DirectoryPeers &peers) {
		    peers.slapd.stop();
		    peers.radicale.stop();
	    });
}

#include "main.moc"
