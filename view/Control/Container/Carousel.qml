pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// One slide at a time: the incoming slide fades and glides in, and a pill
// glides to the dot of the current slide.
ColumnLayout {
	id: mainItem

	required property list<Item> itemsList
	required property int itemsCount
	property int currentIndex: carouselStackLayout.currentIndex
	// Looked up again when the dots come into being, so the pill starts on the first dot.
	property var currentItem: carouselButton.count > 0 ? carouselButton.itemAt(currentIndex) : null

	function goToSlide(index) {
		carouselStackLayout.goToSlideAtIndex(index)
	}

	spacing: Utils.getSizeWithScreenRatio(61)

	StackLayout {
		id: carouselStackLayout

		property int previousIndex: currentIndex

		function goToSlideAtIndex(index) {
			previousIndex = currentIndex
			currentIndex = index
		}

		// Qt 6.4's qmllint refuses any list property bound to another (a QQmlListProperty to a QList).
		children: mainItem.itemsList // qmllint disable type
		currentIndex: 0

		onCurrentIndexChanged: {
			// The slide itself: a repeater among the children is no slide.
			const target = itemAt(currentIndex)
			if (target) {
				const animation = crossFader.createObject(mainItem, {
					fadeInTarget: target,
					mirrored: previousIndex > currentIndex
				})
				animation.restart()
			}
			mainItem.currentIndex = currentIndex
		}

		property Component crossFader: Component {
			ParallelAnimation {
				id: fader
				property bool mirrored: false
				property Item fadeInTarget
				// Released once played: each change of slide makes a new one.
				onFinished: destroy()
				NumberAnimation {
					target: fader.fadeInTarget
					property: "opacity"
					from: 0
					to: 1
					duration: 300
					easing.type: Easing.Linear
				}
				XAnimator {
					target: fader.fadeInTarget
					from: (fader.mirrored ? -1 : 1) * fader.fadeInTarget.width / 3
					to: 0
					duration: 300
					easing.type: Easing.OutCubic
				}
			}
		}
	}

	Item {
		Rectangle {
			id: currentIndicator
			width: Utils.getSizeWithScreenRatio(13)
			height: Utils.getSizeWithScreenRatio(8)
			radius: Utils.getSizeWithScreenRatio(30)
			color: DefaultStyle.main1_500_main
			z: 1
			x: mainItem.currentIndex >= 0 && mainItem.currentItem
			   ? mainItem.currentItem.x - width / 2 + mainItem.currentItem.width / 2 : 0
			Behavior on x {
				NumberAnimation {
					duration: 100
					easing.type: Easing.Linear
				}
			}
		}
		RowLayout {
			id: carouselButtonsLayout
			spacing: Utils.getSizeWithScreenRatio(7.5)
			anchors.leftMargin: Utils.getSizeWithScreenRatio(2.5)
			Repeater {
				id: carouselButton
				model: mainItem.itemsCount
				delegate: Button {
					required property int modelData
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(8)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(8)
					topPadding: 0
					bottomPadding: 0
					leftPadding: 0
					rightPadding: 0
					background: Rectangle {
						color: DefaultStyle.main2_200
						radius: Utils.getSizeWithScreenRatio(30)
					}
					onClicked: mainItem.goToSlide(modelData)
				}
			}
			Item {
				Layout.fillWidth: true
			}
		}
	}
}
