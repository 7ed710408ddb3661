/*
 * Gives typed access to one LDAP directory of the library and registers it with the core. The
 * settings are spread over two objects, mDirectory for the server address and the search limits
 * and mParams for the connection details, and the getters and write methods hide which one is
 * used. A generated setter goes through change(), which writes and signals only a real difference.
 * save() replaces both objects by those of a newly registered directory, so pointers to the old
 * ones must not be kept across it.
 */
#include "model/directory/LdapModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/FriendList.h"
#include "vantrope/LdapParams.h"
#include "vantrope/RemoteContactDirectory.h"

DEFINE_ABSTRACT_OBJECT(LdapModel)

namespace {
// Given to a directory created here; save() also falls back on some of them when it has no
// directory to read from.
constexpr int kDefaultTimeout = 5;
constexpr int kDefaultLimit = 50;
constexpr int kDefaultMinCharacters = 0;
constexpr int kDefaultDelay = 2000;

std::shared_ptr<vantrope::Core> sipCore() {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

QString text(const std::string &value) {
	return StringConversion::cppStringToQString(value);
}

std::string text(const QString &value) {
	return StringConversion::qStringToCppString(value);
}

// Negative values become 0. A plain cast would turn -1 into 4294967295 where unsigned has 32 bits.
unsigned unsignedOf(int value) {
	return value < 0 ? 0U : static_cast<unsigned>(value);
}
} // namespace

// Wraps an existing directory, or prepares a new one with TLS on and the default limits. The new
// one is not added to the core until save(). With neither a directory nor a core both members stay
// null, and the getters would dereference them.
LdapModel::LdapModel(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	Thread::checkSipThread(getClassName());
	if (directory) {
		mDirectory = directory;
		mParams = directory->getLdapRemoteContactDirectory();
		return;
	}
	auto core = sipCore();
	if (!core) return;
	mParams = core->createLdapParams();
	mParams->enableTls(true);
	mDirectory = core->createLdapRemoteContactDirectory(mParams);
	mDirectory->setDelay(kDefaultDelay);
	mDirectory->setTimeout(kDefaultTimeout);
	mDirectory->setLimit(kDefaultLimit);
	mDirectory->setMinCharacters(kDefaultMinCharacters);
	mDirectory->enable(true);
}

LdapModel::~LdapModel() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
}

// To be asked before constructing: it is true exactly when the constructor can fill its two
// members, either from the given directory or from a core.
bool LdapModel::canBuild(const std::shared_ptr<vantrope::RemoteContactDirectory> &directory) {
	return directory || sipCore();
}

//--------------------------------------------------------------------------------------------------
// Each setting on the library object that holds it.

QString LdapModel::getServerUrl() const {
	return text(mDirectory->getServerUrl());
}
void LdapModel::writeServerUrl(const QString &value) {
	mDirectory->setServerUrl(text(value));
}
QString LdapModel::getBindDn() const {
	return text(mParams->getBindDn());
}
void LdapModel::writeBindDn(const QString &value) {
	mParams->setBindDn(text(value));
}
QString LdapModel::getPassword() const {
	return text(mParams->getPassword());
}
void LdapModel::writePassword(const QString &value) {
	mParams->setPassword(text(value));
}
vantrope::Ldap::AuthMethod LdapModel::getAuthMethod() const {
	return mParams->getAuthMethod();
}
void LdapModel::writeAuthMethod(const vantrope::Ldap::AuthMethod &value) {
	mParams->setAuthMethod(value);
}
bool LdapModel::getTls() const {
	return mParams->tlsEnabled();
}
void LdapModel::writeTls(const bool &value) {
	mParams->enableTls(value);
}
vantrope::Ldap::CertVerificationMode LdapModel::getServerCertificatesVerificationMode() const {
	return mParams->getServerCertificatesVerificationMode();
}
void LdapModel::writeServerCertificatesVerificationMode(const vantrope::Ldap::CertVerificationMode &value) {
	mParams->setServerCertificatesVerificationMode(value);
}
QString LdapModel::getBaseObject() const {
	return text(mParams->getBaseObject());
}
void LdapModel::writeBaseObject(const QString &value) {
	mParams->setBaseObject(text(value));
}
QString LdapModel::getFilter() const {
	return text(mParams->getFilter());
}
void LdapModel::writeFilter(const QString &value) {
	mParams->setFilter(text(value));
}
int LdapModel::getLimit() const {
	return static_cast<int>(mDirectory->getLimit());
}
// The limit, the timeout and the minimum number of characters all pass through unsignedOf(), so -3
// is stored as 0.
void LdapModel::writeLimit(const int &value) {
	mDirectory->setLimit(unsignedOf(value));
}
int LdapModel::getTimeout() const {
	return static_cast<int>(mDirectory->getTimeout());
}
void LdapModel::writeTimeout(const int &value) {
	mDirectory->setTimeout(unsignedOf(value));
}
int LdapModel::getDelay() const {
	return mDirectory->getDelay();
}
// Unlike the limit and the timeout, the delay is passed on as a signed value and is not clamped at
// 0.
void LdapModel::writeDelay(const int &value) {
	mDirectory->setDelay(value);
}
int LdapModel::getMinCharacters() const {
	return static_cast<int>(mDirectory->getMinCharacters());
}
void LdapModel::writeMinCharacters(const int &value) {
	mDirectory->setMinCharacters(unsignedOf(value));
}
QString LdapModel::getNameAttribute() const {
	return text(mParams->getNameAttribute());
}
void LdapModel::writeNameAttribute(const QString &value) {
	mParams->setNameAttribute(text(value));
}
QString LdapModel::getSipAttribute() const {
	return text(mParams->getSipAttribute());
}
void LdapModel::writeSipAttribute(const QString &value) {
	mParams->setSipAttribute(text(value));
}
QString LdapModel::getSipDomain() const {
	return text(mParams->getSipDomain());
}
void LdapModel::writeSipDomain(const QString &value) {
	mParams->setSipDomain(text(value));
}
// The library has debug levels where the application has a switch: only Verbose reads as true.
bool LdapModel::getDebug() const {
	return mParams->getDebugLevel() == vantrope::Ldap::DebugLevel::Verbose;
}
// Unlike the other write methods this one also registers the directory. Switching debug therefore
// emits saved() first, and debugChanged() once change() regains control.
void LdapModel::writeDebug(const bool &value) {
	mParams->setDebugLevel(value ? vantrope::Ldap::DebugLevel::Verbose : vantrope::Ldap::DebugLevel::Off);
	// The debug output follows the directory the core holds: registered again at once.
	save();
}
bool LdapModel::getEnabled() const {
	return mDirectory->enabled();
}
// Written by hand because this setting is not in the field list. It acts on the current directory
// object and does not call save().
void LdapModel::setEnabled(const bool &enabled) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (getEnabled() == enabled) return;
	mDirectory->enable(enabled);
	emit enabledChanged(enabled);
}

// Common body of the generated setters: reads through `get`, stops if nothing differs, writes,
// then signals. The early return also spares a new registration when debug is set to the value it
// already has.
template <class T>
void LdapModel::change(const T &value, T (LdapModel::*get)() const, void (LdapModel::*write)(const T &),
                       void (LdapModel::*changed)(T)) {
	if ((this->*get)() == value) return;
	(this->*write)(value);
	// Emitted after the write, so a slot that calls the getter reads what the library object now
	// holds.
	emit(this->*changed)(value);
}

// Writes one public setter per field. The names are pasted together, so a field `limit, Limit`
// needs getLimit(), writeLimit() and limitChanged() to exist with matching types; a missing one
// stops the build.
#define LDAP_MODEL_SETTER(Type, name, Name)                                                                            \
	void LdapModel::set##Name(const Type &value) {                                                                     \
		Thread::checkSipThread(log(Q_FUNC_INFO));                                                                      \
		change<Type>(value, &LdapModel::get##Name, &LdapModel::write##Name, &LdapModel::name##Changed);                \
	}
// A field added to the list gets its setter here, but its getter and write method must be added
// above by hand.
LDAP_CONNECTION_FIELDS(LDAP_MODEL_SETTER)
#undef LDAP_MODEL_SETTER

//--------------------------------------------------------------------------------------------------

void LdapModel::save() {
	// Registers the current settings by replacing the directory: the old one leaves the core, and
	// a new one is built from mParams and added. Without a core nothing happens and saved() is not
	// emitted.
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = sipCore();
	if (!core) return;
	int timeout = kDefaultTimeout;
	int limit = kDefaultLimit;
	int minCharacters = kDefaultMinCharacters;
	if (mDirectory) {
		// Read before mDirectory is replaced, because these getters ask the directory object
		// itself.
		timeout = getTimeout();
		limit = getLimit();
		minCharacters = getMinCharacters();
		// Also for a configuration never registered: the core refuses nothing it does not hold.
		core->removeRemoteContactDirectory(mDirectory);
	}
	mDirectory = core->createLdapRemoteContactDirectory(mParams);
	mDirectory->setTimeout(unsignedOf(timeout));
	mDirectory->setLimit(unsignedOf(limit));
	mDirectory->setMinCharacters(unsignedOf(minCharacters));
	if (core->addRemoteContactDirectory(mDirectory) != 0)
		qCWarning(lcDirectory).noquote() << log("The core refused the LDAP server");
	else
		qCDebug(lcDirectory).noquote() << log("LDAP Server saved");
	// Taken again from the new directory, so that later getters and setters work on the params of
	// the object just handed to the core.
	mParams = mDirectory->getLdapRemoteContactDirectory();
	// No result of an older configuration survives.
	if (auto results = core->getFriendListByName("ldap_friends")) core->removeFriendList(results);
	emit saved();
}

// Takes the directory out of the core, but the model keeps both objects, so its getters still
// answer after removed().
void LdapModel::remove() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = sipCore();
	if (!core) return;
	core->removeRemoteContactDirectory(mDirectory);
	qCDebug(lcDirectory).noquote() << log("LDAP Server removed");
	emit removed();
}
