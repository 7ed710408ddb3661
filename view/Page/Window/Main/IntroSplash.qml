import QtQuick
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// The brand overlay over the main window at start: a one-second sequence
// (halved or replaced by a still picture when start-up was slow or motion is
// reduced), held until the core has started, then a short fade. Colours are
// the brand's, in both themes.
Item {
	id: mainItem
	objectName: "orviaSplashRoot"

	property bool introFinished: false
	property bool dismissRequested: false
	property bool reducedMotion: UtilsCpp.isReduceMotionEnabled()
	// Read once: neither value announces its changes.
	property real startupElapsed: AppCpp.startupElapsedMs()
	readonly property real introScale: modeFor(startupElapsed, reducedMotion)
	readonly property real emblemWidth: Utils.getSizeWithScreenRatio(160)
	property alias introSequence: introSequence
	property alias staticHoldTimer: staticHoldTimer
	property alias dismissFade: dismissFade

	signal dismissed()

	// Time scale of the sequence: full, halved after a slow start, none (a still picture).
	function modeFor(elapsed, reduced) {
		if (reduced)
			return 0
		return elapsed > 2500 ? 0 : elapsed > 1500 ? 0.5 : 1
	}

	function requestDismiss() {
		if (dismissRequested)
			return
		dismissRequested = true
		dismissFade.start()
	}

	function showStaticBrand() {
		introSequence.stop()
		wordmark.opacity = 1
		wordmarkTranslate.y = 0
		underlineScale.xScale = 1
		emblem.scale = 1
		introFinished = true
		staticHoldTimer.start()
	}

	function _sequenceEnded() {
		introFinished = true
		if (AppCpp.coreStarted)
			requestDismiss()
	}

	Component.onCompleted: {
		mainItem.forceActiveFocus()
		if (introScale === 0)
			showStaticBrand()
		else
			introSequence.start()
	}
	onReducedMotionChanged: if (reducedMotion) showStaticBrand()

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Escape || event.key === Qt.Key_Space) {
			requestDismiss()
			event.accepted = true
		}
	}

	Connections {
		target: AppCpp
		function onCoreStartedChanged() {
			if (AppCpp.coreStarted && mainItem.introFinished)
				mainItem.requestDismiss()
		}
	}
	Connections {
		target: mainItem.Window.window
		function onActiveChanged() {
			if (!mainItem.Window.window.active)
				mainItem.requestDismiss()
		}
	}

	Timer {
		id: staticHoldTimer
		interval: 600
		onTriggered: {
			if (AppCpp.coreStarted)
				mainItem.requestDismiss()
			else
				restart()
		}
	}

	Rectangle {
		anchors.fill: parent
		color: "#001622"
	}
	Rectangle {
		id: halo
		objectName: "splashHalo"
		anchors.centerIn: emblemContainer
		width: 1.8 * mainItem.emblemWidth
		height: width
		radius: width / 2
		color: "#1FFFAB2E"
		opacity: 0
	}
	Item {
		id: emblemContainer
		anchors.centerIn: parent
		width: mainItem.emblemWidth
		height: width
		Image {
			id: emblem
			objectName: "splashEmblem"
			anchors.fill: parent
			source: "image://internal/orvia_logo.png"
			fillMode: Image.PreserveAspectFit
			asynchronous: false
			scale: 0.96
		}
		Item {
			id: ringSweep
			objectName: "splashRingSweep"
			anchors.centerIn: parent
			width: parent.width
			height: parent.height
			Rectangle {
				width: 0.085 * mainItem.emblemWidth
				height: width
				radius: width / 2
				anchors.horizontalCenter: parent.horizontalCenter
				y: -height / 2 + 0.0425 * mainItem.emblemWidth
				color: "#E8F1FC"
				opacity: 0.9
			}
		}
	}
	Text {
		id: wordmark
		objectName: "splashWordmark"
		anchors.top: emblemContainer.bottom
		anchors.topMargin: Utils.getSizeWithScreenRatio(20)
		anchors.horizontalCenter: parent.horizontalCenter
		text: applicationName
		color: "#E8F1FC"
		font.pixelSize: Utils.getSizeWithScreenRatio(26)
		font.weight: Font.DemiBold
		opacity: 0
		transform: Translate {
			id: wordmarkTranslate
			y: Utils.getSizeWithScreenRatio(8)
		}
	}
	Rectangle {
		id: underline
		objectName: "splashUnderline"
		anchors.top: wordmark.bottom
		anchors.topMargin: Utils.getSizeWithScreenRatio(10)
		anchors.horizontalCenter: parent.horizontalCenter
		width: Utils.getSizeWithScreenRatio(64)
		height: Math.max(2, Utils.getSizeWithScreenRatio(2))
		color: "#FFAB2E"
		transform: Scale {
			id: underlineScale
			origin.x: 0
			origin.y: underline.height / 2
			xScale: 0
			yScale: 1
		}
	}
	MouseArea {
		anchors.fill: parent
		acceptedButtons: Qt.LeftButton
		onClicked: mainItem.requestDismiss()
	}

	ParallelAnimation {
		id: introSequence
		readonly property real k: mainItem.introScale
		NumberAnimation {
			target: ringSweep; property: "rotation"; from: 0; to: 360
			duration: 500 * introSequence.k; easing.type: Easing.InOutQuad
		}
		SequentialAnimation {
			PauseAnimation { duration: 150 * introSequence.k }
			ParallelAnimation {
				NumberAnimation { target: halo; property: "opacity"; to: 1; duration: 250 * introSequence.k }
				SequentialAnimation {
					NumberAnimation {
						target: emblem; property: "scale"; from: 0.96; to: 1.02
						duration: 300 * introSequence.k; easing.type: Easing.OutQuad
					}
					NumberAnimation {
						target: emblem; property: "scale"; to: 1.0
						duration: 200 * introSequence.k; easing.type: Easing.InOutQuad
					}
				}
			}
		}
		SequentialAnimation {
			PauseAnimation { duration: 300 * introSequence.k }
			ParallelAnimation {
				NumberAnimation {
					target: wordmark; property: "opacity"; to: 1
					duration: 500 * introSequence.k; easing.type: Easing.OutQuad
				}
				NumberAnimation {
					target: wordmarkTranslate; property: "y"; to: 0
					duration: 500 * introSequence.k; easing.type: Easing.OutQuad
				}
			}
		}
		SequentialAnimation {
			PauseAnimation { duration: 650 * introSequence.k }
			NumberAnimation {
				target: underlineScale; property: "xScale"; to: 1
				duration: 350 * introSequence.k; easing.type: Easing.InOutQuad
			}
		}
		// At the end of the longest branch, not after a pause of the same length: Qt 6.4 warns when
		// an animation stops while only pauses run.
		onFinished: mainItem._sequenceEnded()
	}

	NumberAnimation {
		id: dismissFade
		target: mainItem
		property: "opacity"
		to: 0
		duration: 200
		easing.type: Easing.InOutQuad
		onFinished: mainItem.dismissed()
	}
}
