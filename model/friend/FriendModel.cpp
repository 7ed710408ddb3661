#include "model/friend/FriendModel.h"

#include "app/thread/Thread.h"
#include "tool/Utils.h"
#include "vantrope/Friend.h"

#include <QList>
#include <QMultiHash>

DEFINE_ABSTRACT_OBJECT(FriendModel)

namespace {
// The live models of each contact; SIP thread only.
QMultiHash<const vantrope::Friend *, FriendModel *> &liveModels() {
	static QMultiHash<const vantrope::Friend *, FriendModel *> models;
	return models;
}
} // namespace

FriendModel::FriendModel(std::shared_ptr<vantrope::Friend> contact, const QString &address) :
    mFriend(std::move(contact)), mAddress(address) {
	Thread::checkSipThread(getClassName());
	if (mFriend) liveModels().insert(mFriend.get(), this);
}

FriendModel::~FriendModel() {
	Thread::checkSipThread("~" + getClassName());
	if (mFriend) liveModels().remove(mFriend.get(), this);
}

QString FriendModel::getFullName() const {
	return mFriend ? Utils::cppStringToQString(mFriend->getName()) : QString();
}

std::list<std::shared_ptr<const vantrope::Address>> FriendModel::getAddresses() const {
	return mFriend ? mFriend->getAddresses() : std::list<std::shared_ptr<const vantrope::Address>>();
}

void FriendModel::setFullName(const QString &name) {
	if (!mFriend) return;
	mFriend->setName(Utils::qStringToCppString(name));
	// Copied: a receiver may drop its model.
	const QList<FriendModel *> models = liveModels().values(mFriend.get());
	for (FriendModel *model : models)
		if (liveModels().contains(mFriend.get(), model)) emit model->fullNameChanged(name);
}
