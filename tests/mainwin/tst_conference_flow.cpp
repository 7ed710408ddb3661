// A local video conference of four in the running application: alice, signed in at kamailio with
// the test-pattern camera, answers bob, carol and dora, peer cores registered there that film too,
// and merges their calls from the calls window. The grid shows four live tiles; the layout form
// turns it into the speaker view, which follows whoever speaks; a peer's camera and hold show on
// its tile; the participants page invites emil and removes him again; the screen-sharing form
// sends a window to every peer, and stopping brings the layout back.
// Then a meeting at the tests' conference server, alice its organiser, joined from its waiting room
// with bob: her participants page calls carol in, makes bob an administrator and ends carol's call,
// and every participant's conference follows; bob takes her rights, and her page offers no change.
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "../vantrope/MeetingFixtures.h"
#include "../vantrope/PeerRenderers.h"
#include "ProgramFlow.h"
#include "core/call/CallCore.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

#include <QPainter>
#include <QPointer>
#include <QRasterWindow>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <map>

using visualtree::visualChild;

namespace {
// Four quadrants, red, green / blue, white, as the peers must see the shared window.
const QStringList kQuadrants = {"#ff0000", "#00ff00", "#0000ff", "#ffffff"};

class QuadrantsWindow : public QRasterWindow {
protected:
	void paintEvent(QPaintEvent *) override {
		QPainter painter(this);
		const int w = width() / 2, h = height() / 2;
		painter.fillRect(0, 0, w, h, QColor(kQuadrants[0]));
		painter.fillRect(w, 0, width() - w, h, QColor(kQuadrants[1]));
		painter.fillRect(0, h, w, height() - h, QColor(kQuadrants[2]));
		painter.fillRect(w, h, width() - w, height() - h, QColor(kQuadrants[3]));
	}
};
} // namespace

class TestConferenceFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;
	// bob, carol and dora make the conference; bob and carol speak a tone once unmuted; emil is invited.
	std::map<QString, callfixtures::Peer> mPeers;
	PeerRenderers mSeen;
	QPointer<QQuickWindow> mWindow;
	QObject mNoDevice;

	QQuickWindow *calls() const { return mApp->getCallsWindow(); }
	QQuickItem *inCalls(const char *name) const {
		return mWindow ? visualChild(mWindow->contentItem(), name) : nullptr;
	}
	static QQuickItem *part(QQuickItem *root, const char *name) { return root ? visualChild(root, name) : nullptr; }
	int reportedLayout() const { return mWindow ? mWindow->property("conferenceLayout").toInt() : -1; }
	// The view the layout selector shows: "callGridLayout", "activeSpeakerLayout", ….
	QQuickItem *layoutView() const {
		auto *found = selector();
		return found ? found->property("shownView").value<QQuickItem *>() : nullptr;
	}
	QString viewName() const { return layoutView() ? layoutView()->objectName() : QString(); }
	QQuickItem *selector() const {
		auto *loader = inCalls("callLayout");
		return loader ? loader->parentItem() : nullptr;
	}
	// A number the selector tells; -2 while the window shows none (its content in the making).
	int ofSelector(const char *name) const {
		auto *found = selector();
		return found ? found->property(name).toInt() : -2;
	}
	// The page the side panel shows, null while it is closed.
	QQuickItem *panelPage() const {
		auto *panel = mWindow ? mWindow->property("rightPanel").value<QQuickItem *>() : nullptr;
		auto *loader = panel && panel->isVisible() ? panel->property("contentLoader").value<QQuickItem *>() : nullptr;
		return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
	}
	QQuickItem *barButton(const char *name) const {
		auto *bar = mWindow ? mWindow->property("bottomButtonsLayout").value<QQuickItem *>() : nullptr;
		return bar ? bar->property(name).value<QQuickItem *>() : nullptr;
	}
	// The core of the device a tile shows, or an object without properties when it shows none.
	QObject *deviceOf(QQuickItem *tile) {
		auto *device = tile ? tile->property("participantDevice").value<QObject *>() : nullptr;
		auto *core = device ? device->property("core").value<QObject *>() : nullptr;
		return core ? core : &mNoDevice;
	}
	QString addressOf(QQuickItem *tile) { return deviceOf(tile)->property("address").toString(); }

	// Nothing in the window waits to be laid out. On a loaded machine that takes more than the
	// default 5 s: each of its frames is drawn by software, with a video in every tile.
	bool settled() const { return mWindow && QQuickTest::qWaitForPolish(mWindow, 30000); }
	static void press(QQuickItem *item) {
		QTest::mouseClick(item->window(), Qt::LeftButton, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	void click(QQuickItem *target) {
		QPointer<QQuickItem> item = target;
		QVERIFY(item);
		QTRY_VERIFY_WITH_TIMEOUT(!item || (item->isVisible() && item->isEnabled()), 5000);
		QVERIFY(settled());
		QVERIFY2(item, "gone before the click");
		press(item);
	}
	// The part `name` of whatever `find` gives, found again once the window has settled, and
	// clicked before anything else runs: the participant list makes its rows anew on every
	// change, and a settled list may still be making them.
	void clickFound(const std::function<QQuickItem *()> &find, const char *name) {
		QQuickItem *found = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(settled() && (found = part(find(), name)) && found->isVisible() && found->isEnabled(),
		                         10000);
		press(found);
	}
	// The panel toggled open on `page` by the bar's button `button`.
	void openPanel(const char *button, const char *page) {
		if (panelPage() && panelPage()->objectName() == page) return;
		click(barButton(button));
		QTRY_VERIFY_WITH_TIMEOUT(panelPage() && panelPage()->objectName() == page, 5000);
	}
	void closePanel() {
		auto *panel = mWindow->property("rightPanel").value<QQuickItem *>();
		click(part(panel, "closeButton"));
		QTRY_VERIFY(!panelPage());
	}
	// Whether `layer` of `item` is there and shown as `visible`: found once, as the grid and the
	// lists make their items anew on every change.
	static bool shows(QQuickItem *item, bool visible, const char *layer) {
		auto *found = part(item, layer);
		return found && found->isVisible() == visible;
	}
	// Every peer's tile of the grid shows its video.
	void gridLive() {
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("callGridLayout"), 10000);
		for (const QString user : {"bob", "carol", "dora"})
			QTRY_VERIFY2_WITH_TIMEOUT(shows(gridTileOf(user), false, "noCameraLayout"), qPrintable(user + "'s video"),
			                          10000);
	}
	// The layout form, from the window's menu of further actions.
	void openLayoutForm() {
		if (panelPage() && panelPage()->objectName() == "changeLayoutPanel") return;
		auto *more = barButton("moreOptionsButton");
		click(more);
		auto *popup = more->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(popup && popup->property("opened").toBool(), 5000);
		click(visualChild(popup->property("contentItem").value<QQuickItem *>(), "changeLayoutEntry"));
		QTRY_VERIFY_WITH_TIMEOUT(panelPage() && panelPage()->objectName() == "changeLayoutPanel", 5000);
	}
	// The form's entry `index` clicked until the call reports `layout`: a conference call busy with
	// an update refuses a request, and the user would click again.
	void chooseLayout(int index, VantropeEnums::ConferenceLayout layout) {
		openLayoutForm();
		if (QTest::currentTestFailed()) return;
		auto *entry = part(panelPage(), qPrintable(QString("layoutButton%1").arg(index)));
		for (int attempt = 0; attempt < 5 && reportedLayout() != int(layout); ++attempt) {
			click(entry);
			std::ignore = QTest::qWaitFor([&]() { return reportedLayout() == int(layout); }, 3000);
		}
		QCOMPARE(reportedLayout(), int(layout));
		QTRY_VERIFY(entry->property("checked").toBool());
	}
	QQuickItem *gridTileOf(const QString &who) {
		auto *grid = part(layoutView(), "mosaicGrid");
		for (int i = 0; grid && i < grid->property("count").toInt(); ++i) {
			auto *tile = part(ProgramFlow::itemAt(grid, i), qPrintable(QString("gridTile%1").arg(i)));
			if (addressOf(tile).contains(who + "@")) return tile;
		}
		return nullptr;
	}
	// The peers the speaker view's strip shows.
	QStringList stripShows() {
		QStringList shown;
		auto *strip = part(layoutView(), "sideStickers");
		for (int i = 0; strip && i < strip->property("count").toInt(); ++i) {
			auto *row = ProgramFlow::itemAt(strip, i);
			if (!row || !row->isVisible()) continue;
			const QString address = addressOf(part(row, qPrintable(QString("sideTile%1").arg(i))));
			for (const auto &[user, peer] : mPeers)
				if (address.contains(user + "@")) shown << user;
		}
		shown.sort();
		return shown;
	}
	// Share of the tile's pixels that are lit: a black tile has none, the peers' test pattern
	// is mostly mid grey.
	double litShare(QQuickItem *tile) {
		if (!tile || !tile->isVisible()) return 0;
		const QRectF area = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
		const QImage shot = mWindow->grabWindow();
		const QRect inside = area.toAlignedRect().adjusted(8, 8, -8, -8).intersected(shot.rect());
		int lit = 0, seen = 0;
		for (int y = inside.top(); y < inside.bottom(); y += 4)
			for (int x = inside.left(); x < inside.right(); x += 4, ++seen)
				lit += qGray(shot.pixel(x, y)) > 40;
		return seen ? double(lit) / seen : 0;
	}
	// Our own tile in the view's `list` (tiles named `tile` with their row) shows what our camera
	// films: looked for anew at each try, as the lists make their tiles anew on every change.
	void ownTileLive(const char *list, const char *tile) {
		const auto own = [&]() -> QQuickItem * {
			auto *view = part(layoutView(), list);
			for (int i = 0; view && i < view->property("count").toInt(); ++i) {
				auto *found = part(ProgramFlow::itemAt(view, i), qPrintable(QString(tile).arg(i)));
				if (deviceOf(found)->property("isMe").toBool()) return found;
			}
			return nullptr;
		};
		QTRY_VERIFY_WITH_TIMEOUT(own(), 10000);
		QTRY_VERIFY2_WITH_TIMEOUT(litShare(own()) > 0.3, qPrintable(QString::number(litShare(own()))), 10000);
	}
	QString speakerShown() const {
		auto *sticker = part(layoutView(), "activeSpeakerSticker");
		return sticker ? sticker->property("address").toString() : QString();
	}
	std::shared_ptr<vantrope::Call> callOf(const QString &who) {
		const auto &events = mPeers[who].events->created;
		return events.empty() ? nullptr : events.back();
	}
	// The window in both themes, when the run asks for pictures.
	void shoot(const QString &name) {
		const QString folder = qEnvironmentVariable("ORVIA_FLOW_SHOTS");
		if (folder.isEmpty()) return;
		auto *style =
		    mApp->getEngine()->singletonInstance<QJSValue>(qmlTypeId("Vantrope", 1, 0, "DefaultStyle")).toQObject();
		QVERIFY(style);
		for (const char *theme : {"light", "dark"}) {
			style->setProperty("themeMode", theme);
			// Drawn anew in the theme: two frames after the change. The render thread tells of each
			// frame through a queued call; those still on their way go with `scope`, not into a
			// counter that is gone (they once wrote into the stack of what ran next).
			int frames = 0;
			QObject scope;
			const auto counting = connect(mWindow, &QQuickWindow::frameSwapped, &scope, [&frames]() { ++frames; });
			mWindow->update();
			const bool drawn = QTest::qWaitFor(
			    [&]() {
				    mWindow->update();
				    return frames >= 2;
			    },
			    5000);
			disconnect(counting);
			QVERIFY(drawn);
			QVERIFY(mWindow->grabWindow().save(QString("%1/%2-%3.png").arg(folder, name, theme)));
		}
		style->setProperty("themeMode", "light");
	}
	// What alice's conference tells the library of `user`: whether it holds them, and as administrator.
	QString libraryParticipant(const QString &user) {
		QString seen = "absent";
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
			for (const auto &call : CoreModel::getInstance()->getCore()->getCalls())
				if (const auto conference = call->getConference())
					for (const auto &participant : conference->getParticipantList())
						if (participant->getAddress()->getUsername() == user.toStdString())
							seen = participant->isAdmin() ? "admin" : "present";
		});
		return seen;
	}
	// Everyone a peer's conference shows, itself included, an administrator marked with a star.
	QStringList peerSees(const QString &user) {
		const auto call = callOf(user);
		return meetingfixtures::rolesIn(call ? call->getConference() : nullptr);
	}
	// The participants page's row of `user`, null while the list shows none.
	static QQuickItem *participantRow(QQuickItem *list, const QString &user) {
		for (int i = 0; list && i < list->property("count").toInt(); ++i) {
			auto *row = ProgramFlow::itemAt(list, i);
			auto *participant = row ? row->property("participant").value<QObject *>() : nullptr;
			if (participant && participant->property("username").toString() == user) return row;
		}
		return nullptr;
	}
	// The participant picker's choice of `uri`, validated from the panel's header.
	void inviteFromThePage(QQuickItem *list, const QString &uri) {
		auto *stack = part(panelPage(), "participantsStack");
		QVERIFY(stack);
		clickFound([&]() { return list->property("footerItem").value<QQuickItem *>(); }, "addParticipantsButton");
		QTRY_COMPARE(stack->property("depth").toInt(), 2);
		QTRY_VERIFY(!stack->property("busy").toBool());
		part(panelPage(), "addParticipantLayout")->setProperty("selectedParticipants", QStringList{uri});
		click(visualChild(mWindow->contentItem(), "validateButton"));
		QTRY_COMPARE(stack->property("depth").toInt(), 1);
		QTRY_VERIFY(!stack->property("busy").toBool());
	}
	// The peer's next call, answered once it rings.
	void answerNext(const QString &user, size_t offered) {
		auto &peer = mPeers[user];
		QTRY_VERIFY_WITH_TIMEOUT(peer.events->created.size() > offered, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(callOf(user)->getState(), vantrope::Call::State::IncomingReceived, 10000);
		QCOMPARE(callOf(user)->acceptWithParams(peer.core()->createCallParams(callOf(user))), 0);
		QTRY_COMPARE_WITH_TIMEOUT(callOf(user)->getState(), vantrope::Call::State::StreamsRunning, 10000);
	}

	QString alice() const { return QString("sip:alice@127.0.0.1:%1").arg(mFlow.proxy.port); }

public:
	explicit TestConferenceFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		for (const QString user : {"dora", "bob", "carol", "emil"}) {
			QString extra;
			if (user == "bob" || user == "carol") {
				const QString tone = mFlow.dir.filePath(user + "-tone.wav");
				QVERIFY(callfixtures::writeToneWav(tone, 48000, user == "bob" ? 440 : 880, 12000, 2));
				extra = QString("[sound]\nnull_capture_wav=%1\n").arg(tone);
			}
			auto &peer = mPeers[user];
			QVERIFY2(peer.start(mFlow.dir.path(), user, mFlow.proxy.peerSettings(extra)), qPrintable(user));
			const auto account = mFlow.proxy.registerPeer(peer, "udp");
			QVERIFY(account);
			QTRY_COMPARE_WITH_TIMEOUT(account->getState(), vantrope::RegistrationState::Ok, 15000);
		}
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Proxy));

		// bob, carol and dora call alice through the proxy; each call is answered with video.
		const auto list = mApp->getCallList();
		for (const QString user : {"dora", "bob", "carol"}) {
			auto &peer = mPeers[user];
			const int before = list->rowCount();
			peer.core()->inviteAddressWithParams(vantrope::Factory::get()->createAddress(alice().toStdString()),
			                                     callfixtures::quietFilming(peer));
			QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), before + 1, 10000);
			const auto incoming = list->getCallAt(before);
			QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), VantropeEnums::CallState::IncomingReceived, 10000);
			emit incoming->lAccept(true);
			QTRY_COMPARE_WITH_TIMEOUT(callOf(user)->getState(), vantrope::Call::State::StreamsRunning, 10000);
		}
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		mWindow = calls();
		QVERIFY(QTest::qWaitForWindowExposed(mWindow));

		// Merged from the call list's menu: one conference of four.
		openPanel("callListButton", "callListPanel");
		// The panel's header holds the page's menu.
		auto *merge = mWindow->findChild<QQuickItem *>("mergeCallsButton");
		click(merge);
		auto *popup = merge->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);
		auto *entry = popup->property("contentItem").value<QQuickItem *>();
		QCOMPARE(entry->objectName(), QString("mergeCallsEntry"));
		click(entry);
		QTRY_VERIFY_WITH_TIMEOUT(mWindow->property("conference").value<QObject *>(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(ofSelector("participantDeviceCount"), 4, 10000);
		for (const QString user : {"dora", "bob", "carol"})
			QVERIFY(mSeen.watch(user, callOf(user)));
	}

	// The grid: four live tiles, equal squares side by side. The form's speaker view, kept while
	// the form closes and opens again, follows whoever speaks and lists the others in its strip.
	void gridAndSpeakerViewFromTheLayoutForm() {
		chooseLayout(0, VantropeEnums::ConferenceLayout::Grid);
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("callGridLayout"), 10000);
		auto *grid = part(layoutView(), "mosaicGrid");
		QTRY_COMPARE_WITH_TIMEOUT(grid->property("count").toInt(), 4, 10000);
		QCOMPARE(grid->property("rows").toInt(), 2);
		QCOMPARE(grid->property("columns").toInt(), 2);
		gridLive();
		QList<QRectF> cells;
		for (int i = 0; i < 4; ++i) {
			auto *tile = part(ProgramFlow::itemAt(grid, i), qPrintable(QString("gridTile%1").arg(i)));
			QVERIFY(tile && tile->isVisible());
			const QRectF cell = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
			QVERIFY2(qAbs(cell.width() - cell.height()) < 1, "a square");
			for (const QRectF &other : cells) {
				QVERIFY2(qAbs(other.width() - cell.width()) < 1, "cells of one size");
				QVERIFY2(!other.intersects(cell), "cells apart");
			}
			cells << cell;
		}
		ownTileLive("mosaicGrid", "gridTile%1");
		QVERIFY(shows(selector(), false, "preview"));
		shoot("conference-grid-4");

		chooseLayout(1, VantropeEnums::ConferenceLayout::ActiveSpeaker);
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("activeSpeakerLayout"), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(shows(layoutView(), true, "sideStickers"), 10000);
		// Kept: the form opened again marks it, and the view stays.
		closePanel();
		openLayoutForm();
		QVERIFY(part(panelPage(), "layoutButton1")->property("checked").toBool());
		QVERIFY(!part(panelPage(), "layoutButton0")->property("checked").toBool());
		QCOMPARE(viewName(), QString("activeSpeakerLayout"));

		// Whoever speaks takes the large tile; the strip shows the others.
		callOf("bob")->setMicrophoneMuted(false);
		QTRY_VERIFY_WITH_TIMEOUT(speakerShown().contains("bob@"), 15000);
		QTRY_COMPARE_WITH_TIMEOUT(stripShows(), QStringList({"carol", "dora"}), 5000);
		ownTileLive("sideStickers", "sideTile%1");
		shoot("conference-speaker-4");
		callOf("bob")->setMicrophoneMuted(true);
		callOf("carol")->setMicrophoneMuted(false);
		QTRY_VERIFY_WITH_TIMEOUT(speakerShown().contains("carol@"), 15000);
		QTRY_COMPARE_WITH_TIMEOUT(stripShows(), QStringList({"bob", "dora"}), 5000);
		callOf("carol")->setMicrophoneMuted(true);
		QCOMPARE(reportedLayout(), int(VantropeEnums::ConferenceLayout::ActiveSpeaker));
	}

	// A peer that turns its camera off shows the no-camera layer, one that mutes the muted badge and
	// one that holds the call the paused look, until they come back; alice muted from the bar has
	// the muted badge.
	void camerasHoldsAndMutesShowOnTheTiles() {
		chooseLayout(0, VantropeEnums::ConferenceLayout::Grid);
		gridLive();
		// A peer whose leg the window does not show: its updates leave the window on its call.
		const auto shownCall = [this]() {
			auto *call = mWindow->property("call").value<QObject *>();
			return call ? call->property("core").value<QObject *>() : nullptr;
		};
		QObject *shown = shownCall();
		QVERIFY(shown);
		QString who;
		for (const QString user : {"dora", "bob", "carol"})
			if (who.isEmpty() && !shown->property("remoteAddress").toString().contains(user + "@")) who = user;
		const QString still = who == "bob" ? "carol" : "bob";
		const auto peer = callOf(who);
		const auto tileShows = [this](const QString &user, const char *layer) {
			auto *tile = gridTileOf(user);
			return shows(tile, true, layer);
		};
		for (const auto direction : {vantrope::MediaDirection::RecvOnly, vantrope::MediaDirection::SendRecv}) {
			QTRY_COMPARE_WITH_TIMEOUT(peer->getState(), vantrope::Call::State::StreamsRunning, 10000);
			auto params = peer->getCurrentParams()->clone();
			params->setVideoDirection(direction);
			QCOMPARE(peer->update(params), 0);
			const bool off = direction == vantrope::MediaDirection::RecvOnly;
			// The tile follows what the device reports, not a gap in the pictures.
			QTRY_COMPARE_WITH_TIMEOUT(deviceOf(gridTileOf(who))->property("videoEnabled").toBool(), !off, 10000);
			QTRY_COMPARE_WITH_TIMEOUT(tileShows(who, "noCameraLayout"), off, 10000);
			QTRY_VERIFY(!tileShows(still, "noCameraLayout"));
			if (off) shoot("conference-no-camera");
			QCOMPARE(shownCall(), shown);
		}

		// A peer that stops sending its sound, keeping the call, has muted: its tile has the badge.
		for (const auto direction : {vantrope::MediaDirection::RecvOnly, vantrope::MediaDirection::SendRecv}) {
			QTRY_COMPARE_WITH_TIMEOUT(peer->getState(), vantrope::Call::State::StreamsRunning, 10000);
			auto params = peer->getCurrentParams()->clone();
			params->setAudioDirection(direction);
			QCOMPARE(peer->update(params), 0);
			const bool muted = direction == vantrope::MediaDirection::RecvOnly;
			QTRY_COMPARE_WITH_TIMEOUT(tileShows(who, "muteIcon"), muted, 10000);
			QVERIFY(!tileShows(still, "muteIcon"));
			// Its camera stays on.
			QTRY_VERIFY_WITH_TIMEOUT(!tileShows(who, "noCameraLayout"), 10000);
			if (muted) shoot("conference-peer-muted");
			QCOMPARE(shownCall(), shown);
		}

		QTRY_COMPARE_WITH_TIMEOUT(peer->getState(), vantrope::Call::State::StreamsRunning, 10000);
		QCOMPARE(peer->pause(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(tileShows(who, "pausedView"), 10000);
		QVERIFY(deviceOf(gridTileOf(who))->property("isPaused").toBool());
		QVERIFY(!tileShows(still, "pausedView"));
		shoot("conference-paused");
		QTRY_COMPARE_WITH_TIMEOUT(peer->getState(), vantrope::Call::State::Paused, 10000);
		QCOMPARE(peer->resume(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(!tileShows(who, "pausedView") && !tileShows(who, "noCameraLayout"), 10000);

		click(barButton("audioMicrophoneButton"));
		QTRY_VERIFY_WITH_TIMEOUT(tileShows("alice", "muteIcon"), 10000);
		QVERIFY(!tileShows(still, "muteIcon"));
		shoot("conference-muted");
		click(barButton("audioMicrophoneButton"));
		QTRY_VERIFY_WITH_TIMEOUT(!tileShows("alice", "muteIcon"), 10000);
	}

	// The participants page lists everyone, alice last and administrator; an address added from
	// it rings that peer, who joins; an administrator mark reaches the library; removing a
	// participant ends that leg.
	void participantsInvitedAndRemoved() {
		openPanel("participantListButton", "participantListPanel");
		auto *list = part(panelPage(), "participantListView");
		QVERIFY(list);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 4, 10000);
		const auto rowOf = [&](const QString &user) { return participantRow(list, user); };
		for (const QString user : {"dora", "bob", "carol"})
			QTRY_VERIFY2_WITH_TIMEOUT(rowOf(user), qPrintable(user), 5000);

		// Invited: the picker's choice validated from the panel's header.
		const QString emil = QString("sip:emil@127.0.0.1:%1").arg(mFlow.proxy.port);
		const size_t offered = mPeers["emil"].events->created.size();
		inviteFromThePage(list, emil);
		QTRY_VERIFY_WITH_TIMEOUT(mPeers["emil"].events->created.size() > offered, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(callOf("emil")->getState(), vantrope::Call::State::IncomingReceived, 10000);
		QCOMPARE(callOf("emil")->acceptWithParams(callfixtures::quietFilming(mPeers["emil"])), 0);
		QTRY_COMPARE_WITH_TIMEOUT(callOf("emil")->getState(), vantrope::Call::State::StreamsRunning, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(rowOf("emil"), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(ofSelector("participantDeviceCount"), 5, 10000);
		QCOMPARE(libraryParticipant("emil"), QString("present"));

		// An administrator mark, given and taken back. A click on a row the list is making anew is
		// lost, as it would be for the user, who clicks again.
		for (const QString wanted : {"admin", "present"}) {
			for (int attempt = 0; attempt < 3 && libraryParticipant("dora") != wanted; ++attempt) {
				clickFound([&]() { return rowOf("dora"); }, "adminSwitch");
				std::ignore = QTest::qWaitFor([&]() { return libraryParticipant("dora") == wanted; }, 3000);
			}
			QCOMPARE(libraryParticipant("dora"), wanted);
			// Read again each time: the row may be in the making.
			QTRY_VERIFY_WITH_TIMEOUT(part(rowOf("dora"), "adminSwitch") &&
			                             part(rowOf("dora"), "adminSwitch")->property("checked").toBool() ==
			                                 (wanted == "admin"),
			                         5000);
		}

		// Removed: emil's leg ends, the others stay.
		clickFound([&]() { return rowOf("emil"); }, "removeParticipantButton");
		QTRY_VERIFY_WITH_TIMEOUT(callOf("emil")->getState() == vantrope::Call::State::Released ||
		                             callOf("emil")->getState() == vantrope::Call::State::End,
		                         10000);
		QTRY_VERIFY_WITH_TIMEOUT(!rowOf("emil"), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(ofSelector("participantDeviceCount"), 4, 10000);
		for (const QString user : {"dora", "bob", "carol"})
			QCOMPARE(callOf(user)->getState(), vantrope::Call::State::StreamsRunning);
		closePanel();
	}

	// Shared from the form: every peer sees the window, the grid gives way to the speaker view;
	// stopped, the grid comes back and the peers the conference's pictures.
	void windowSharedFromTheForm() {
		chooseLayout(0, VantropeEnums::ConferenceLayout::Grid);
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("callGridLayout"), 10000);
		QuadrantsWindow shared;
		shared.setTitle("Shared quadrants");
		shared.setGeometry(60, 60, 320, 200);
		shared.show();
		QVERIFY(QTest::qWaitForWindowExposed(&shared));

		openPanel("screencastPanelButton", "screencastPanel");
		QPointer<QQuickItem> form = panelPage();
		QVERIFY(form);
		auto *tabs = part(form, "screencastTabs");
		QVERIFY(tabs);
		QQuickItem *windowsTab = nullptr;
		QMetaObject::invokeMethod(tabs, "itemAt", Q_RETURN_ARG(QQuickItem *, windowsTab), Q_ARG(int, 1));
		click(windowsTab);
		auto *windows = part(form, "windowsLayout");
		QVERIFY(windows);
		QQuickItem *tile = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    for (int i = 0; i < windows->property("count").toInt(); ++i) {
				    auto *preview =
				        part(ProgramFlow::itemAt(windows, i), qPrintable(QString("windowPreview%1").arg(i)));
				    if (preview && part(preview, "previewLabel")->property("text").toString() == shared.title())
					    tile = preview;
			    }
			    return tile != nullptr;
		    }(),
		    10000);
		click(tile);
		QTRY_VERIFY(tile->property("selected").toBool());
		auto *share = part(form, "shareButton");
		click(share);
		const auto sharing = [this]() {
			auto *conference = mWindow->property("conference").value<QObject *>();
			auto *core = conference ? conference->property("core").value<QObject *>() : nullptr;
			return core && core->property("isLocalScreenSharing").toBool();
		};
		QTRY_VERIFY_WITH_TIMEOUT(sharing(), 10000);
		QTRY_VERIFY(!panelPage());
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("activeSpeakerLayout"), 10000);
		QCOMPARE(ofSelector("lastConfLayoutBeforeSharing"), int(VantropeEnums::ConferenceLayout::Grid));
		for (const QString user : {"dora", "bob", "carol"})
			QTRY_VERIFY2_WITH_TIMEOUT(mSeen.sees(user, 320, 200, kQuadrants),
			                          qPrintable(user + " sees " + mSeen.seenBy(user)), 20000);
		// The large tile shows a picture, not black.
		auto *large = part(layoutView(), "activeSpeakerSticker");
		QTRY_VERIFY_WITH_TIMEOUT(shows(large, false, "noCameraLayout"), 10000);
		QTRY_VERIFY2_WITH_TIMEOUT(litShare(large) > 0.3, qPrintable(QString::number(litShare(large))), 10000);
		shoot("conference-shared");

		openPanel("screencastPanelButton", "screencastPanel");
		auto *stop = part(panelPage(), "shareButton");
		QVERIFY(stop);
		QCOMPARE(stop->property("text").toString(), QString("Stop"));
		click(stop);
		QTRY_VERIFY_WITH_TIMEOUT(!sharing(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(viewName(), QString("callGridLayout"), 10000);
		QCOMPARE(ofSelector("lastConfLayoutBeforeSharing"), -1);
		for (const QString user : {"dora", "bob", "carol"})
			QTRY_VERIFY2_WITH_TIMEOUT(!mSeen.seenBy(user).startsWith("320x200"),
			                          qPrintable(user + " sees " + mSeen.seenBy(user)), 20000);
	}

	// Alice's meeting at the server, bob in: from her participants page she calls carol in, makes
	// bob an administrator and ends carol's call; the three conferences follow each change. Bob then
	// takes alice's rights back: her page offers no change any more.
	void meetingParticipantsChangedAtTheServer() {
		mSeen.clear();
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
		                              []() { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getCallList()->rowCount(), 0, 15000);
		QTRY_VERIFY_WITH_TIMEOUT(!calls(), 10000);
		Focus focus;
		QVERIFY(focus.start(mFlow.proxy.uri("udp"), "conference", testpeers::Kamailio::password("conference")));

		// Scheduled at the server from alice's account, bob invited, as the meeting form does.
		std::shared_ptr<vantrope::ConferenceScheduler> scheduler;
		const QString bob = QString("sip:bob@127.0.0.1:%1").arg(mFlow.proxy.port);
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
			const auto core = CoreModel::getInstance()->getCore();
			const auto account = core->getDefaultAccount();
			auto params = account->getParams()->clone();
			params->setAudioVideoConferenceFactoryAddress(
			    vantrope::Factory::get()->createAddress(focus.factory().toStdString()));
			account->setParams(params);
			auto info = std::make_shared<vantrope::ConferenceInfo>();
			info->setSubject("Standup");
			info->setDateTime(QDateTime::currentSecsSinceEpoch());
			info->setDuration(30);
			info->setParticipants({vantrope::Factory::get()->createAddress(bob.toStdString())});
			scheduler = core->createConferenceScheduler(account);
			scheduler->setInfo(info);
		});
		QString address;
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() {
				    const auto info = scheduler->getInfo();
				    if (info && info->getUri()) address = QString::fromStdString(info->getUri()->asStringUriOnly());
			    });
			    return !address.isEmpty();
		    }(),
		    10000);

		// Alice joins from the meeting's waiting room, bob from his core.
		auto *meeting = new ConferenceInfoGui(this);
		meeting->getCore()->setSubject("Standup");
		meeting->getCore()->setUri(address);
		Utils::setupConference(meeting);
		QTRY_VERIFY_WITH_TIMEOUT(calls() && calls()->isVisible(), 10000);
		mWindow = calls();
		QVERIFY(QTest::qWaitForWindowExposed(mWindow));
		QQuickItem *room = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((room = inCalls("waitingRoom")) && mWindow->property("waitingRoomShown").toBool(),
		                         10000);
		auto *stack = mWindow->property("middleItemStackView").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), 10000);
		click(part(room, "joinButton"));
		QTRY_VERIFY_WITH_TIMEOUT(mWindow->property("conference").value<QObject *>(), 15000);
		const size_t bobOffered = mPeers["bob"].events->created.size();
		mPeers["bob"].core()->inviteAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
		QTRY_VERIFY_WITH_TIMEOUT(mPeers["bob"].events->created.size() > bobOffered, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(callOf("bob")->getState(), vantrope::Call::State::StreamsRunning, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(peerSees("bob"), (QStringList{"alice*", "bob"}), 10000);

		openPanel("participantListButton", "participantListPanel");
		auto *list = part(panelPage(), "participantListView");
		QVERIFY(list);
		QTRY_VERIFY_WITH_TIMEOUT(participantRow(list, "bob"), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(list->property("isMeAdmin").toBool(), 10000);

		// Carol called in by the server: she rings, joins, and every list shows her.
		const size_t carolOffered = mPeers["carol"].events->created.size();
		inviteFromThePage(list, QString("sip:carol@127.0.0.1:%1").arg(mFlow.proxy.port));
		answerNext("carol", carolOffered);
		QTRY_VERIFY_WITH_TIMEOUT(participantRow(list, "carol"), 10000);
		const QStringList three{"alice*", "bob", "carol"};
		for (const QString user : {"bob", "carol"})
			QTRY_COMPARE_WITH_TIMEOUT(peerSees(user), three, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 3, 10000);
		shoot("meeting-participant-added");

		// Bob made an administrator from his row's switch: every list shows it.
		for (int attempt = 0; attempt < 3 && libraryParticipant("bob") != "admin"; ++attempt) {
			clickFound([&]() { return participantRow(list, "bob"); }, "adminSwitch");
			std::ignore = QTest::qWaitFor([&]() { return libraryParticipant("bob") == "admin"; }, 3000);
		}
		QCOMPARE(libraryParticipant("bob"), QString("admin"));
		for (const QString user : {"bob", "carol"})
			QTRY_COMPARE_WITH_TIMEOUT(peerSees(user), (QStringList{"alice*", "bob*", "carol"}), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(part(participantRow(list, "bob"), "adminSwitch") &&
		                             part(participantRow(list, "bob"), "adminSwitch")->property("checked").toBool(),
		                         5000);
		shoot("meeting-participant-admin");

		// Carol removed: her call ends, and every list drops her.
		clickFound([&]() { return participantRow(list, "carol"); }, "removeParticipantButton");
		QTRY_COMPARE_WITH_TIMEOUT(callOf("carol")->getState(), vantrope::Call::State::Released, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!participantRow(list, "carol"), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(peerSees("bob"), (QStringList{"alice*", "bob*"}), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 2, 10000);
		shoot("meeting-participant-removed");

		// Bob, an administrator now, takes alice's rights: her page shows no tool to change anything.
		const auto bobConference = callOf("bob")->getConference();
		for (const auto &participant : bobConference->getParticipantList())
			if (participant->getAddress()->getUsername() == "alice")
				bobConference->setParticipantAdminStatus(participant, false);
		QTRY_COMPARE_WITH_TIMEOUT(peerSees("bob"), (QStringList{"alice", "bob*"}), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!list->property("isMeAdmin").toBool(), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!list->property("footerItem").value<QQuickItem *>()->isVisible(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(participantRow(list, "bob"), 5000);
		for (const char *tool : {"adminSwitch", "removeParticipantButton"})
			QVERIFY2(!part(participantRow(list, "bob"), tool)->isEnabled(), tool);
		shoot("meeting-participant-not-admin");

		closePanel();
		mPeers["bob"].core()->terminateAllCalls();
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
		                              []() { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getCallList()->rowCount(), 0, 15000);
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() { scheduler.reset(); });
	}

	void cleanupTestCase() {
		mSeen.clear();
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
		                              []() { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getCallList()->rowCount(), 0, 15000);
		for (auto &[user, peer] : mPeers)
			peer.driver.reset();
		mFlow.proxy.stop();
	}
};

int main(int argc, char *argv[]) {
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n%2"
	            "[video]\ndevice=TestPattern: Test pattern\nsize=320x240\nframerate=10\n")
	        .arg(testpeers::freePort())
	        .arg(callfixtures::kNullDevices)
	        .toUtf8();
	return apptest::exec<TestConferenceFlow>(argc, argv, {}, configuration);
}

#include "tst_conference_flow.moc"
