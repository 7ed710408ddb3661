import QtQuick

// Empty page in the place of a page that does not exist yet; it takes the
// focus and answers the signals a page of the main layout may be asked for.
FocusScope {
	property string pageName
	signal goBack()
	signal accountRemoved()
}
