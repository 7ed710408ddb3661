// Every event of the library's core reaches the application as the core model's
// signal, with its arguments; the relays that filter or do work of their own are
// driven by real peers: a second core of our library and sipp as registrar.
#include "../call/CallFixture.h"
#include "../vantrope/TestPeers.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/CallStats.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/testing/CoreEvents.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

using namespace callfixture;
using Event = std::function<void(vantrope::CoreListener &, const std::shared_ptr<vantrope::Core> &)>;

namespace {
// The object's address in hexadecimal, and "0" for a null pointer. Two lines are equal only when
// they name the very same object, so the tests hold a shared pointer to what they compare: a freed
// object's address could be given to another.
template <class T> QString id(const std::shared_ptr<T> &object) {
	return QString::number(reinterpret_cast<quintptr>(object.get()), 16);
}

// What the core model emitted, one line a signal, written in the SIP thread.
class Recorder {
public:
	// In the thread that raises the signals, so that no event is being recorded meanwhile.
	void stop() {
		for (const auto &connection : std::as_const(mConnections))
			QObject::disconnect(connection);
		mConnections.clear();
	}
	// Runs in the SIP thread, as stop() does, so the list of connections needs no lock.
	void follow(CoreModel *model) {
		// Ties one signal to the function that words it. The connection is direct: the line is
		// added in the emitting thread before the emit returns, so lines stand in the order of the
		// signals and describe their arguments as they were then. The model is the context object,
		// not this recorder, so the recorder's end does not undo the connection; stop() has to.
		auto on = [this, model](auto signal, auto describe) {
			mConnections << QObject::connect(
			    model, signal, model, [this, describe](auto &&...args) { add(describe(args...)); },
			    Qt::DirectConnection);
		};
		using C = std::shared_ptr<vantrope::Core>;
		// Enumerators are cast to int here and below because text() has no overload for them.
		on(&CoreModel::globalStateChanged, [](const C &c, vantrope::GlobalState s, const std::string &m) {
			return line("globalStateChanged", c, int(s), m);
		});
		on(&CoreModel::conferenceInfoReceived,
		   [](const C &c, const auto &i) { return line("conferenceInfoReceived", c, i); });
		on(&CoreModel::callStateChanged,
		   [](const C &c, const auto &call, vantrope::Call::State s, const std::string &m) {
			   return line("callStateChanged", c, call, int(s), m);
		   });
		on(&CoreModel::notifyPresenceReceived,
		   [](const C &c, const auto &f) { return line("notifyPresenceReceived", c, f); });
		on(&CoreModel::notifyPresenceReceivedForUriOrTel,
		   [](const C &c, const auto &f, const std::string &u, const auto &p) {
			   return line("notifyPresenceReceivedForUriOrTel", c, f, u, p);
		   });
		on(&CoreModel::authenticationRequested, [](const C &c, const auto &a, vantrope::AuthMethod m) {
			return line("authenticationRequested", c, a, int(m));
		});
		on(&CoreModel::callLogUpdated, [](const C &c, const auto &l) { return line("callLogUpdated", c, l); });
		on(&CoreModel::unreadNotificationsChanged, []() { return QString("unreadNotificationsChanged"); });
		// Told by its text: the history may give another object for the same message.
		on(&CoreModel::messageReceived,
		   [](const C &c, const auto &r, const auto &m) { return line("messageReceived", c, r, m->getUtf8Text()); });
		on(&CoreModel::newMessageReaction, [](const C &c, const auto &r, const auto &m, const auto &x) {
			return line("newMessageReaction", c, r, m, x);
		});
		on(&CoreModel::reactionRemoved,
		   [](const C &c, const auto &r, const auto &m, const auto &a) { return line("reactionRemoved", c, r, m, a); });
		// The ids of the messages follow in the order of the batch, so a message dropped from it
		// or moved within it changes the line. An empty batch would leave just the core and the
		// room.
		on(&CoreModel::messagesReceived, [](const C &c, const auto &r, const auto &list) {
			QString text = line("messagesReceived", c, r);
			for (const auto &m : list)
				text += " " + id(m);
			return text;
		});
		on(&CoreModel::chatRoomRead, [](const C &c, const auto &r) { return line("chatRoomRead", c, r); });
		on(&CoreModel::isComposingReceived,
		   [](const C &c, const auto &r) { return line("isComposingReceived", c, r); });
		on(&CoreModel::dtmfReceived,
		   [](const C &c, const auto &call, int d) { return line("dtmfReceived", c, call, d); });
		on(&CoreModel::callEncryptionChanged, [](const C &c, const auto &call, bool on, const std::string &t) {
			return line("callEncryptionChanged", c, call, on, t);
		});
		on(&CoreModel::transferStateChanged, [](const C &c, const auto &call, vantrope::Call::State s) {
			return line("transferStateChanged", c, call, int(s));
		});
		on(&CoreModel::callStatsUpdated,
		   [](const C &c, const auto &call, const auto &s) { return line("callStatsUpdated", c, call, s); });
		on(&CoreModel::configuringStatus, [](const C &c, vantrope::ConfiguringState s, const std::string &m) {
			return line("configuringStatus", c, int(s), m);
		});
		on(&CoreModel::networkReachableChanged,
		   [](const C &c, bool r) { return line("networkReachableChanged", c, r); });
		on(&CoreModel::logCollectionUploadStateChanged,
		   [](const C &c, vantrope::Core::LogCollectionUploadState s, const std::string &i) {
			   return line("logCollectionUploadStateChanged", c, int(s), i);
		   });
		// The sizes are cast because size_t converts equally well to int and to bool, which would
		// leave the choice of text() ambiguous.
		on(&CoreModel::logCollectionUploadProgressIndication, [](const C &c, size_t o, size_t t) {
			return line("logCollectionUploadProgressIndication", c, int(o), int(t));
		});
		on(&CoreModel::friendListCreated, [](const C &c, const auto &l) { return line("friendListCreated", c, l); });
		on(&CoreModel::friendListRemoved, [](const C &c, const auto &l) { return line("friendListRemoved", c, l); });
		on(&CoreModel::friendCreated, [](const auto &f) { return line("friendCreated", f); });
		on(&CoreModel::friendRemoved, [](const auto &f) { return line("friendRemoved", f); });
		on(&CoreModel::callCreated, [](const auto &call) { return line("callCreated", call); });
		on(&CoreModel::versionUpdateCheckResultReceived,
		   [](const C &c, vantrope::VersionUpdateCheckResult r, const std::string &v, const std::string &u,
		      bool asked) { return line("versionUpdateCheckResultReceived", c, int(r), v, u, asked); });
		on(&CoreModel::conferenceStateChanged, [](const C &c, const auto &conf, vantrope::Conference::State s) {
			return line("conferenceStateChanged", c, conf, int(s));
		});
		on(&CoreModel::chatRoomStateChanged, [](const C &c, const auto &r, vantrope::ChatRoom::State s) {
			return line("chatRoomStateChanged", c, r, int(s));
		});
		on(&CoreModel::qrcodeFound, [](const C &c, const std::string &r) { return line("qrcodeFound", c, r); });
		on(&CoreModel::firstCallStarted, []() { return QString("firstCallStarted"); });
		on(&CoreModel::lastCallEnded, []() { return QString("lastCallEnded"); });
		on(&CoreModel::audioDeviceChanged, [](const C &c, const auto &d) { return line("audioDeviceChanged", c, d); });
		on(&CoreModel::audioDevicesListUpdated, [](const C &c) { return line("audioDevicesListUpdated", c); });
		on(&CoreModel::ecCalibrationResult,
		   [](const C &c, vantrope::EcCalibratorStatus s, int d) { return line("ecCalibrationResult", c, int(s), d); });
		on(&CoreModel::accountRegistrationStateChanged,
		   [](const C &c, const auto &a, vantrope::RegistrationState s, const std::string &m) {
			   return line("accountRegistrationStateChanged", c, a, int(s), m);
		   });
		// With the default account at that moment: a removal repairs it before it is told.
		on(&CoreModel::defaultAccountChanged,
		   [](const C &c, const auto &a) { return line("defaultAccountChanged", c, a); });
		on(&CoreModel::accountAdded, [](const C &c, const auto &a) { return line("accountAdded", c, a); });
		// The default account is asked of the core while the signal is being emitted; asked later,
		// it would not show whether the repair came before the signal.
		on(&CoreModel::accountRemoved, [](const C &c, const auto &a) {
			return line("accountRemoved", c, a) + " default=" + id(c->getDefaultAccount());
		});
		on(&CoreModel::magicSearchResultReceived, [](QString filter) { return "magicSearchResultReceived " + filter; });
	}

	// Recorded and expected lines are both made here, so they differ only when the arguments do.
	// Name and arguments are joined by single spaces: state 1 with the message "404" gives
	// "configuringStatus", the core's id, "1" and "404".
	template <class... Args> static QString line(const char *name, const Args &...args) {
		QStringList parts{name};
		(parts << ... << text(args));
		return parts.join(' ');
	}
	template <class T> static QString text(const std::shared_ptr<T> &object) { return id(object); }
	// Expected texts must be passed as std::string. A bare literal such as "up" would convert to
	// bool before std::string and be written as "true". Likewise a null object must be passed as a
	// typed shared_ptr, from which the template above can tell its type.
	static QString text(const std::string &value) { return QString::fromStdString(value); }
	static QString text(int value) { return QString::number(value); }
	static QString text(bool value) { return value ? "true" : "false"; }

	// Hands out the lines and leaves the list empty under one lock, so each line is given once and
	// none added meanwhile is lost.
	QStringList take() {
		QMutexLocker locker(&mMutex);
		return std::exchange(mLines, {});
	}
	// Lines until `last` came; empty when it did not.
	QStringList until(const QString &last, int timeoutMs = 5000) {
		QStringList seen;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    // Each take() empties the recorder, so the lines are gathered across the polls.
			    seen << take();
			    return seen.contains(last);
		    },
		    timeoutMs);
		if (!seen.contains(last)) qWarning() << "Lines seen instead:" << seen;
		// Cuts at the first occurrence of the awaited line. Lines taken along with it but later
		// are dropped: neither this result nor a later take() has them. With A, B, C taken and B
		// awaited, the caller gets A and B.
		return seen.contains(last) ? seen.mid(0, seen.indexOf(last) + 1) : QStringList();
	}

private:
	// Called from the signal connections in the SIP thread while the test's thread may be in
	// take().
	void add(const QString &line) {
		QMutexLocker locker(&mMutex);
		mLines << line;
	}
	// Guards the lines alone.
	QMutex mMutex;
	QStringList mLines;
	QList<QMetaObject::Connection> mConnections;
};
} // namespace

// The application's core and its model are used in the SIP thread, so the tests raise events and
// read the core there, then compare the recorded lines in their own thread. Most tests finish
// their wait on a line they know comes last, which also shows what was left out before it.
class TestCoreRelays : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Its core is called straight from the test's thread, unlike the application's.
	callfixtures::Peer mBob;
	testpeers::Sipp mRegistrar;
	Recorder mRecorder;
	// The registered account that messages and calls from bob are addressed to. It stays through
	// all tests, and the test that changes the default account sets it back.
	std::shared_ptr<vantrope::Account> mMe;

	// Runs `raise` in the SIP thread: it raises an event and gives the line the model must emit.
	QString raise(std::function<QString()> raise) {
		// Hands back the line the closure returned, so the closure has run by then; the event it
		// raised may still be waiting for the core's next iteration.
		return fromSipThread([raise]() { return raise(); });
	}
	void setChatDisabled(bool disabled) {
		inSipThread([disabled]() { SettingsModel::getInstance()->setDisableChatFeature(disabled); });
	}
	// The message bob sends to `user` of the application's core, as the application's core has it.
	std::shared_ptr<vantrope::ChatMessage> messageFromBob(const QString &user, const QString &text) {
		// Bob writes from his own core, so the message travels to the application's core as one
		// from a real peer.
		auto room = callfixtures::basicChatRoom(mBob.core(), ownAddress(user).toStdString());
		auto message = room->createMessageFromUtf8(text.toStdString());
		message->send();
		std::shared_ptr<vantrope::ChatMessage> received;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    // Looks in the history of the core and not among the recorded lines, so that it
			    // also finds messages the model does not relay. A message is told by its text:
			    // each call needs a text of its own, or an earlier message would be found.
			    // Outgoing ones are passed over, as are events that carry no message.
			    received = fromSipThread([text]() -> std::shared_ptr<vantrope::ChatMessage> {
				    for (const auto &room : core()->getChatRooms())
					    for (const auto &event : room->getHistory(0))
						    if (auto m = event->getChatMessage();
						        m && !m->isOutgoing() && m->getUtf8Text() == text.toStdString())
							    return m;
				    return nullptr;
			    });
			    return received != nullptr;
		    },
		    5000);
		// Null when five seconds went by without the message.
		return received;
	}

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mBob.start(mDir.path(), "bob"));
		// Started before the account is made, which needs its port for the server address.
		QVERIFY(mRegistrar.start("registrar_ok.xml", "u1", mDir.path()));
		inSipThread([this]() { mRecorder.follow(CoreModel::getInstance().get()); });
		mMe = fromSipThread([this]() {
			return addAccount({ownAddress("me"), true, false, QString("sip:127.0.0.1:%1").arg(mRegistrar.port)});
		});
		QVERIFY(mMe);
		// The tests count on a registered account: a message to an address without one is dropped
		// by the model, so bob's messages must not start before this.
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([this]() { return int(mMe->getState()); }),
		                          int(vantrope::RegistrationState::Ok), 10000);
	}
	void cleanupTestCase() {
		mRecorder.take();
		removeEveryAccount();
		// The core outlives the test object, and keeps raising its events in its own thread.
		inSipThread([this]() { mRecorder.stop(); });
	}
	void init() {
		// Also puts chat back after a test that failed while it was disabled, since a failed check
		// returns before the test's own reset.
		setChatDisabled(false);
		settle();
		// Comes last, so that lines from the test before or from the reset do not reach the next
		// one.
		mRecorder.take();
	}

	// Each row raises one event of the core; the model's signal carries the same arguments.
	void relaysTheLibraryEvents_data() {
		// The column holds a closure, not a line: the table is filled before any row runs, when
		// the objects the lines name may not exist yet. Each closure raises its event and builds
		// its line when its row runs.
		QTest::addColumn<std::function<QString()>>("raise");
		using vantrope::testing::raiseCoreEvent;
		// Joins the event and its expected line in one job of the SIP thread. The event is queued
		// first but delivered at the core's next iteration, so whatever the expected function
		// prepares is there when the event reads it.
		auto row = [](const char *name, Event event,
		              std::function<QString(const std::shared_ptr<vantrope::Core> &)> expected) {
			QTest::newRow(name) << std::function<QString()>([event, expected]() {
				raiseCoreEvent(core(), event);
				return expected(core());
			});
		};
		using L = vantrope::CoreListener;
		using C = std::shared_ptr<vantrope::Core>;
		using R = Recorder;
		// Looks the room up at each use, since the test function makes one just before it runs the
		// row. Event and expected line both take the first room, and so name the same one.
		auto room = [] { return core()->getChatRooms().empty() ? nullptr : core()->getChatRooms().front(); };
		// The expected 2 is the value of GlobalState::On. Rows with a number written out also fail
		// if that enumerator's value changes, while rows that cast the enumerator follow it.
		row(
		    "global state", [](L &l, const C &c) { l.onGlobalStateChanged(c, vantrope::GlobalState::On, "up"); },
		    [](const C &c) { return R::line("globalStateChanged", c, 2, std::string("up")); });
		row(
		    "conference information", [](L &l, const C &c) { l.onConferenceInfoReceived(c, nullptr); },
		    [](const C &c) {
			    return R::line("conferenceInfoReceived", c, std::shared_ptr<vantrope::ConferenceInfo>());
		    });
		// A holder shared by the closures of the next two rows. They copy the outer pointer, so
		// the friend put in it while the line is made is the one the event sends; a plain friend
		// pointer copied here would stay null. It also keeps the friend alive until the lines are
		// compared.
		auto contact = std::make_shared<std::shared_ptr<vantrope::Friend>>();
		// The expected line is made first: the event comes at the core's next iteration.
		row(
		    "presence", [contact](L &l, const C &c) { l.onNotifyPresenceReceived(c, *contact); },
		    [contact](const C &c) {
			    *contact = c->createFriend();
			    return R::line("notifyPresenceReceived", c, *contact);
		    });
		// The null presence model is written as "0", so the line ends in "sip:x@y 0".
		row(
		    "presence of an address",
		    [contact](L &l, const C &c) { l.onNotifyPresenceReceivedForUriOrTel(c, *contact, "sip:x@y", nullptr); },
		    [contact](const C &c) {
			    *contact = c->createFriend();
			    return R::line("notifyPresenceReceivedForUriOrTel", c, *contact, std::string("sip:x@y"),
			                   std::shared_ptr<vantrope::PresenceModel>());
		    });
		row(
		    "chat room read", [room](L &l, const C &c) { l.onChatRoomRead(c, room()); },
		    [room](const C &c) { return R::line("chatRoomRead", c, room()); });
		row(
		    "composing", [room](L &l, const C &c) { l.onIsComposingReceived(c, room()); },
		    [room](const C &c) { return R::line("isComposingReceived", c, room()); });
		// This relay and that of a removed reaction are blocked while chat is disabled, so both
		// rows count on init() having enabled it.
		row(
		    "reaction", [room](L &l, const C &c) { l.onNewMessageReaction(c, room(), nullptr, nullptr); },
		    [room](const C &c) {
			    return R::line("newMessageReaction", c, room(), std::shared_ptr<vantrope::ChatMessage>(),
			                   std::shared_ptr<vantrope::ChatMessageReaction>());
		    });
		row(
		    "reaction removed", [room](L &l, const C &c) { l.onReactionRemoved(c, room(), nullptr, nullptr); },
		    [room](const C &c) {
			    return R::line("reactionRemoved", c, room(), std::shared_ptr<vantrope::ChatMessage>(),
			                   std::shared_ptr<vantrope::Address>());
		    });
		// The digit goes through as a character code: '5' is written as 53, after "0" for the null
		// call.
		row(
		    "dtmf", [](L &l, const C &c) { l.onDtmfReceived(c, nullptr, '5'); },
		    [](const C &c) { return R::line("dtmfReceived", c, std::shared_ptr<vantrope::Call>(), int('5')); });
		row(
		    "encryption", [](L &l, const C &c) { l.onCallEncryptionChanged(c, nullptr, true, "a1b2"); },
		    [](const C &c) {
			    return R::line("callEncryptionChanged", c, std::shared_ptr<vantrope::Call>(), true,
			                   std::string("a1b2"));
		    });
		row(
		    "transfer",
		    [](L &l, const C &c) { l.onTransferStateChanged(c, nullptr, vantrope::Call::State::Connected); },
		    [](const C &c) { return R::line("transferStateChanged", c, std::shared_ptr<vantrope::Call>(), 7); });
		row(
		    "statistics", [](L &l, const C &c) { l.onCallStatsUpdated(c, nullptr, nullptr); },
		    [](const C &c) {
			    return R::line("callStatsUpdated", c, std::shared_ptr<vantrope::Call>(),
			                   std::shared_ptr<vantrope::CallStats>());
		    });
		row(
		    "configuring",
		    [](L &l, const C &c) { l.onConfiguringStatus(c, vantrope::ConfiguringState::Failed, "404"); },
		    [](const C &c) { return R::line("configuringStatus", c, 1, std::string("404")); });
		row(
		    "network", [](L &l, const C &c) { l.onNetworkReachable(c, true); },
		    [](const C &c) { return R::line("networkReachableChanged", c, true); });
		row(
		    "log upload",
		    [](L &l, const C &c) {
			    l.onLogCollectionUploadStateChanged(c, vantrope::Core::LogCollectionUploadState::Delivered, "url");
		    },
		    [](const C &c) { return R::line("logCollectionUploadStateChanged", c, 1, std::string("url")); });
		row(
		    "log upload progress", [](L &l, const C &c) { l.onLogCollectionUploadProgressIndication(c, 10, 40); },
		    [](const C &c) { return R::line("logCollectionUploadProgressIndication", c, 10, 40); });
		row(
		    "call created, core dropped", [](L &l, const C &c) { l.onCallCreated(c, nullptr); },
		    [](const C &) { return R::line("callCreated", std::shared_ptr<vantrope::Call>()); });
		// The last argument tells whether the user asked for the check. Nobody did here, so the
		// line must end in "false".
		row(
		    "version check, never asked by the user",
		    [](L &l, const C &c) {
			    l.onVersionUpdateCheckResultReceived(c, vantrope::VersionUpdateCheckResult::NewVersionAvailable, "9.1",
			                                         "https://example.org/get");
		    },
		    [](const C &c) {
			    return R::line("versionUpdateCheckResultReceived", c, 1, std::string("9.1"),
			                   std::string("https://example.org/get"), false);
		    });
		row(
		    "conference state",
		    [](L &l, const C &c) { l.onConferenceStateChanged(c, nullptr, vantrope::Conference::State::Created); },
		    [](const C &c) {
			    return R::line("conferenceStateChanged", c, std::shared_ptr<vantrope::Conference>(),
			                   int(vantrope::Conference::State::Created));
		    });
		row(
		    "chat room state",
		    [room](L &l, const C &c) { l.onChatRoomStateChanged(c, room(), vantrope::ChatRoom::State::Created); },
		    [room](const C &c) {
			    return R::line("chatRoomStateChanged", c, room(), int(vantrope::ChatRoom::State::Created));
		    });
		// This relay does not depend on the chat setting, which is why other tests raise it as
		// their end mark.
		row(
		    "qr code", [](L &l, const C &c) { l.onQrcodeFound(c, "sip:qr@example.org"); },
		    [](const C &c) { return R::line("qrcodeFound", c, std::string("sip:qr@example.org")); });
		// This signal and the next carry no arguments, so their line is the bare name.
		row(
		    "first call", [](L &l, const C &c) { l.onFirstCallStarted(c); },
		    [](const C &) { return QString("firstCallStarted"); });
		row(
		    "last call", [](L &l, const C &c) { l.onLastCallEnded(c); },
		    [](const C &) { return QString("lastCallEnded"); });
		// The device is asked for twice, once for the event and once for the line; they match only
		// if the core gives the same object both times.
		row(
		    "audio device", [](L &l, const C &c) { l.onAudioDeviceChanged(c, c->getDefaultOutputAudioDevice()); },
		    [](const C &c) { return R::line("audioDeviceChanged", c, c->getDefaultOutputAudioDevice()); });
		row(
		    "audio devices", [](L &l, const C &c) { l.onAudioDevicesListUpdated(c); },
		    [](const C &c) { return R::line("audioDevicesListUpdated", c); });
		row(
		    "echo calibration",
		    [](L &l, const C &c) { l.onEcCalibrationResult(c, vantrope::EcCalibratorStatus::Done, 42); },
		    [](const C &c) { return R::line("ecCalibrationResult", c, 1, 42); });
		row(
		    "registration",
		    [](L &l, const C &c) {
			    l.onAccountRegistrationStateChanged(c, nullptr, vantrope::RegistrationState::Progress, "trying");
		    },
		    [](const C &c) {
			    return R::line("accountRegistrationStateChanged", c, std::shared_ptr<vantrope::Account>(), 1,
			                   std::string("trying"));
		    });
		// Needs an account in the core, as front() of an empty list is undefined; initTestCase()
		// has added one.
		auto account = [](const C &c) { return c->getAccountList().front(); };
		row(
		    "default account", [account](L &l, const C &c) { l.onDefaultAccountChanged(c, account(c)); },
		    [account](const C &c) { return R::line("defaultAccountChanged", c, account(c)); });
		row(
		    "account added", [account](L &l, const C &c) { l.onAccountAdded(c, account(c)); },
		    [account](const C &c) { return R::line("accountAdded", c, account(c)); });
		row(
		    "authentication",
		    [](L &l, const C &c) { l.onAuthenticationRequested(c, nullptr, vantrope::AuthMethod::HttpDigest); },
		    [](const C &c) {
			    return R::line("authenticationRequested", c, std::shared_ptr<vantrope::AuthInfo>(),
			                   int(vantrope::AuthMethod::HttpDigest));
		    });
	}
	void relaysTheLibraryEvents() {
		// The fetched closure hides the member function of the same name, hence the this-> in the
		// call below.
		QFETCH(std::function<QString()>, raise);
		// A room of the core for the rows that carry one.
		inSipThread([this]() {
			// Made only when the core has none, so the rows share one room. What its making may
			// add to the record does no harm, as the wait passes over other lines.
			if (core()->getChatRooms().empty()) callfixtures::basicChatRoom(core(), mBob.uri().toStdString());
		});
		const QString expected = this->raise(raise);
		// An empty list means the exact line did not come in time; a signal with another argument
		// counts as missing too.
		QVERIFY(!mRecorder.until(expected).isEmpty());
	}

	void blockedRelaysWhileChatIsDisabled() {
		setChatDisabled(true);
		using vantrope::testing::raiseCoreEvent;
		// The three events to be blocked are raised ahead of the mark in one go. Once the mark is
		// recorded, a line of theirs would already stand before it.
		inSipThread([]() {
			raiseCoreEvent(core(), [](vantrope::CoreListener &l, const std::shared_ptr<vantrope::Core> &c) {
				l.onNewMessageReaction(c, nullptr, nullptr, nullptr);
				l.onReactionRemoved(c, nullptr, nullptr, nullptr);
				l.onMessagesReceived(c, nullptr, {});
				l.onQrcodeFound(c, "after");
			});
		});
		const auto after = fromSipThread([]() { return Recorder::line("qrcodeFound", core(), std::string("after")); });
		// Just the mark itself. A relay that let its event through would make it two or more, and
		// a mark that did not come gives zero.
		QCOMPARE(mRecorder.until(after).size(), 1);
		setChatDisabled(false);
	}

	// A message to a registered account is counted and relayed; with chat disabled, or to an
	// address no registered account has, it is dropped.
	void incomingMessages() {
		// The message is in the core's history by now, so its room can be named in the expected
		// line.
		auto message = messageFromBob("me", "hello");
		QVERIFY(message);
		const auto expected = fromSipThread(
		    [&]() { return Recorder::line("messageReceived", core(), message->getChatRoom(), std::string("hello")); });
		const auto lines = mRecorder.until(expected);
		// Looks at the last two lines alone: a first message may bring others before them, but the
		// count must change directly before the message is told.
		QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"unreadNotificationsChanged", expected}));

		setChatDisabled(true);
		// Returns once the core has the message, so chat is still disabled while it comes in.
		// Enabling it any sooner could let the message through.
		QVERIFY(messageFromBob("me", "while disabled"));
		setChatDisabled(false);
		QVERIFY(messageFromBob("nobody", "to no account"));
		// Sent after the two that must be dropped, to mark the end of the wait.
		auto last = messageFromBob("me", "last");
		const auto lastLine = fromSipThread(
		    [&]() { return Recorder::line("messageReceived", core(), last->getChatRoom(), std::string("last")); });
		// The two dropped ones left no message line before the last one's.
		const auto after = mRecorder.until(lastLine);
		QCOMPARE(after.mid(after.size() - 2), (QStringList{"unreadNotificationsChanged", lastLine}));
		// Matches the single-message signal and not "messagesReceived", which has an s in between.
		QCOMPARE(after.filter("messageReceived").size(), 1);
	}

	void batchesKeepOnlyIncomingMessages() {
		auto incoming = messageFromBob("me", "batch in");
		QVERIFY(incoming);
		// The record is compared whole at the end, so the lines the incoming message left must go
		// first.
		mRecorder.take();
		auto room = incoming->getChatRoom();
		auto outgoing = fromSipThread([room]() {
			auto message = room->createMessageFromUtf8("batch out");
			message->send();
			return message;
		});
		inSipThread([=]() {
			vantrope::testing::raiseCoreEvent(core(),
			                                  [=](vantrope::CoreListener &l, const std::shared_ptr<vantrope::Core> &c) {
				                                  // Of this batch the incoming message alone may
				                                  // remain. The batch after it holds nothing but an
				                                  // outgoing one and must leave no line and no change
				                                  // of the count.
				                                  l.onMessagesReceived(c, room, {outgoing, incoming});
				                                  l.onMessagesReceived(c, room, {outgoing});
				                                  l.onQrcodeFound(c, "end");
			                                  });
		});
		// The core pointer is fetched in the SIP thread; the lines can then be made here, as they
		// need just its address.
		const auto sipCore = fromSipThread([]() { return core(); });
		const QString batch = Recorder::line("messagesReceived", sipCore, room) + " " + id(incoming);
		const QString end = Recorder::line("qrcodeFound", sipCore, std::string("end"));
		// Three lines in all: one change of the count for the first batch, the batch with a single
		// id, and the mark.
		QCOMPARE(mRecorder.until(end), (QStringList{"unreadNotificationsChanged", batch, end}));
	}

	// Bob gives up before an answer: the missed call is counted before its log is relayed.
	void missedCallCountsBeforeItsLog() {
		auto outgoing = mBob.core()->inviteAddress(address(ownAddress("me")));
		QVERIFY(outgoing);
		// The call must have reached the application before bob ends it, or there would be nothing
		// to miss.
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb() > 0; }), 5000);
		outgoing->terminate();
		QStringList lines;
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    // Gathers by hand because until() needs the exact line, and the id of the call log
			    // is not known beforehand.
			    lines << mRecorder.take();
			    return lines.filter("callLogUpdated").size() > 0;
		    },
		    5000));
		const int log = lines.indexOf(QRegularExpression("^callLogUpdated .*"));
		// value() gives an empty text for an index out of range, so a log line that came first
		// fails the comparison and does not read before the list.
		QCOMPARE(lines.value(log - 1), QString("unreadNotificationsChanged"));
		// The number is the core's total: a test that left another missed call before this one
		// would change it.
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getMissedCallsCount(); }), 1, 5000);
	}

	// The default account goes: the first one left becomes the default before the removal is told.
	void removingTheDefaultAccountRepairsIt() {
		// Two accounts are added so that the removal takes the default one and still leaves others
		// to choose from.
		auto [first, second] = fromSipThread([]() {
			auto first = addAccount({"sip:first@127.0.0.1"});
			auto second = addAccount({"sip:second@127.0.0.1"});
			core()->setDefaultAccount(first);
			return std::make_pair(first, second);
		});
		mRecorder.take();
		inSipThread([first]() { core()->removeAccount(first); });
		// Built after the removal, when the head of the list is the account expected as the new
		// default. The removed account is still held here, so its id remains its own.
		const auto expected = fromSipThread([first = first]() {
			return Recorder::line("accountRemoved", core(), first) + " default=" + id(core()->getAccountList().front());
		});
		QVERIFY(!mRecorder.until(expected).isEmpty());
		// Leaves the accounts as the other tests expect them, with the registered one as default.
		inSipThread([second]() { core()->removeAccount(second); });
		inSipThread([this]() { core()->setDefaultAccount(mMe); });
	}

	// A list the library made is told after its half-second delay, then its contacts one by one.
	void friendListsComeWithTheirContacts() {
		// The pointers are kept through the test, as the expected lines name the list and both
		// contacts by address.
		auto [list, ann, ben] = fromSipThread([]() {
			auto list = core()->createFriendList();
			auto ann = core()->createFriend();
			ann->setName("Ann");
			auto ben = core()->createFriend();
			ben->setName("Ben");
			list->addFriend(ann);
			list->addFriend(ben);
			return std::make_tuple(list, ann, ben);
		});
		inSipThread([list]() {
			vantrope::testing::raiseCoreEvent(
			    core(), [list](vantrope::CoreListener &l, const std::shared_ptr<vantrope::Core> &c) {
				    // Creation and removal are raised together, although the creation is told
				    // late. The removal must wait its turn: told at once, it would stand before
				    // the creation and fail the comparison below.
				    l.onFriendListCreated(c, list);
				    l.onFriendListRemoved(c, list);
			    });
		});
		const QString removedBen = Recorder::line("friendRemoved", ben);
		const auto sipCore = fromSipThread([]() { return core(); });
		// The whole order counts: the list before its contacts, the contacts in the order they
		// were added, and the same again for the removal.
		QCOMPARE(mRecorder.until(removedBen),
		         (QStringList{Recorder::line("friendListCreated", sipCore, list), Recorder::line("friendCreated", ann),
		                      Recorder::line("friendCreated", ben), Recorder::line("friendListRemoved", sipCore, list),
		                      Recorder::line("friendRemoved", ann), removedBen}));
	}

	void limitedSearchRelaysItsFilter() {
		inSipThread([]() { CoreModel::getInstance()->searchInMagicSearch("zed", 1, 1, 10); });
		// Checks that the filter comes back with the signal; what the search found is not looked
		// at.
		QVERIFY(!mRecorder.until("magicSearchResultReceived zed").isEmpty());
	}
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	// The core has to run before the tests, which reach for it from initTestCase() on; without it
	// the program ends with 1 and runs none.
	if (!callfixture::startCore()) return 1;
	TestCoreRelays test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_core_relays.moc"
