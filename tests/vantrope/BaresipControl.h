#pragma once

// The control connection of a baresip (its ctrl_tcp module): commands and their
// answers, and the events it tells, as JSON in netstrings ("LENGTH:JSON,"). Its
// waits run the event loop, so the cores of the test go on meanwhile.

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <optional>
#include <vector>

namespace testpeers {

class BaresipControl {
public:
	BaresipControl() {
		QObject::connect(&mSocket, &QTcpSocket::readyRead, [this] { receive(); });
	}

	bool connectTo(quint16 port) {
		mSocket.connectToHost(QHostAddress::LocalHost, port);
		return mSocket.waitForConnected(5000);
	}

	// The answer's text; empty when baresip refused the command or did not answer in time.
	std::optional<QString> command(const QString &name, const QString &params = {}, int timeoutMs = 5000) {
		const QString token = QString::number(++mTokens);
		const QByteArray json = QJsonDocument(QJsonObject{{"command", name}, {"params", params}, {"token", token}})
		                            .toJson(QJsonDocument::Compact);
		mSocket.write(QByteArray::number(json.size()) + ':' + json + ',');
		const auto answered = [&]() {
			return std::find_if(mAnswers.begin(), mAnswers.end(),
			                    [&](const QJsonObject &answer) { return answer.value("token").toString() == token; });
		};
		if (!waitUntil([&] { return answered() != mAnswers.end(); }, timeoutMs)) return std::nullopt;
		const QJsonObject answer = *answered();
		mAnswers.erase(answered());
		if (!answer.value("ok").toBool()) return std::nullopt;
		return answer.value("data").toString();
	}

	// Whether baresip told an event of `type` ("CALL_ESTABLISHED", "CALL_CLOSED"…) within `timeoutMs`.
	bool waitForEvent(const QString &type, int timeoutMs) {
		return waitUntil(
		    [&] {
			    return std::any_of(events.begin(), events.end(),
			                       [&](const QJsonObject &event) { return event.value("type").toString() == type; });
		    },
		    timeoutMs);
	}

	// Every event so far, oldest first.
	std::vector<QJsonObject> events;

private:
	template <typename Condition> bool waitUntil(Condition done, int timeoutMs) {
		const QDeadlineTimer deadline(timeoutMs);
		while (!done()) {
			if (deadline.hasExpired() || mSocket.state() != QAbstractSocket::ConnectedState) return false;
			QTest::qWait(5);
		}
		return true;
	}

	void receive() {
		mBuffer += mSocket.readAll();
		for (;;) {
			const qsizetype colon = mBuffer.indexOf(':');
			if (colon < 0) return;
			bool number = false;
			const qsizetype length = mBuffer.left(colon).toLongLong(&number);
			if (!number || length < 0) { // not a netstring: nothing after it can be read
				mSocket.abort();
				return;
			}
			if (mBuffer.size() < colon + 1 + length + 1) return;
			const QJsonObject message = QJsonDocument::fromJson(mBuffer.mid(colon + 1, length)).object();
			mBuffer.remove(0, colon + 1 + length + 1);
			if (message.value("event").toBool())
				events.push_back(message);
			else if (message.value("response").toBool())
				mAnswers.push_back(message);
		}
	}

	QTcpSocket mSocket;
	QByteArray mBuffer;
	std::vector<QJsonObject> mAnswers;
	int mTokens = 0;
};

} // namespace testpeers
