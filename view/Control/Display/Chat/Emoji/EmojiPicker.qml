import QtQuick

// Placeholder with the picker's public interface; the picker itself comes with the composer.
Item {
	property var editor: null

	signal emojiClicked(string emoji)
}
