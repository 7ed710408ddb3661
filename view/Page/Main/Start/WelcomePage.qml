pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A three-slide introduction in the sign-in frame. Skipping and starting both
// end in startButtonPressed; the page goes nowhere by itself.
LoginLayout {
	id: mainItem

	signal startButtonPressed()

	// In a narrow window the title's margin gives way, then its size: the title row never
	// pushes the skip and about buttons out of the window.
	readonly property real titleMargin: mainItem.widthMargin(132, 16)
	readonly property real titleRoom: contentRoom - titleMargin
	                                  - subtitle.Layout.leftMargin - subtitle.implicitWidth
	                                  - skipButton.implicitWidth - skipButton.Layout.rightMargin
	readonly property real titleSize: Utils.getSizeWithScreenRatio(96)
	TextMetrics {
		id: titleMeasure
		text: welcome.text
		font.family: welcome.font.family
		font.weight: welcome.font.weight
		font.pixelSize: mainItem.titleSize
	}

	titleContent: [
		Text {
			id: welcome
			objectName: "welcomeTitle"
			Layout.alignment: Qt.AlignVCenter
			Layout.leftMargin: mainItem.titleMargin
			color: DefaultStyle.main2_800
			//: "Welcome"
			text: qsTr("welcome_page_title")
			font.pixelSize: titleMeasure.advanceWidth > 0
			                ? Math.max(Utils.getSizeWithScreenRatio(32),
			                           Math.min(mainItem.titleSize,
			                                    Math.floor(mainItem.titleSize * mainItem.titleRoom / (titleMeasure.advanceWidth + 2))))
			                : mainItem.titleSize
			font.weight: Typography.h4.weight
			scaleLettersFactor: 1.1
		},
		Text {
			id: subtitle
			objectName: "welcomeSubtitle"
			Layout.alignment: Qt.AlignBottom
			Layout.leftMargin: Utils.getSizeWithScreenRatio(29)
			// On the title's baseline, whatever size the title has.
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(19) * welcome.font.pixelSize / mainItem.titleSize
			color: DefaultStyle.main2_800
			//: "on %1"
			text: qsTr("welcome_page_subtitle").arg(applicationName)
			font.pixelSize: Typography.h1.pixelSize
			font.weight: Typography.h1.weight
			scaleLettersFactor: 1.1
		},
		Item {
			Layout.fillWidth: true
		},
		SmallButton {
			id: skipButton
			objectName: "skipButton"
			Layout.rightMargin: Utils.getSizeWithScreenRatio(50)
			Layout.alignment: Qt.AlignVCenter
			visible: carousel.currentIndex < carousel.itemsCount - 1
			flat: true
			underline: true
			style: ButtonStyle.noBackground
			//: "Skip"
			text: qsTr("welcome_carousel_skip")
			onClicked: {
				console.debug(LogCategories.ui, "[WelcomePage] User: Click skip")
				mainItem.startButtonPressed()
			}
		}
	]

	centerContent: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(76)
		anchors.left: parent.left
		anchors.top: parent.top
		// Beside the brand pane the frame's centre is narrower than the slides' design width:
		// the margin gives way before the text and the button are cut.
		anchors.leftMargin: Math.max(0, Math.min(Utils.getSizeWithScreenRatio(308), parent.width - implicitWidth))
		anchors.topMargin: Utils.getSizeWithScreenRatio(166)

		RowLayout {
			id: carouselLayout
			spacing: Utils.getSizeWithScreenRatio(76)
			Image {
				id: carouselImg
				objectName: "carouselImage"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(153)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(156)
				fillMode: Image.PreserveAspectFit
				source: carousel.currentIndex === 0 ? AppIcons.welcomeVantropeLogo
				        : carousel.currentIndex === 1 ? AppIcons.welcomeLock : AppIcons.welcomeOpenSource
			}
			Carousel {
				id: carousel
				objectName: "welcomeCarousel"
				Layout.leftMargin: mainItem.widthMargin(76, 0)
				itemsCount: slideRepeater.count
				itemsList: [Repeater {
					id: slideRepeater
					model: [
						//: "A <b>secured</b>,<br> <b>open source</b> and <b>independent</b> communication application."
						{ title: applicationName, text: qsTr("welcome_page_1_message") },
						//: "Secured"
						{ title: qsTr("welcome_page_2_title"),
						  //: "Your communications are secure thanks to <br><b>End-to-end encryption</b>."
						  text: qsTr("welcome_page_2_message") },
						//: "Open Source"
						{ title: qsTr("welcome_page_3_title"),
						  //: "An open source application and a <b>free service</b> <br>for <b>everyone</b>"
						  text: qsTr("welcome_page_3_message") }
					]
					ColumnLayout {
						required property var modelData
						spacing: Utils.getSizeWithScreenRatio(10)
						Text {
							objectName: "slideTitle"
							text: modelData.title
							textFormat: Text.RichText
							font.pixelSize: Typography.h2.pixelSize
							font.weight: Typography.h2.weight
						}
						Text {
							objectName: "slideText"
							// Wrapped sooner rather than cut by a narrow window.
							Layout.maximumWidth: Math.min(Utils.getSizeWithScreenRatio(361),
							                              mainItem.contentRoom - carouselImg.width - carouselLayout.spacing
							                              - carousel.Layout.leftMargin - Utils.getSizeWithScreenRatio(16))
							text: modelData.text
							textFormat: Text.RichText
							wrapMode: Text.WordWrap
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
						}
					}
				}]
			}
		}
		BigButton {
			objectName: "nextButton"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(509)
			style: ButtonStyle.main
			//: "Next" / "Start"
			text: carousel.currentIndex < carousel.itemsCount - 1 ? qsTr("next") : qsTr("start")
			onClicked: {
				if (carousel.currentIndex < carousel.itemsCount - 1)
					carousel.goToSlide(carousel.currentIndex + 1)
				else
					mainItem.startButtonPressed()
			}
		}
	}
}
