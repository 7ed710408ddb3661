#include "core/call-history/CallHistoryContact.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryContactEvents.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryList.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"

#include <QObject>
#include <algorithm>
#include <utility>

CallHistoryContact::CallHistoryContact(const std::shared_ptr<const vantrope::Address> &remoteAddress) :
    mRemoteAddress(uriText(remoteAddress)) {
	if (auto contact = ToolModel::findFriendByAddress(remoteAddress)) {
		mModel = makeQObject_ptr<FriendModel>(contact);
		mName = mModel->getFullName();
	} else {
		mName = ToolModel::getDisplayNameOfAddress(remoteAddress);
	}
}

// The last entry may let go in the GUI thread: the link to the model is cut from there, which Qt allows.
CallHistoryContact::~CallHistoryContact() {
	QObject::disconnect(mNameConnection);
}

std::shared_ptr<CallHistoryContact>
CallHistoryContact::of(const std::shared_ptr<const vantrope::Address> &remoteAddress, ByAddress *read) {
	if (!read) return std::make_shared<CallHistoryContact>(remoteAddress);
	auto &slot = (*read)[remoteAddress.get()];
	if (!slot) slot = std::make_shared<CallHistoryContact>(remoteAddress);
	return slot;
}

QString CallHistoryContact::uriText(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

void CallHistoryContact::follow(const QSharedPointer<CallHistoryCore> &entry, bool listenToCreations) {
	mEntries.push_back(entry);
	started(listenToCreations);
}

void CallHistoryContact::follow(const QWeakPointer<CallHistoryList> &list, bool listenToCreations) {
	if (!mList.isNull()) return;
	mList = list;
	started(listenToCreations);
}

void CallHistoryContact::started(bool listenToCreations) {
	if (std::exchange(mFollowed, true)) return;
	if (mModel) bind(mModel);
	// Decided once: entries that had their contact never hear of new ones.
	CallHistoryContactEvents::follow(shared_from_this(), listenToCreations);
}

const std::shared_ptr<const vantrope::Address> &CallHistoryContact::address() {
	if (!mAddressRead) {
		mAddress = ToolModel::interpretUrl(mRemoteAddress);
		mAddressRead = true;
	}
	return mAddress;
}

void CallHistoryContact::bind(std::shared_ptr<FriendModel> model) {
	QObject::disconnect(mNameConnection);
	mModel = std::move(model);
	if (!mModel) return;
	const std::weak_ptr<CallHistoryContact> weak = weak_from_this();
	const std::weak_ptr<FriendModel> weakModel = mModel;
	// The signal's own text is not used: the model says what the name now is. Emitted in the SIP thread.
	mNameConnection = QObject::connect(
	    mModel.get(), &FriendModel::fullNameChanged, mModel.get(),
	    [weak, weakModel](const QString &) {
		    const auto self = weak.lock();
		    const auto model = weakModel.lock();
		    if (self && model) self->post(model->getFullName(), false, false);
	    },
	    Qt::DirectConnection);
}

void CallHistoryContact::unbind() {
	QObject::disconnect(mNameConnection);
	mModel.reset();
}

void CallHistoryContact::onCreatedOrUpdated(const std::shared_ptr<vantrope::Friend> &contact) {
	if (!contact || !contact->hasAddress(address())) return;
	bind(makeQObject_ptr<FriendModel>(contact));
	post(mModel->getFullName(), false, true);
}

void CallHistoryContact::onRemoved(const std::shared_ptr<vantrope::Friend> &contact) {
	Thread::checkSipThread(QStringLiteral("[CallHistoryCore]: %1").arg(Q_FUNC_INFO));
	if (!contact) return;
	const auto &address = this->address();
	const bool ours = (mModel && mModel->getFriend() == contact) || contact->hasAddress(address);
	if (!ours) return;
	unbind();
	post(ToolModel::getDisplayNameOfAddress(address), true, true);
}

void CallHistoryContact::post(const QString &name, bool always, bool announceFriend) {
	std::erase_if(mEntries, [](const QWeakPointer<CallHistoryCore> &entry) { return entry.isNull(); });
	if (mEntries.empty() && mList.isNull()) return;
	// The list finds its rows by this contact, alive as long as a row holds it.
	GuiThread::post([entries = mEntries, list = mList, self = weak_from_this(), name, always, announceFriend]() {
		for (const auto &entry : entries)
			if (auto alive = entry.toStrongRef()) alive->applyContactName(name, always, announceFriend);
		const auto contact = self.lock();
		if (const auto rows = list.toStrongRef(); rows && contact)
			rows->applyContactName(contact.get(), name, always, announceFriend);
	});
}
