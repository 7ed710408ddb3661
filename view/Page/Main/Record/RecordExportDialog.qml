import QtQuick
import QtQuick.Dialogs
import "../../../Control/Tool/Helper/utils.js" as Utils

// Where to copy a recording. A file of its own, read when first opened: showing the
// page does not load the dialogs module.
FileDialog {
	// The recording's file proposed as the target: its folder and its name.
	property string sourcePath
	// The chosen file as a local path.
	signal chosen(string path)

	fileMode: FileDialog.SaveFile
	currentFile: Utils.getUriFromSystemPath(sourcePath)
	onAccepted: chosen(Utils.getSystemPathFromUri(selectedFile))
}
