import QtQuick

// Empty page in the place of the SIP sign-in page until that page exists.
Item {
	property bool showBackButton: false
	signal goBack()
}
