#include "core/friend/FriendCore.h"

#include "core/friend/FriendRecordHub.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/StyleLookup.h"
#include "core/ValueMaps.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendPhoneNumber.h"
#include "vantrope/Vcard.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(FriendCore)

namespace {
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// The SIP thread's copies of the default labels, shared by every record it builds.
thread_local QString tSipAddressLabel;
thread_local QString tDeviceIdLabel;
} // namespace

QSharedPointer<FriendCore> FriendCore::create(const std::shared_ptr<vantrope::Friend> &contact, bool isStored,
                                              int sourceFlags) {
	QSharedPointer<FriendCore> record(new FriendCore(contact, isStored, sourceFlags), &ThreadSanitizer::deleteLater);
	record->setSelf(record);
	GuiThread::moveToGuiThread(record.get());
	return record;
}

FriendCore::FriendCore(const std::shared_ptr<vantrope::Friend> &contact, bool isStored, int sourceFlags) {
	// The engine's ownership is set when a handle wraps the record (holdForView): most records of a
	// long list never reach QML, and setting it makes each an engine record of its own.
	if (contact) {
		Thread::checkSipThread(getClassName());
		mFriendModel = makeQObject_ptr<FriendModel>(contact);
		mFriendModel->setListener(std::shared_ptr<vantrope::FriendListener>(mFriendModel, mFriendModel.get()));
		// Nothing sees the record yet: the presence is taken here rather than posted.
		mPresence = FriendModel::getPresence(contact);
		mPresenceNote = FriendModel::getPresenceNote(contact);
		mFields.pictureUri = StringConversion::cppStringToQString(contact->getPhoto());
		mFields.fullName = mFriendModel->getFullName();
		mSortName = mFields.fullName.toLower();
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
		mFields.addresses = buildAddresses(mFriendModel.get());
		mFields.defaultAddress = uriOnly(chosen);
		mFields.defaultFullAddress = chosen ? StringConversion::cppStringToQString(chosen->asString()) : QString();
		// The same text is mostly held three times: one copy, shared, for thousands of records.
		for (const auto &entry : std::as_const(mFields.addresses))
			if (entry.address == mFields.defaultAddress) {
				mFields.defaultAddress = entry.address;
				break;
			}
		if (mFields.defaultFullAddress == mFields.defaultAddress) mFields.defaultFullAddress = mFields.defaultAddress;
		mFields.phoneNumbers = buildPhoneNumbers(mFriendModel.get(), true);
		mDevices = buildDevices(mFriendModel.get(), &mAddressSecurityLevel);
		updateVerifiedDeviceCount();
		mStarred = contact->getStarred();
		mIsSaved = true;
		mIsStored = isStored;
		// A contact belongs to one list at most: its own list says which, without a walk through a long list.
		auto list = contact->getFriendList();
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
	auto vcard = std::make_shared<QString>();
	const bool answered = ThreadSanitizer::blockingCall(
	    mFriendModel.get(), [vcard, model = mFriendModel]() { *vcard = model->getVCardAsString(); }, []() {},
	    SipJobs::kBlockingWaitMs);
	return answered ? *vcard : QString();
}

bool FriendCore::wraps(const vantrope::Friend *contact) const {
	return mFriendModel && mFriendModel->follows(contact);
}

void FriendCore::holdForView() {
	if (mHeldByView) return;
	mHeldByView = true;
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	wireRequests();
}

FriendCore::FriendCore(const FriendCore &other) :
    QObject(), mFields(other.mFields), mSortName(other.mSortName), mIsSaved(other.mIsSaved), mIsStored(other.mIsStored),
    mIsLdap(other.mIsLdap), mIsCardDAV(other.mIsCardDAV), mIsAppFriend(other.mIsAppFriend), mIsSnapshot(true) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

FriendCore::~FriendCore() {
	if (mListed) emit FriendRecordHub::instance()->recordDestroyed(this);
	// A snapshot never had a model nor a thread to check.
	if (mFriendModel || mCoreModelConnection) Thread::checkMainThread("~" + getClassName());
	if (mFriendModel) emit mFriendModel->removeListener();
	mCoreModelConnection.reset();
	mFriendModelConnection.reset();
	mFriendModel.reset();
}

FriendEntries FriendCore::buildAddresses(const FriendModel *model) {
	FriendEntries addresses;
	if (!model) return addresses;
	const auto found = model->getAddresses();
	if (found.empty()) return addresses;
	const QString label = FriendEntry::sharedLabel(tr("sip_address"), tSipAddressLabel);
	// Sized exactly: a list grown by appends keeps room for more in each of thousands of records.
	addresses.reserve(qsizetype(found.size()));
	for (const auto &address : found)
		if (address) addresses.append({label, uriOnly(address)});
	return addresses;
}

FriendEntries FriendCore::buildPhoneNumbers(const FriendModel *model, bool withLabels) {
	FriendEntries numbers;
	if (!model) return numbers;
	const auto found = model->getPhoneNumbers();
	numbers.reserve(qsizetype(found.size()));
	for (const auto &number : found) {
		if (!number) continue;
		QString label = withLabels ? StringConversion::cppStringToQString(number->getLabel()) : QString();
		if (label.isEmpty()) label = FriendEntry::sharedLabel(tr("device_id"), tDeviceIdLabel);
		numbers.append({label, StringConversion::cppStringToQString(number->getPhoneNumber())});
	}
	return numbers;
}

QVariantList FriendCore::buildDevices(const FriendModel *model, VantropeEnums::SecurityLevel *atDefaultAddress) {
	QVariantList devices;
	if (atDefaultAddress) *atDefaultAddress = VantropeEnums::SecurityLevel::None;
	if (!model) return devices;
	const auto contact = model->getFriend();
	const auto defaultAddress = contact ? contact->getAddress() : nullptr;
	bool matched = false;
	for (const auto &device : model->getDevices()) {
		if (!device) continue;
		const auto level = VantropeEnums::securityLevelFromSip(device->getSecurityLevel());
		auto address = device->getAddress();
		// As the library tells it for an address: the first device of that user.
		if (atDefaultAddress && !matched && address && defaultAddress && address->weakEqual(defaultAddress)) {
			*atDefaultAddress = level;
			matched = true;
		}
		devices << ValueMaps::createFriendDeviceVariant(
		    StringConversion::cppStringToQString(device->getDisplayName()),
		    address ? StringConversion::cppStringToQString(address->asString()) : QString(), level);
	}
	return devices;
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
	mSortName = mFields.fullName.toLower();
	emit fullNameChanged(name);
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

void FriendCore::setDevices(const QVariantList &devices, VantropeEnums::SecurityLevel atDefaultAddress) {
	mDevices = devices;
	mAddressSecurityLevel = atDefaultAddress;
	emit devicesChanged();
}
