import QtQuick
import QtQuick.Dialogs
import QtCore
import UtilsCpp

// The picture chooser of an account's avatar. A file of its own, read when first
// opened: showing the account list does not load the dialogs module.
FileDialog {
	property var account

	fileMode: FileDialog.OpenFile
	currentFolder: {
		const places = StandardPaths.standardLocations(StandardPaths.PicturesLocation)
		return places.length > 0 ? places[0] : ""
	}
	onAccepted: {
		const picture = UtilsCpp.createAvatar(selectedFile)
		if (picture.length > 0 && account && account.core)
			account.core.pictureUri = picture
	}
}
