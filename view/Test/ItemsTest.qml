import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope

// The controls side by side, to look at them by hand: combo boxes, buttons and
// a long tool tip, a carousel, scaled text, text fields, digit inputs, tab bar.
Window {
	title: "Test"
	width: 960
	height: 600
	visible: true

	ColumnLayout {
		anchors.fill: parent
		RowLayout {
			ColumnLayout {
				Text {
					text: "Combobox with image"
				}
				ComboBox {
					model: [{ text: "item 1", img: AppIcons.info }, { text: "item 2", img: AppIcons.info },
						{ text: "item 3", img: AppIcons.info }]
				}
			}
			ColumnLayout {
				Text {
					text: "Combobox without image"
				}
				ComboBox {
					model: [{ text: "item 1" }, { text: "item 2" }, { text: "item 3" }]
				}
			}
		}
		RowLayout {
			Button {
				text: "button"
			}
			Button {
				text: "capital button"
				capitalization: Font.AllUppercase
			}
			Button {
				id: tooltipButton
				objectName: "tooltipButton"
				text: "button with long tooltip"
				hoverEnabled: true
				ToolTip {
					objectName: "longToolTip"
					visible: tooltipButton.hovered
					delay: 1000
					text: " Lorem ipsum dolor sit amet, consectetur adipiscing elit. Aenean sed ligula et ipsum pretium tempor. Praesent "
					      + "feugiat, urna vel dictum porttitor, magna massa lacinia erat, nec egestas leo nibh id nunc. Curabitur "
					      + "lobortis, ex nec efficitur pulvinar, augue neque vulputate metus, a consequat tortor turpis non lorem. Sed "
					      + "vitae orci vel turpis fermentum mattis. Donec euismod lectus quis nisl eleifend, sed sagittis erat dapibus. "
					      + "Integer at sem id nibh aliquet elementum. Vestibulum ante ipsum primis in faucibus orci luctus et ultrices "
					      + "posuere cubilia curae; Nulla facilisi. Morbi ultricies, mi in dignissim egestas, lorem justo porta libero, "
					      + "vitae tincidunt lectus risus quis odio. Phasellus eu sapien sit amet ante cursus cursus. Suspendisse potenti. "
					      + "Quisque volutpat, ligula ac ultrices consequat, metus enim ornare urna, quis faucibus dui sem at mi. Cras et "
					      + "tortor eget eros porta tincidunt. Nam ut libero vitae quam congue rutrum. Maecenas ac nisl quis nibh "
					      + "convallis venenatis eu vel ipsum. Etiam lacinia, orci nec vulputate bibendum, nisi nibh tempus elit, id porta "
					      + "urna orci sed est. Fusce ullamcorper, erat a sollicitudin pretium, metus sem consequat risus, vel aliquet "
					      + "erat nibh at massa. Proin commodo elementum lorem, quis tristique justo sit amet. Aliquam erat volutpat. Ut "
					      + "non sagittis magna, eget maximus nisi. Nullam sed metus sit amet leo tristique viverra. Donec semper, mauris "
					      + "vel egestas convallis, ligula est iaculis ligula, eu fermentum sem nibh ac tellus. Vivamus pharetra, sem sed "
					      + "pulvinar tempus, dolor enim ornare quam, vel dictum augue nibh nec enim. Curabitur ac lectus sit amet felis "
					      + "blandit mollis. "
				}
			}
		}
		// Each slide one item, as the carousel takes them.
		Carousel {
			itemsCount: 4
			itemsList: [
				Column {
					Text { text: "item 1" }
					Text { text: "item 1" }
				},
				Row {
					Text { text: "item 2" }
					Text { text: "item 2" }
				},
				Text { text: "item 3" },
				Text { text: "item 4" }
			]
		}
		Text {
			text: "default text"
		}
		Text {
			id: testText
			text: "scaled text"
			scaleLettersFactor: 2
		}
		RowLayout {
			// The caption of each field is its form frame's label.
			FormItemLayout {
				Layout.preferredWidth: 220
				Layout.maximumWidth: 220
				label: "mandatory text input"
				mandatory: true
				contentItem: TextField {
					width: parent.width
					placeholderText: "default text"
				}
			}
			FormItemLayout {
				Layout.preferredWidth: 220
				Layout.maximumWidth: 220
				label: "password text input"
				contentItem: TextField {
					width: parent.width
					placeholderText: "default text"
					hidden: true
				}
			}
			FormItemLayout {
				Layout.preferredWidth: 220
				Layout.maximumWidth: 220
				label: "text input with long long looooooooooooooooooooooooooooooooooooooooooooooooooooooooong label"
				contentItem: TextField {
					width: parent.width
					id: next
					placeholderText: "long long long default text"
				}
			}
			FormItemLayout {
				Layout.preferredWidth: 220
				Layout.maximumWidth: 220
				label: "number text input"
				contentItem: TextField {
					width: parent.width
					validator: IntValidator {}
				}
			}
		}
		ColumnLayout {
			Text {
				text: "4 digit inputs"
			}
			RowLayout {
				Repeater {
					model: 4
					DigitInput {
						Layout.preferredWidth: width
						Layout.preferredHeight: height
					}
				}
			}
		}
		TabBar {
			spacing: 10
			contentWidth: 400
			model: ["A", "Lot", "Of", "Tab", "Buttons (which one has a very long label)", "For", "The", "Tab", "Bar",
				"To", "Not", "Have", "Enough", "Space", "To", "Display", "Them", "All"]
		}
	}
}
