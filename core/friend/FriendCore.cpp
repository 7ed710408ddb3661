/*
 * Holds the GUI side of a contact: a record is filled from the library in the SIP thread, moved to
 * the GUI thread and from then on read and changed there. News of the contact arrives as jobs
 * posted by the bridge, while requests from QML leave through a connection made on first need.
 * Both roads are built from the weak self reference, so setSelf has to run before either can work.
 * A record marked as listed also reports to the shared FriendRecordHub, which spares the lists a
 * connection per record.
 */
#include "core/friend/FriendCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/StyleLookup.h"
#include "core/friend/FriendCoreBridge.h"
#include "core/friend/FriendRecordHub.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Vcard.h"

#include <QJSEngine>
#include <QThread>

DEFINE_ABSTRACT_OBJECT(FriendCore)

namespace {
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}
} // namespace

QSharedPointer<FriendCore> FriendCore::create(const std::shared_ptr<vantrope::Friend> &contact, bool isStored,
                                              int sourceFlags, const std::function<void(FriendCore &record)> &prepare) {
	// The last reference may be dropped in a thread other than the record's, where a plain delete
	// of a QObject is not allowed, hence the deleter.
	QSharedPointer<FriendCore> record(new FriendCore(contact, isStored, sourceFlags), &ThreadSanitizer::deleteLater);
	// Still in the SIP thread, so setSelf attaches the model's follower directly instead of
	// posting a job. The move comes last because a QObject can be pushed to another thread only
	// from the one it lives in.
	record->setSelf(record);
	if (prepare) prepare(*record);
	GuiThread::moveToGuiThread(record.get());
	return record;
}

FriendCore::FriendCore(const std::shared_ptr<vantrope::Friend> &contact, bool isStored, int sourceFlags) {
	// The engine's ownership is set when a handle wraps the record (holdForView): most records of a
	// long list never reach QML, and setting it makes each an engine record of its own.
	if (contact) {
		Thread::checkSipThread(getClassName());
		mFriendModel = makeQObject_ptr<FriendModel>(contact);
		// The aliasing constructor yields a pointer to the model's listener side that shares the
		// model's own reference count, so no second owner of the same object arises.
		mFriendModel->setListener(std::shared_ptr<vantrope::FriendListener>(mFriendModel, mFriendModel.get()));
		// Nothing sees the record yet: the presence is taken here rather than posted.
		mPresence = FriendModel::getPresence(contact);
		mPresenceNote = FriendModel::getPresenceNote(contact);
		mFields.pictureUri = StringConversion::cppStringToQString(contact->getPhoto());
		mFields.fullName = mFriendModel->getFullName();
		mSortName = mFields.fullName.toLower();
		// The contact's own default wins; failing that, the first address that is not null stands
		// in. With neither, chosen stays null and both default fields become empty strings.
		auto chosen = contact->getAddress();
		if (!chosen)
			for (const auto &address : contact->getAddresses())
				if (address) {
					chosen = address;
					break;
				}
		if (auto card = contact->getVcard()) {
			mFields.organization = StringConversion::cppStringToQString(card->getOrganization());
			mFields.job = StringConversion::cppStringToQString(card->getJobTitle());
			mFields.givenName = StringConversion::cppStringToQString(card->getGivenName());
			mFields.familyName = StringConversion::cppStringToQString(card->getFamilyName());
		}
		mFields.addresses = FriendCoreBridge::buildAddresses(mFriendModel.get());
		mFields.defaultAddress = uriOnly(chosen);
		mFields.defaultFullAddress = chosen ? StringConversion::cppStringToQString(chosen->asString()) : QString();
		// The same text is mostly held three times: one copy, shared, for thousands of records.
		for (const auto &entry : std::as_const(mFields.addresses))
			if (entry.address == mFields.defaultAddress) {
				// This changes no text: QString shares its buffer on assignment, so the default
				// address now points at the entry's copy and its own duplicate is freed.
				mFields.defaultAddress = entry.address;
				break;
			}
		if (mFields.defaultFullAddress == mFields.defaultAddress) mFields.defaultFullAddress = mFields.defaultAddress;
		mFields.phoneNumbers = FriendCoreBridge::buildPhoneNumbers(mFriendModel.get(), true);
		mDevices = FriendCoreBridge::buildDevices(mFriendModel.get(), &mAddressSecurityLevel);
		updateVerifiedDeviceCount();
		mStarred = contact->getStarred();
		mIsSaved = true;
		mIsStored = isStored;
		// A contact belongs to one list at most: its own list says which, without a walk through a long list.
		auto list = contact->getFriendList();
		// Either sign is enough: membership of the LDAP list, or the LdapServers bit in
		// sourceFlags. The null test matters, since a contact without a list would otherwise equal
		// a missing LDAP list and be taken for an LDAP one.
		mIsLdap = (list && list == ToolModel::getLdapFriendList()) ||
		          (sourceFlags & int(VantropeEnums::MagicSearchSource::LdapServers));
		mIsCardDAV = sourceFlags & int(VantropeEnums::MagicSearchSource::RemoteCardDAV);
		mIsAppFriend = list && list == ToolModel::getAppFriendList();
	}
	// Its lists' setters tell allAddressesChanged themselves: no connection per record.
}

QString FriendCore::getVCard() const {
	Thread::checkMainThread(getClassName() + "::getVCard()");
	if (!mFriendModel) return {};
	// The text is held by a shared pointer because the job may still run after the bounded wait
	// has given up; a reference to a local would then be written to after this method had
	// returned.
	auto vcard = std::make_shared<QString>();
	const bool answered = ThreadSanitizer::blockingCall(
	    mFriendModel.get(), [vcard, model = mFriendModel]() { *vcard = model->getVCardAsString(); }, []() {},
	    SipJobs::kBlockingWaitMs);
	return answered ? *vcard : QString();
}

void FriendCore::holdForView() {
	// Its fields and wiring are written in its own thread only: a record made in the SIP thread is
	// held by its maker before it moves (create's `prepare`).
	if (QThread::currentThread() != thread()) {
		qCCritical(lcThread).noquote() << "[FriendCore] held for a view outside its thread, by"
		                               << QThread::currentThread();
		return;
	}
	if (mHeldByView) return;
	mHeldByView = true;
	// Without this the QML engine could claim an object that has no parent and collect it while
	// shared pointers still hold it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	wireRequests();
}

void FriendCore::setSelf(QSharedPointer<FriendCore> me) {
	if (!me) return;
	mSelf = me;
	// A blank record finds or makes its contact through the core model when saved.
	if (!mFriendModel) return;
	// The road for requests is made when one first needs it: most records of a long list never
	// send any.
	mFriendModelConnection.reset();
	// A repeated call means the record has a new model. The old connection was bound to the former
	// one, and with the flag left set wireRequests would return early and starring would reach
	// nobody.
	mRequestsWired = false;
	followModel();
	// holdForView does its work once per record, so a record already shown is wired to its new
	// model here.
	if (mHeldByView) wireRequests();
}

void FriendCore::followModel() {
	// A record is made in the SIP thread; one saved to a new contact is wired again from the GUI thread.
	if (Thread::isInSipThread())
		FriendCoreBridge(SharedGuiHandle<FriendCore>(mSelf)).follow(mFriendModel);
	else
		SipJobs::post([bridge = FriendCoreBridge(SharedGuiHandle<FriendCore>(mSelf)), model = mFriendModel]() {
			// The job's own shared pointer keeps the model alive until the follower is set, even
			// if the record has let go of it by then.
			bridge.follow(model);
		});
}

std::shared_ptr<FriendCoreBridge> FriendCore::bridge() const {
	// Null before setSelf, for a snapshot, and once the last strong reference is gone.
	return mSelf.isNull() ? nullptr : std::make_shared<FriendCoreBridge>(SharedGuiHandle<FriendCore>(mSelf));
}

QSharedPointer<FriendCore::FriendConnection> FriendCore::friendConnection() {
	// A failed attempt caches nothing: a blank record gets null now and a real connection from a
	// later call, after it has been given a model.
	if (!mFriendModelConnection && mFriendModel)
		if (auto me = mSelf.toStrongRef()) mFriendModelConnection = FriendConnection::create(me, mFriendModel);
	return mFriendModelConnection;
}

QSharedPointer<FriendCore::CoreConnection> FriendCore::coreConnection() {
	if (!mCoreModelConnection)
		if (auto me = mSelf.toStrongRef()) mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	return mCoreModelConnection;
}

void FriendCore::wireRequests() {
	if (mRequestsWired) return;
	auto connection = friendConnection();
	if (!connection) return;
	mRequestsWired = true;
	// The connection stores the lambda, so a strong pointer captured in it would make the
	// connection keep itself alive.
	const QWeakPointer<FriendConnection> weak = connection;
	connection->connectCoreSignal(&FriendCore::lSetStarred, [weak](bool starred) {
		if (auto alive = weak.toStrongRef())
			alive->postToModel([starred](FriendModel &model) { model.setStarred(starred); });
	});
}

void FriendCore::announceSaved() {
	toBridge(
	    friendConnection(), bridge(),
	    [model = std::weak_ptr<FriendModel>(mFriendModel)](FriendCoreBridge &bridge) { bridge.announceSaved(model); });
}

void FriendCore::onRemoved() {
	emit removed(this);
	if (mListed) emit FriendRecordHub::instance()->recordRemoved(this);
}

// Neither the model, the self reference nor the listed flag is copied, so a snapshot sends no
// requests and tells the hub nothing. Presence, star and devices start from their defaults, as
// they are not among the fields a user edits.
FriendCore::FriendCore(const FriendCore &other) :
    QObject(), mFields(other.mFields), mSortName(other.mSortName), mIsSaved(other.mIsSaved), mIsStored(other.mIsStored),
    mIsLdap(other.mIsLdap), mIsCardDAV(other.mIsCardDAV), mIsAppFriend(other.mIsAppFriend), mIsSnapshot(true) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

FriendCore::~FriendCore() {
	// Told first, while the fields are still intact for whoever looks the record up by its
	// pointer.
	if (mListed) emit FriendRecordHub::instance()->recordDestroyed(this);
	// A snapshot never had a model nor a thread to check.
	if (mFriendModel || mCoreModelConnection) Thread::checkMainThread("~" + getClassName());
	// The connection is cut before the model is touched, so that no late call finds a record half
	// taken down; the references are released after that.
	if (mFriendModelConnection) mFriendModelConnection->invalidate();
	if (mFriendModel) emit mFriendModel->removeListener();
	mCoreModelConnection.reset();
	mFriendModelConnection.reset();
	mFriendModel.reset();
}

bool FriendCore::setText(QString &field, const QString &value) {
	if (field == value) return false;
	field = value;
	return true;
}

void FriendCore::setGivenName(const QString &name) {
	if (name == mFields.givenName) return;
	mFields.givenName = name.simplified();
	emit givenNameChanged(name);
	markEdited();
}

void FriendCore::setFamilyName(const QString &name) {
	if (name == mFields.familyName) return;
	mFields.familyName = name.simplified();
	emit familyNameChanged(name);
	markEdited();
}

void FriendCore::setFullName(const QString &name) {
	if (name == mFields.fullName) return;
	mFields.fullName = name.simplified();
	// The sort key is renewed before the signals, so a list that reorders on hearing them already
	// reads the new one.
	mSortName = mFields.fullName.toLower();
	emit fullNameChanged(name);
	if (mListed) emit FriendRecordHub::instance()->fullNameChanged(this);
	markEdited();
}

void FriendCore::setOrganization(const QString &organization) {
	if (!setText(mFields.organization, organization)) return;
	emit organizationChanged();
	markEdited();
}

void FriendCore::setJob(const QString &job) {
	if (!setText(mFields.job, job)) return;
	emit jobChanged();
	markEdited();
}

void FriendCore::setPictureUri(const QString &uri) {
	if (!setText(mFields.pictureUri, uri)) return;
	emit pictureUriChanged();
	markEdited();
}

// The value comes from the contact itself, so unlike setPictureUri this does not mark the record
// as edited.
void FriendCore::onPictureUriChanged(const QString &uri) {
	mFields.pictureUri = uri;
	emit pictureUriChanged();
}

void FriendCore::onStarredChanged(bool starred) {
	mStarred = starred;
	save();
	emit starredChanged();
	if (mListed) emit FriendRecordHub::instance()->starredChanged(this);
}

void FriendCore::setIsSaved(bool isSaved) {
	if (mIsSaved == isSaved) return;
	mIsSaved = isSaved;
	// Saved implies stored, but not the reverse: an edit clears mIsSaved and leaves mIsStored
	// alone. Being set first, isStored is already true when isSavedChanged is heard.
	if (isSaved) setIsStored(true);
	emit isSavedChanged(isSaved);
}

void FriendCore::setIsStored(bool isStored) {
	if (mIsStored == isStored) return;
	mIsStored = isStored;
	emit isStoredChanged();
}

void FriendCore::setPresence(VantropeEnums::Presence presence, const QString &presenceNote) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Compared before the overwrite below. A new presence, a new note or both together raise one
	// presenceChanged; with neither, nothing is emitted.
	const bool presenceChangedNow = presence != mPresence;
	mPresence = presence;
	if (presenceNote == mPresenceNote && !presenceChangedNow) return;
	mPresenceNote = presenceNote;
	emit presenceChanged();
}

QUrl FriendCore::getPresenceIcon() const {
	return StyleLookup::getPresenceIcon(mPresence);
}

QColor FriendCore::getPresenceColor() const {
	return StyleLookup::getPresenceColor(mPresence);
}

QString FriendCore::getPresenceStatus() const {
	return StyleLookup::getPresenceStatus(mPresence);
}

void FriendCore::setVerifiedDeviceCount(int count) {
	if (mVerifiedDeviceCount == count) return;
	mVerifiedDeviceCount = count;
	emit verifiedDevicesChanged();
}

// Counts afresh from mDevices, so it has to follow a change of that list: levels of verified,
// encrypted and verified give 2.
void FriendCore::updateVerifiedDeviceCount() {
	mVerifiedDeviceCount = 0;
	for (const auto &device : std::as_const(mDevices)) {
		QVariant level = device.toMap().value("securityLevel");
		if (level.metaType() != QMetaType::fromType<VantropeEnums::SecurityLevel>())
			level.convert(QMetaType::fromType<VantropeEnums::SecurityLevel>());
		if (level.value<VantropeEnums::SecurityLevel>() == VantropeEnums::SecurityLevel::EndToEndEncryptedAndVerified)
			++mVerifiedDeviceCount;
	}
	emit verifiedDevicesChanged();
}

// Both values are stored before the signal because the two properties share it. The verified count
// is left as it was; the bridge calls updateVerifiedDeviceCount right after.
void FriendCore::setDevices(const QVariantList &devices, VantropeEnums::SecurityLevel atDefaultAddress) {
	mDevices = devices;
	mAddressSecurityLevel = atDefaultAddress;
	emit devicesChanged();
}
