import QtQuick
import QtQuick as Quick
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The push button: pill background in the colours of its scheme, a thick
// frame only for keyboard focus, text, icon or both.
Control.Button {
	id: mainItem

	property var style
	property bool asynchronous: false

	// A scheme entry, or undefined when the scheme, the group or the entry is
	// missing or empty; "#00000000" counts as a colour.
	function schemeValue(group, key) {
		const members = style ? style[group] : undefined
		const value = members ? members[key] : undefined
		return value === null || value === "" ? undefined : value
	}

	property color color: schemeValue("color", "normal") ?? DefaultStyle.main1_500_main
	property color hoveredColor: schemeValue("color", "hovered") ?? Qt.darker(color, 1.05)
	property color pressedColor: schemeValue("color", "pressed") ?? Qt.darker(color, 1.1)
	property color checkedColor: schemeValue("color", "checked") ?? schemeValue("color", "pressed") ?? Qt.darker(color, 1.1)
	property color backgroundColor: checkable && checked ? checkedColor
	                               : pressed ? pressedColor
	                               : hovered ? hoveredColor
	                               : color
	property color borderColor: schemeValue("borderColor", "normal") ?? "transparent"
	property color keyboardFocusedBorderColor: schemeValue("borderColor", "keybaordFocused") ?? DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property real radius: Math.ceil(height / 2)
	property bool shadowEnabled: false
	property color disabledFilterColor: color.hslLightness > 0.5 ? DefaultStyle.grey_0 : DefaultStyle.grey_400

	property color textColor: schemeValue("text", "normal") ?? DefaultStyle.grey_0
	property color hoveredTextColor: schemeValue("text", "hovered") ?? Qt.darker(textColor, 1.05)
	property color pressedTextColor: schemeValue("text", "pressed") ?? Qt.darker(textColor, 1.1)
	property real textSize: Utils.getSizeWithScreenRatio(18)
	property real textWeight: Typography.b1.weight
	property int capitalization: 0
	property bool underline: false
	// Plain unless a caller asks for more: a button's text often holds a peer's name.
	property var textFormat: Text.PlainText
	property var textHAlignment: Text.AlignHCenter

	// A scheme with an image group decides the tint alone, even without "normal".
	property var contentImageColor: style && style.image ? schemeValue("image", "normal") : DefaultStyle.main2_600
	property var hoveredImageColor: schemeValue("image", "hovered") ?? darkerOrUndefined(contentImageColor, 1.05)
	property var checkedImageColor: schemeValue("image", "checked") ?? darkerOrUndefined(contentImageColor, 1.1)
	property var pressedImageColor: schemeValue("image", "pressed") ?? darkerOrUndefined(contentImageColor, 1.1)
	property var colorizationColor: checkable && checked ? checkedImageColor
	                                : pressed ? pressedImageColor
	                                : hovered ? hoveredImageColor
	                                : contentImageColor

	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool hasNavigationFocus: enabled && (activeFocus || hovered)

	// Bold while hovered or pressed, for the two plain-text schemes only (by identity).
	readonly property bool _bold: (style === ButtonStyle.noBackground || style === ButtonStyle.noBackgroundRed)
	                              && (hovered || pressed)
	readonly property color _textStateColor: (checkable && checked) || pressed ? pressedTextColor
	                                         : hovered ? hoveredTextColor
	                                         : textColor

	function darkerOrUndefined(value, factor) {
		return value === undefined || value === null || value === "" ? undefined : Qt.darker(value, factor)
	}

	hoverEnabled: enabled
	activeFocusOnTab: true
	Accessible.name: text
	icon.source: style && style.iconSource ? style.iconSource : ""
	spacing: Utils.getSizeWithScreenRatio(5)
	Control.ToolTip.visible: false
	Control.ToolTip.delay: 500

	// A button that acts on press (not on release) sets actsOnPress and handles `activated`, emitted
	// once for each press of the pointer or of Space, and in place of the click for a screen
	// reader's Press: QML cannot emit `pressed`, which the property of that name hides.
	property bool actsOnPress: false
	signal activated()
	onPressed: {
		if (actsOnPress)
			activated()
	}

	// A click that no pointer made: the checkable button changes state first, as under the mouse.
	function _activate() {
		if (actsOnPress) {
			activated()
			return
		}
		if (checkable) {
			toggle()
			toggled()
		}
		clicked()
	}
	// No key of its own: Space is the base type's, and Return and Enter go on to the view and the
	// window (the calls window's dial pad calls on keypad Enter while a button holds the focus).
	// A screen reader's Press, and a checkable button's Toggle: Qt 6.4 lists them for the button's
	// role and runs these functions of the item for them, where its own would do nothing for a
	// push button and flip a checkable one without a click. Not Accessible's pressAction handler:
	// Qt would list Press a second time for it.
	function accessiblePressAction() {
		if (enabled)
			_activate()
	}
	function accessibleToggleAction() {
		accessiblePressAction()
	}

	// The delegates' parts refer to each other by id: their components stand outside the deferred
	// background and content item, which an id inside would make immediate.
	background: Loader {
		asynchronous: mainItem.asynchronous
		anchors.fill: parent
		sourceComponent: backgroundComponent
	}
	Component {
		id: backgroundComponent
		Item {
			Rectangle {
				id: buttonBackground
				anchors.fill: parent
				color: mainItem.backgroundColor
				radius: mainItem.radius
				border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
				border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
			}
			Loader {
				anchors.fill: buttonBackground
				active: mainItem.shadowEnabled
				visible: active
				sourceComponent: MultiEffect {
					source: buttonBackground
					shadowEnabled: true
					shadowColor: DefaultStyle.grey_1000
					shadowBlur: 0.1
					shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
				}
			}
		}
	}

	// The content: one item of the current kind, made again only when the kind
	// changes. The text and the icon are the same two components in every kind.
	component ButtonText: Quick.Text {
		id: label
		horizontalAlignment: mainItem.textHAlignment
		verticalAlignment: Text.AlignVCenter
		wrapMode: Text.WrapAnywhere
		maximumLineCount: 1
		// Qt 6.4 gives an elided text laid out at width 0 no implicit width: a
		// button sized by its text would stay empty.
		elide: width > 0 ? Text.ElideRight : Text.ElideNone
		text: mainItem.text
		textFormat: mainItem.textFormat
		color: mainItem._textStateColor
		font.pixelSize: mainItem.textSize
		font.weight: mainItem.textWeight
		font.family: DefaultStyle.defaultFont
		font.capitalization: mainItem.capitalization
		font.underline: mainItem.underline
		font.bold: mainItem._bold
		// Made while it may show: a tool tip is a popup, costly on a page of buttons.
		Loader {
			active: mainItem.hovered && label.implicitWidth > label.width
			sourceComponent: ToolTip {
				parent: mainItem
				text: mainItem.text
				delay: 500
				visible: true
			}
		}
	}
	component ButtonImage: EffectImage {
		imageSource: mainItem.icon.source
		imageWidth: mainItem.icon.width
		imageHeight: mainItem.icon.height
		colorizationColor: mainItem.colorizationColor
	}

	// A Loader keeps its item while the kind stays, and takes the item's implicit size.
	contentItem: Loader {
		anchors.centerIn: parent
		readonly property bool hasText: mainItem.text.length > 0
		readonly property bool hasIcon: String(mainItem.icon.source).length > 0
		sourceComponent: hasText ? (hasIcon ? imageTextComponent : textComponent) : (hasIcon ? imageComponent : null)
	}
	Component {
		id: imageTextComponent
		// Centred at its natural width; narrower only when the button is, the text giving way.
		Item {
			id: content
			implicitWidth: mainItem.icon.width + mainItem.spacing + Math.ceil(rowText.implicitWidth)
			implicitHeight: Math.max(mainItem.icon.height, rowText.implicitHeight)
			Row {
				// Rounded up, where the row layout this replaces put it.
				x: Math.ceil((content.width - width) / 2)
				anchors.verticalCenter: parent.verticalCenter
				spacing: mainItem.spacing
				ButtonImage {
					anchors.verticalCenter: parent.verticalCenter
					width: mainItem.icon.width
					height: mainItem.icon.height
				}
				ButtonText {
					id: rowText
					anchors.verticalCenter: parent.verticalCenter
					width: Math.max(0, Math.min(Math.ceil(implicitWidth), content.width - mainItem.icon.width - mainItem.spacing))
				}
			}
		}
	}
	// Sized by the content item: as wide as the button allows, so a longer text is cut.
	Component {
		id: textComponent
		ButtonText {}
	}
	Component {
		id: imageComponent
		ButtonImage {
			// The disabled overlay, made only while the button is disabled.
			Loader {
				anchors.fill: parent
				active: !mainItem.enabled
				sourceComponent: EffectImage {
					imageSource: mainItem.icon.source
					imageWidth: mainItem.icon.width
					imageHeight: mainItem.icon.height
					colorizationColor: DefaultStyle.grey_0
					opacity: 0.5
				}
			}
		}
	}

	// Sets the cursor only: a handler takes no click and no hover from the
	// button, whichever content a variant gives, and costs less than an item.
	HoverHandler {
		id: mouseArea
		enabled: mainItem.enabled
		cursorShape: Qt.PointingHandCursor
	}
	Rectangle {
		id: disableShadow
		z: 1
		width: mainItem.width
		height: mainItem.height
		radius: mainItem.radius
		color: mainItem.disabledFilterColor
		opacity: 0.5
		visible: !mainItem.enabled && mainItem.color.a !== 0
	}
	Loader {
		id: hint
		active: mainItem.hovered && mainItem.Control.ToolTip.text.length > 0
		sourceComponent: ToolTip {
			parent: mainItem
			text: mainItem.Control.ToolTip.text
			delay: mainItem.Control.ToolTip.delay
			visible: true
		}
	}
}
