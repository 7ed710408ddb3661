import QtQuick
import QtQuick.Layouts
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// A three-slide introduction in the sign-in frame. Skipping and starting both
// end in startButtonPressed; the page goes nowhere by itself.
LoginLayout {
	id: mainItem

	signal startButtonPressed()

	titleContent: [
		Text {
			id: welcome
			objectName: "welcomeTitle"
			Layout.alignment: Qt.AlignVCenter
			Layout.leftMargin: Utils.getSizeWithScreenRatio(132)
			color: DefaultStyle.main2_800
			//: "Welcome"
			text: qsTr("welcome_page_title")
			font.pixelSize: Utils.getSizeWithScreenRatio(96)
			font.weight: Typography.h4.weight
			scaleLettersFactor: 1.1
		},
		Text {
			objectName: "welcomeSubtitle"
			Layout.alignment: Qt.AlignBottom
			Layout.leftMargin: Utils.getSizeWithScreenRatio(29)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(19)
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
				console.debug("[WelcomePage] User: Click skip")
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
				Layout.leftMargin: Utils.getSizeWithScreenRatio(76)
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
							Layout.maximumWidth: Utils.getSizeWithScreenRatio(361)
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
