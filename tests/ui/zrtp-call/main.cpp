// The ZRTP check on a real call: a peer core of our library calls the
// application's core with ZRTP, the call is answered here, and the QML test
// drives the check dialog over the call's handle.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "vantrope/CallStats.h"

// What the QML test asks of the peer (OrviaTest's ZrtpPeer).
class ZrtpPeer : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	QSharedPointer<CallList> list;

	// A ZRTP call from the peer, answered here, once its codes are agreed on both sides.
	Q_INVOKABLE QObject *encryptedCall() {
		auto call = ring();
		if (!call) return nullptr;
		emit call->lAccept(false);
		return codesAgreed(call) ? new CallGui(call) : nullptr;
	}
	// The same call left ringing here, for a view that is to see it answered.
	Q_INVOKABLE QObject *ringingEncryptedCall() {
		auto call = ring();
		return call ? new CallGui(call) : nullptr;
	}
	// True once the codes of `gui`'s call, answered here, are agreed on both sides.
	Q_INVOKABLE bool codesAgreedOn(QObject *gui) {
		auto *handle = qobject_cast<CallGui *>(gui);
		return handle && codesAgreed(handle->getSharedCore());
	}
	// The code the peer reads aloud, and the codes the peer is offered to pick from.
	Q_INVOKABLE QString peerReads() const {
		return mCall ? QString::fromStdString(mCall->getLocalAuthenticationToken()) : QString();
	}
	Q_INVOKABLE QStringList peerCandidates() const {
		QStringList tokens;
		if (mCall)
			for (const auto &token : mCall->getRemoteAuthenticationTokens())
				tokens << QString::fromStdString(token);
		return tokens;
	}
	// The algorithms the peer's side of the call agreed on: cipher, key agreement, hash,
	// authentication tag and code.
	Q_INVOKABLE QStringList peerAlgorithms() const {
		const auto stats = mCall ? mCall->getAudioStats() : nullptr;
		if (!stats) return {};
		return {QString::fromStdString(stats->getZrtpCipherAlgo()),
		        QString::fromStdString(stats->getZrtpKeyAgreementAlgo()),
		        QString::fromStdString(stats->getZrtpHashAlgo()), QString::fromStdString(stats->getZrtpAuthTagAlgo()),
		        QString::fromStdString(stats->getZrtpSasAlgo())};
	}
	Q_INVOKABLE bool peerCallEnded() const { return peer.core()->getCallsNb() == 0; }
	// Where a test leaves pictures of what it drew: empty for none.
	Q_INVOKABLE QString shotPath(const QString &name) const { return calltest::shotPath("ORVIA_ZRTP_SHOTS", name); }
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (!QTest::qWaitFor([&]() { return list->rowCount() == 0 && peer.core()->getCallsNb() == 0; }, 10000))
			qWarning("The calls did not end");
		mCall.reset();
	}

private:
	// A ZRTP call from the peer, once it rings here.
	QSharedPointer<CallCore> ring() {
		const int before = list->rowCount();
		mTold = peer.events->created.size();
		auto params = peer.core()->createCallParams(nullptr);
		params->setMediaEncryption(vantrope::MediaEncryption::ZRTP);
		peer.call(calltest::applicationPeer(), params);
		if (!QTest::qWaitFor([&]() { return list->rowCount() == before + 1; }, 5000)) return nullptr;
		auto call = list->getCallAt(before);
		using State = VantropeEnums::CallState;
		if (!QTest::qWaitFor([&]() { return call->getState() == State::IncomingReceived; }, 5000)) return nullptr;
		return call;
	}
	bool codesAgreed(const QSharedPointer<CallCore> &call) {
		if (!QTest::qWaitFor([&]() { return call->getLocalToken().size() > 0 && call->getRemoteTokens().size() == 4; },
		                     10000))
			return false;
		if (!QTest::qWaitFor([&]() { return peer.events->created.size() > mTold; }, 5000)) return false;
		mCall = peer.events->created.back();
		return QTest::qWaitFor([&]() { return !mCall->getLocalAuthenticationToken().empty(); }, 5000);
	}

	size_t mTold = 0;
	std::shared_ptr<vantrope::Call> mCall;
};

int main(int argc, char **argv) {
	// Each side keeps its retained secrets in a file of its own.
	return calltest::run<ZrtpPeer>(argc, argv, "ZrtpPeer", [](ZrtpPeer &holder, const QString &folder) {
		holder.peer.core()->setZrtpSecretsFile((folder + "/zid-ann").toStdString());
		const QString ownSecrets = folder + "/zid-me";
		accountfixture::inSipThread(
		    [ownSecrets]() { accountfixture::core()->setZrtpSecretsFile(ownSecrets.toStdString()); });
	});
}

#include "main.moc"
