/*
 * Runs the library's core from its creation to the end of its thread. create() publishes one
 * shared model, start() prepares and starts the core, and from then on a timer and a wake-up
 * callback both drive iterate() in the model's thread. When that thread finishes,
 * onThreadFinished() undoes this in order: wake-ups, core, timer, listener, then the global
 * handle. Fetching a remote configuration is a separate path, which waits for the core to be on
 * and ends in signals for the rest of the program.
 */
#include "model/core/CoreModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "base/thread/ObjectJobs.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/friend/FriendsManager.h"
#include "model/logger/LoggerModel.h"
#include "model/oidc/OIDCModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/CallLog.h"
#include "vantrope/Config.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendList.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/Version.h"

#include <QDir>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <utility>

DEFINE_ABSTRACT_OBJECT(CoreModel)

namespace {
// Guards gInstance, which is replaced in create() and onThreadFinished() and may be read from
// other threads. It is not recursive, so code that could call getInstance() has to run outside it.
QMutex gInstanceMutex;
std::shared_ptr<CoreModel> gInstance;

} // namespace

// Shared with the library's threads, which may post events while this model goes away.
struct CoreModel::IterateWaker {
	// Covers `target` and `pending`; held only briefly, and not while the core iterates.
	QMutex mutex;
	CoreModel *target = nullptr;
	// One iteration asked at a time.
	bool pending = false;

	static void wake(const std::shared_ptr<IterateWaker> &waker) {
		QMutexLocker locker(&waker->mutex);
		// A burst of events costs one job: if ten arrive before the job runs, the first queues it
		// and the other nine return here.
		if (!waker->target || waker->pending) return;
		waker->pending = true;
		CoreModel *model = waker->target;
		// The model's own job: dropped if it goes first, and no handle of it held in this thread.
		ObjectJobs::queue(model, [waker, model]() {
			{
				QMutexLocker done(&waker->mutex);
				// Cleared before iterating, so that an event arriving during iterate() queues a
				// further job instead of being left to the next timer tick. The lock is already
				// released by then, since a wake-up raised from inside iterate() would otherwise
				// block on it.
				waker->pending = false;
			}
			if (model->mCore) model->mCore->iterate();
		});
	}
};

CoreModel::CoreModel(const QString &configPath, QThread *thread) : mConfigPath(configPath) {
	mLastConfiguringStatus = static_cast<int>(vantrope::ConfiguringState::Skipped);
	// QThread emits finished() from the ending thread itself. As the model lives there after
	// moveToThread(), the slot runs directly, without needing an event loop that has already
	// ended.
	connect(thread, &QThread::finished, this, &CoreModel::onThreadFinished);
	mLogger = std::make_shared<LoggerModel>(this);
	mLogger->init();
	// Whoever tells contacts added together, each is told too, for the readers of one at a time: marked,
	// so that the readers of the batch skip it; a contact created by a reader meanwhile is not.
	connect(
	    this, &CoreModel::friendsCreated, this,
	    [this](const std::list<std::shared_ptr<vantrope::Friend>> &contacts) {
		    for (const auto &contact : contacts) {
			    // The previous mark is kept for nested batches. If a reader of A announces a batch
			    // holding C, the mark goes from A to C and back to A, so the remaining readers of
			    // A still see it as part of its batch.
			    const auto *outer = std::exchange(mAnnouncedInBatch, contact.get());
			    emit friendCreated(contact);
			    mAnnouncedInBatch = outer;
		    }
	    },
	    Qt::DirectConnection);
	// Comes last because an object can only be pushed away by the thread it currently belongs to;
	// its children move along with it.
	moveToThread(thread);
}

CoreModel::~CoreModel() {
	// Repeats what onThreadFinished() does, for a model that is destroyed without its thread
	// having finished. A second call does no harm.
	stopWaking();
	for (const auto &connection : std::as_const(mOpenIdConnections))
		if (connection) connection->deleteLater();
	// The logger is a child: release our handle before the QObject teardown deletes it.
	mLogger.reset();
}

std::shared_ptr<CoreModel> CoreModel::create(const QString &configPath, QThread *thread) {
	std::shared_ptr<CoreModel> model;
	{
		QMutexLocker locker(&gInstanceMutex);
		// A later call gets the existing model, and its arguments are ignored.
		if (gInstance) return gInstance;
		model = std::make_shared<CoreModel>(configPath, thread);
		// The model now holds a handle to itself through its listener, a cycle that keeps it alive
		// until onThreadFinished() clears it.
		model->setSelf(model);
		gInstance = model;
		Thread::setModelThread(thread);
	}
	// The contact caches listen first, so that every later listener already finds a deleted contact gone.
	FriendsManager::getInstance();
	return model;
}

// Returns a handle of the caller's own, or null before create() and after the thread has finished.
std::shared_ptr<CoreModel> CoreModel::getInstance() {
	QMutexLocker locker(&gInstanceMutex);
	return gInstance;
}

// Null until start() has created the core, so callers have to check the result.
std::shared_ptr<vantrope::Core> CoreModel::getCore() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mCore;
}

std::shared_ptr<LoggerModel> CoreModel::getLogger() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mLogger;
}

void CoreModel::setConfigPath(const QString &path) {
	if (mCore) qCWarning(lcCore).noquote() << log("Setting config path after core creation is not yet supported");
	// The path is stored even after the warning, but the running core keeps its file: only the
	// next start() reads this value.
	mConfigPath = path;
}

void CoreModel::start() {
	// The folders belong to the factory and are set before it creates the core.
	setFactoryPaths();
	auto factory = vantrope::Factory::get();
	mCore = factory->createCore(StringConversion::qStringToCppString(AppPaths::getConfigFilePath(mConfigPath, true)),
	                            StringConversion::qStringToCppString(AppPaths::getFactoryConfigFilePath()), nullptr);
	if (!mCore) {
		qCCritical(lcCore).noquote() << log("The core could not be created");
		return;
	}
	const ParamsApplier apply = [](const std::shared_ptr<vantrope::Account> &account,
	                               const std::shared_ptr<vantrope::AccountParams> &params) {
		return account->setParams(params);
	};
	// Done before setMonitor(), so this model hears no events from these changes. The record of
	// what was changed is needed again after the core has started, by
	// migrateBasicChatIdentities().
	auto cleanup = cleanAccountIdentityPorts(mCore, apply);
	setMonitor(mCore);
	mCore->usePreviewWindow(true);
	mCore->enableVideoPreview(false);
	auto config = mCore->getConfig();
	config->setInt("misc", "hide_empty_chat_rooms", 0);
	mCore->setUserAgent(StringConversion::qStringToCppString(ToolModel::computeUserAgent(config)), vantrope::version());
	mCore->start();
	const auto counts = migrateBasicChatIdentities(mCore, cleanup, apply);
	if (counts.restored > 0)
		qCInfo(lcCore) << "[CoreModel] Restored basic chat identity compatibility for" << counts.restored
		               << "account(s)";
	if (counts.failures || counts.rollbackFailures)
		qCWarning(lcCore) << "[CoreModel] Basic chat identity migration failures:" << counts.failures
		                  << "rollback failures:" << counts.rollbackFailures;
	migrate();
	setSecurityFilePaths();
	if (SettingsModel::clearLocalLdapFriendsUponStartup(config))
		if (auto copies = mCore->getFriendListByName("ldap_friends")) mCore->removeFriendList(copies);
	if (mCore->getVideoDisplayFilter().empty()) mCore->setVideoDisplayFilter("FWQOGL");
	mCore->enableFriendListSubscription(true);
	// Only the two retired addresses are replaced; another address in the configuration stays as
	// it is.
	const auto uploadUrl = mCore->getLogCollectionUploadServerUrl();
	if (uploadUrl == kRetiredLogUploadUrl || uploadUrl == kRetiredFileTransferUrl)
		mCore->setLogCollectionUploadServerUrl("");
	// Each start searches on its own core.
	auto search = mCore->createMagicSearch();
	search->setLimitedSearch(true);
	mMagicSearch = makeQObject_ptr<MagicSearchModel>(search);
	mMagicSearch->setSelf(mMagicSearch);
	// The lambda holds a plain pointer to the search model, which is also the sender: a shared
	// handle stored in its own connection would keep it alive forever.
	connect(mMagicSearch.get(), &MagicSearchModel::searchResultsReceived, this,
	        [this, model = mMagicSearch.get()]() { emit magicSearchResultReceived(model->getLastSearch()); });
	// One timer whatever the number of restarts: the one of the previous core goes.
	delete mIterateTimer;
	mIterateTimer = new QTimer(this);
	mIterateTimer->setInterval(20);
	// The timer is the context object as well as the sender, so deleting it on a restart also
	// removes this connection.
	connect(
	    mIterateTimer, &QTimer::timeout, mIterateTimer,
	    [this]() {
		    if (mCore) mCore->iterate();
	    },
	    Qt::DirectConnection);
	mIterateTimer->start();
	if (!mWaker) {
		mWaker = std::make_shared<IterateWaker>();
		mWaker->target = this;
	}
	// The callback owns a share of the waker, not of the model, so a library thread still calling
	// it finds a valid mutex even after the model has gone.
	mCore->setIterateWakeup([waker = mWaker]() { IterateWaker::wake(waker); });
	mStarted = true;
}

void CoreModel::setFactoryPaths() {
	auto factory = vantrope::Factory::get();
	auto set = [](const char *name, const QString &folder, auto setter) {
		qCInfo(lcCore).noquote().nospace()
		    << QStringLiteral("[CoreModel] Set `%1` factory path: `%2`").arg(name, folder);
		setter(StringConversion::qStringToCppString(folder));
	};
	set("Fwplugins", AppPaths::getMediaPluginsDirPath(), [&](const std::string &f) { factory->setFwpluginsDir(f); });
	set("TopResources", AppPaths::getPackageDataDirPath(),
	    [&](const std::string &f) { factory->setTopResourcesDir(f); });
	set("Data", AppPaths::getAppLocalDataDirPath(), [&](const std::string &f) { factory->setDataDir(f); });
	set("Download", AppPaths::getDownloadDirPath(), [&](const std::string &f) { factory->setDownloadDir(f); });
	set("Config", AppPaths::getConfigDirPath(true), [&](const std::string &f) { factory->setConfigDir(f); });
}

void CoreModel::setDownloadPath() {
	auto settings = SettingsModel::getInstance();
	QString folder = settings ? settings->getDownloadFolder() : QString();
	if (folder.isEmpty()) folder = AppPaths::getDownloadDirPath();
	// The folder is handed over with a closing separator: "/home/me/Files" becomes
	// "/home/me/Files/".
	if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
	qCInfo(lcCore).noquote() << QStringLiteral("[CoreModel] Set `%1` factory path: `%2`").arg("Download", folder);
	vantrope::Factory::get()->setDownloadDir(StringConversion::qStringToCppString(folder));
}

void CoreModel::setSecurityFilePaths() {
	auto usable = [](const std::string &path) {
		return !path.empty() && AppPaths::filePathExists(StringConversion::cppStringToQString(path), true);
	};
	// A path from the configuration is kept when it exists; the default replaces it only when it
	// is empty or missing. The certificates folder below follows the same rule.
	if (!usable(mCore->getZrtpSecretsFile()))
		mCore->setZrtpSecretsFile(StringConversion::qStringToCppString(AppPaths::getZrtpSecretsFilePath()));
	qCInfo(lcCore).noquote() << "[CoreModel] Using ZrtpSecrets path : "
	                         << StringConversion::cppStringToQString(mCore->getZrtpSecretsFile());
	if (!usable(mCore->getUserCertificatesPath()))
		mCore->setUserCertificatesPath(StringConversion::qStringToCppString(AppPaths::getUserCertificatesDirPath()));
	qCInfo(lcCore).noquote() << "[CoreModel] Using UserCertificate path : "
	                         << StringConversion::cppStringToQString(mCore->getUserCertificatesPath());
	const QString current = StringConversion::cppStringToQString(mCore->getRootCa());
	const QString defaultRootCa = AppPaths::getRootCaFilePath();
	qCDebug(lcCore).noquote() << "[CoreModel] Getting rootCa paths: " << current << " VS " << defaultRootCa;
	// A root certificate file chosen elsewhere survives as long as it exists. A missing one, or
	// one equal to the default, is set to the default path.
	if (!AppPaths::filePathExists(current, false) || AppPaths::filePathsEqual(current, defaultRootCa)) {
		qCInfo(lcCore).noquote() << "[CoreModel] Reset rootCa path to: " << defaultRootCa;
		mCore->setRootCa(StringConversion::qStringToCppString(defaultRootCa));
	}
	qCInfo(lcCore).noquote() << "[CoreModel] Using RootCa path : "
	                         << StringConversion::cppStringToQString(mCore->getRootCa());
}

void CoreModel::stopWaking() {
	// The callback is removed first, so no new wake-ups start. Taking the lock then waits for one
	// already under way, and any later one finds no target.
	if (mCore) mCore->setIterateWakeup(nullptr);
	if (!mWaker) return;
	QMutexLocker locker(&mWaker->mutex);
	mWaker->target = nullptr;
}

void CoreModel::onThreadFinished() {
	stopWaking();
	// Only a core that is fully on is stopped here.
	if (mCore && mCore->getGlobalState() == vantrope::GlobalState::On) mCore->stop();
	// A QTimer has to be stopped from its own thread, which is still the running one at this
	// point.
	if (mIterateTimer) mIterateTimer->stop();
	// The logging model runs in this thread alone: its links end with it, even when someone still
	// holds this model.
	mLogger->unlink();
	// Break the cycle through the listener handle so the model goes with its last owner.
	setSelf(nullptr);
	setMonitor(nullptr);
	std::shared_ptr<CoreModel> last;
	{
		QMutexLocker locker(&gInstanceMutex);
		Thread::setModelThread(nullptr);
		// The handle is moved out so that the destructor, if this is the last owner, runs after
		// the mutex is released.
		last = std::move(gInstance);
	}
	// Nothing may touch the members after this line: it can be the last owner.
	last.reset();
}

//--------------------------------------------------------------------------------------------------
// Remote provisioning

QString CoreModel::resolveFetchConfigPath(const QString &filePath, bool *error) {
	*error = false;
	// Empty input is not flagged as an error here; useFetchConfig() rejects the empty result
	// itself.
	if (filePath.isEmpty()) return filePath;
	QString path = filePath;
	if (QUrl(path, QUrl::TolerantMode).isRelative()) {
		path = AppPaths::getConfigFilePath(path, false);
		if (!path.isEmpty()) path = "file://" + path;
	}
	if (path.isEmpty()) {
		qCWarning(lcCore) << "Remote provisioning path cannot be retrieved. Command have been cleaned";
		*error = true;
	}
	return path;
}

void CoreModel::useFetchConfig(QString filePath, bool askForConfirmation) {
	bool error = false;
	const QString path = resolveFetchConfigPath(filePath, &error);
	if (error || path.isEmpty()) {
		qCWarning(lcCore).noquote() << log("Could not get file path for fetching config");
		emit fetchConfigFailed(tr("fetching_config_empty_path_failure_error_message"));
		return;
	}
	// The waiting connection below fires on the next state change, whichever it is. If the core is
	// still not on, this method connects again and waits for another. The stored path already has
	// its scheme, so resolving it again changes nothing.
	if (mCore && mCore->getGlobalState() == vantrope::GlobalState::On) {
		emit requestFetchConfig(path, askForConfirmation);
		return;
	}
	// Wait for the core; a request that waited is always confirmed by the user.
	connect(
	    this, &CoreModel::globalStateChanged, this, [this, path]() { useFetchConfig(path, true); },
	    Qt::SingleShotConnection);
}

bool CoreModel::setFetchConfig(QString filePath) {
	// The address may carry credentials: only its scheme and host reach the log.
	const QUrl shown(filePath, QUrl::TolerantMode);
	qCDebug(lcCore) << "setFetchConfig with " << shown.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
	if (!filePath.isEmpty() && mCore) {
		filePath.replace('\\', '/');
		const QByteArray encoded = QUrl(filePath, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded);
		// Zero means the library accepted the address. The restart is only requested by signal,
		// and an empty path, a missing core or a refused address all end in false.
		if (mCore->setProvisioningUri(encoded.toStdString()) == 0) {
			emit requestRestart();
			return true;
		}
	}
	qCWarning(lcCore) << "Remote provisionning cannot be retrieved. Command have been cleaned";
	return false;
}

void CoreModel::searchInMagicSearch(QString filter, int sourceFlags, int aggregation, int maxResults) {
	// Before start() has made the search there is nothing to ask, and the request is dropped
	// without a result signal.
	if (mMagicSearch) mMagicSearch->search(filter, sourceFlags, aggregation, maxResults);
}

void CoreModel::refreshOidcRemainingTime() {
	// Entries whose sign-in object is gone read as null and are skipped. Each sign-in with a
	// running timer emits its own value, and the signal does not say which one it belongs to.
	for (const auto &connection : std::as_const(mOpenIdConnections))
		if (connection && connection->isTimerRunning())
			emit oidcRemainingTimeBeforeTimeoutChanged(connection->getRemainingTime());
}
