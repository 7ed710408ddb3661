import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Qt.labs.settings
import Vantrope
import SettingsCpp
import OrviaTest
import ConstantsCpp
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle
import "../fixtures/shown.js" as Shown

// The settings layouts over the real settings and core: each row edits its
// setting, save and undo go to the settings, a saved value reaches the SIP library,
// and the values that apply at once (theme, command line) skip the save.
TestCase {
	id: testCase
	name: "SettingsFamilies"
	when: windowShown
	visible: true
	width: 1200
	height: 600

	// Stands for the main window the pages show their popups on.
	Window {
		id: mainWindow
		property var popups: []
		property var confirmations: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations.push({ title: title, text: text, callback: callback })
		}
		property int loading: 0
		function showLoadingPopup(text) { ++loading }
		function closeLoadingPopup() { --loading }
	}

	Component {
		id: stackComponent
		Control.StackView {
			anchors.fill: parent
		}
	}
	Component {
		id: storedAppearance
		Settings {
			category: "Appearance"
		}
	}

	function open(name, model) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/" + name + ".qml"),
		                          { titleText: name, container: stack, model: model }, Control.StackView.Immediate)
		verify(layout)
		waitForRendering(layout)
		return layout
	}
	function clickShown(item, x, y) {
		Shown.clickShown(testCase, item, x, y)
	}
	// The switch stands at the row's right end.
	function clickSwitch(row) {
		// Its width too comes from the layouts: a row not yet placed is 0 wide.
		Shown.settle(testCase, row)
		clickShown(row, row.width - 15, row.height / 2)
	}
	function initTestCase() {
		MainWindowStandIn.use(mainWindow)
	}
	function cleanupTestCase() {
		MainWindowStandIn.use(null)
	}
	function cleanup() {
		mainWindow.popups = []
		mainWindow.loading = 0
		mainWindow.confirmations = []
		// Its answer comes from the SIP thread: the next test would get it in the middle of its own
		// edits, which it would mark saved.
		SettingsCpp.isSaved = false
		SettingsCpp.undo()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		DefaultStyle.themeMode = "system"
		SettingsCpp.disableCallRecordings = false
		SettingsCpp.disableCommandLine = false
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	function saveFrom(layout) {
		mouseClick(part(layout, "saveButton"))
		tryCompare(SettingsCpp, "isSaved", true, 5000)
	}
	// Types into the field and lets its idle timer write the text.
	function typeInto(field, text) {
		const input = field.contentItem[0]
		// A click before the layouts placed the field gives it no focus, and the keys go nowhere.
		clickShown(input)
		input.selectAll()
		keyClick(Qt.Key_Delete)
		for (const c of text)
			keyClick(c)
	}

	function test_meetingsLayout() {
		const layout = open("MeetingsSettingsLayout")
		const combo = findChild(layout, "conferenceLayoutCombo")
		compare(combo.count, 2)
		compare(SettingsCpp.conferenceLayouts.map(e => e.id), [0, 1])
		const start = combo.currentIndex
		verify(start === 0 || start === 1)
		verify(SettingsCpp.isSaved)
		combo.currentIndex = 1 - start
		compare(SettingsCpp.conferenceLayout.id, 1 - start)
		verify(!SettingsCpp.isSaved)
		// Do not save: the value comes back as it was.
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(SettingsCpp.conferenceLayout.id, start)
		compare(findChild(open("MeetingsSettingsLayout"), "conferenceLayoutCombo").currentIndex, start)

		const pastMeetings = findChild(layout, "showPastMeetingsSwitch")
		const shown = SettingsCpp.showPastMeetings
		clickSwitch(pastMeetings)
		compare(SettingsCpp.showPastMeetings, !shown)
		verify(!SettingsCpp.isSaved)
		mouseClick(findChild(layout, "saveButton"))
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		compare(SettingsCpp.showPastMeetings, !shown)
		// Put back for the next tests, through the same save.
		SettingsCpp.showPastMeetings = shown
		layout.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
	}

	function test_networkLayout() {
		const layout = open("NetworkSettingsLayout")
		const row = findChild(layout, "ipv6Switch")
		const enabled = SettingsCpp.ipv6Enabled
		compare(row.checked, enabled)
		clickSwitch(row)
		compare(SettingsCpp.ipv6Enabled, !enabled)
		verify(!SettingsCpp.isSaved)
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(SettingsCpp.ipv6Enabled, enabled)
		compare(row.checked, enabled)
	}

	// A theme applies and is stored at once; the settings stay saved and the chosen button stands out.
	function test_displayLayout() {
		const layout = open("DisplaySettingsLayout")
		verify(!findChild(layout, "saveButton").visible)
		const stored = createTemporaryObject(storedAppearance, testCase)
		const dark = findChild(layout, "theme_dark")
		const system = findChild(layout, "theme_system")
		compare(system.style, ButtonStyle.main)
		mouseClick(dark)
		compare(DefaultStyle.themeMode, "dark")
		verify(DefaultStyle.dark)
		compare(DefaultStyle.surface, Qt.color("#142030"))
		verify(SettingsCpp.isSaved)
		compare(dark.style, ButtonStyle.main)
		compare(system.style, ButtonStyle.secondary)
		tryVerify(() => stored.value("theme") === "dark", 10000)
		mouseClick(findChild(layout, "theme_light"))
		verify(!DefaultStyle.dark)
		tryVerify(() => stored.value("theme") === "light", 10000)
	}

	function test_callSwitches_data() {
		return [
			{ tag: "echo canceller", row: "echoCancellerSwitch", property: "echoCancellationEnabled" },
			{ tag: "noise suppression", row: "noiseSuppressorSwitch", property: "noiseSuppressionEnabled" },
			{ tag: "recording", row: "autoRecordSwitch", property: "automaticallyRecordCallsEnabled" },
			{ tag: "auto answer", row: "autoAnswerSwitch", property: "autoAnswerEnabled" },
			{ tag: "background", row: "callViewInBackgroundSwitch", property: "keepCallViewInBackground" },
			{ tag: "tones", row: "tonesSwitch", property: "callToneIndicationsEnabled" }
		]
	}
	function test_callSwitches(data) {
		checkSwitch("CallSettingsLayout", data)
	}
	// A switch shows its setting, edits it pending and undo brings it back.
	function checkSwitch(layoutName, data) {
		const layout = open(layoutName)
		const row = part(layout, data.row)
		const start = SettingsCpp[data.property]
		compare(row.checked, start)
		clickSwitch(row)
		compare(SettingsCpp[data.property], !start)
		verify(!SettingsCpp.isSaved)
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(SettingsCpp[data.property], start)
		compare(row.checked, start)
	}

	// The saved echo canceller reaches the SIP library; an unsaved one does not.
	function test_echoCancellerSaved() {
		const layout = open("CallSettingsLayout")
		const start = TestSipCore.echoCancellationEnabled()
		compare(SettingsCpp.echoCancellationEnabled, start)
		clickSwitch(part(layout, "echoCancellerSwitch"))
		compare(TestSipCore.echoCancellationEnabled(), start)
		saveFrom(layout)
		tryVerify(() => TestSipCore.echoCancellationEnabled() === !start, 5000)
		SettingsCpp.echoCancellationEnabled = start
		layout.save()
		tryVerify(() => TestSipCore.echoCancellationEnabled() === start, 5000)
	}

	function test_callRowsHidden() {
		const layout = open("CallSettingsLayout")
		verify(part(layout, "autoRecordSwitch").visible)
		verify(part(layout, "commandLineField").visible)
		const answerY = part(layout, "autoAnswerSwitch").y
		SettingsCpp.disableCallRecordings = true
		SettingsCpp.disableCommandLine = true
		tryVerify(() => !part(layout, "autoRecordSwitch").visible)
		tryVerify(() => !part(layout, "commandLineField").visible)
		// A hidden row takes no space: the next one moves up.
		tryVerify(() => part(layout, "autoAnswerSwitch").y < answerY)
	}

	// Stored as typed, outside save and undo: leaving without saving keeps it.
	function test_commandLine() {
		const layout = open("CallSettingsLayout")
		const field = part(layout, "commandLineField")
		const start = SettingsCpp.commandLine
		typeInto(field, "notify $1")
		tryCompare(SettingsCpp, "commandLine", "notify $1")
		verify(SettingsCpp.isSaved)
		SettingsCpp.undo()
		compare(SettingsCpp.commandLine, "notify $1")
		SettingsCpp.commandLine = start
	}

	// A file accepted in the dialog shows its name at once and rings once saved.
	function test_ringtone() {
		const layout = open("CallSettingsLayout")
		const dialog = part(layout, "ringtoneDialog")
		const name = part(layout, "ringtoneName")
		const start = SettingsCpp.ringtonePath
		dialog.rejected()
		compare(SettingsCpp.ringtonePath, start)
		verify(SettingsCpp.isSaved)
		const ring = TestSipCore.ring()
		const path = Qt.resolvedUrl("fixtures/ringtone.wav").toString().replace("file://", "")
		dialog.selectedFile = "file://" + path
		dialog.accepted()
		compare(SettingsCpp.ringtonePath, path)
		compare(name.text, "ringtone.wav")
		verify(!SettingsCpp.isSaved)
		saveFrom(layout)
		tryVerify(() => TestSipCore.ring() === path, 5000)
		SettingsCpp.ringtonePath = start
		layout.save()
		tryVerify(() => TestSipCore.ring() === ring, 5000)
	}

	// A gain applies at once and leaves the settings saved.
	function test_callGain() {
		const layout = open("CallSettingsLayout")
		const slider = part(layout, "speakerVolume")
		tryCompare(slider, "value", SettingsCpp.playbackGain)
		const start = slider.value
		slider.forceActiveFocus(Qt.TabFocusReason)
		keyClick(start > 0.5 ? Qt.Key_Left : Qt.Key_Right)
		tryVerify(() => Math.abs(SettingsCpp.playbackGain - slider.value) < 0.001, 5000)
		verify(SettingsCpp.isSaved)
		SettingsCpp.lSetPlaybackGain(start)
		tryVerify(() => Math.abs(SettingsCpp.playbackGain - start) < 0.001, 5000)
	}

	function test_chatSwitches_data() {
		return [
			{ tag: "auto download", row: "autoDownloadSwitch", property: "autoDownloadReceivedFiles" },
			{ tag: "notification content", row: "notificationContentSwitch", property: "displayNotificationContent" }
		]
	}
	function test_chatSwitches(data) {
		checkSwitch("ChatSettingsLayout", data)
	}

	// The service applies once typed, without save; a refused address keeps the previous one.
	function test_fileTransferServer_data() {
		return [
			{ tag: "capital scheme", text: "HTTPS://files.example.org/upload", valid: true },
			{ tag: "host alone", text: "https://files.example.org", valid: true },
			{ tag: "plain http", text: "http://files.example.org/upload", valid: false },
			{ tag: "blank inside", text: "https://files.example.org/up load", valid: false },
			{ tag: "empty", text: "", valid: true }
		]
	}
	function test_fileTransferServer(data) {
		const layout = open("ChatSettingsLayout")
		const field = part(layout, "fileTransferServerField")
		const stored = SettingsCpp.fileTransferServer
		const start = "https://start.example.org/upload"
		SettingsCpp.fileTransferServer = start
		tryVerify(() => TestSipCore.fileTransferServer() === start, 5000)
		// The field applies a valid text once typing pauses for 200 ms, which a loaded machine makes
		// of any gap between two keys: a cleared field or a valid beginning would be applied before
		// the rest came. The pause comes once, after the last key.
		const input = field.contentItem[0]
		const idle = input.idleTimeOut
		input.idleTimeOut = 3600000
		typeInto(field, data.text)
		input.idleTimeOut = idle
		if (data.valid) {
			tryVerify(() => TestSipCore.fileTransferServer().toLowerCase() === data.text.toLowerCase(), 5000)
			compare(field.errorMessage, "")
		} else {
			tryCompare(field, "errorMessage", "Unknown format")
			compare(TestSipCore.fileTransferServer(), start)
			keyClick(Qt.Key_Backspace)
			compare(field.errorMessage, "")
		}
		verify(SettingsCpp.isSaved)
		SettingsCpp.fileTransferServer = stored
		tryVerify(() => TestSipCore.fileTransferServer() === stored, 5000)
	}

	// A typed or chosen folder is shown as stored, with its separator, and waits for save.
	function test_downloadFolder() {
		const layout = open("ChatSettingsLayout")
		const field = part(layout, "downloadFolderTextField")
		const start = SettingsCpp.downloadFolder
		compare(field.text, start)
		verify(start.endsWith("/"))
		typeInto(field, "/tmp/typed")
		tryCompare(field, "text", "/tmp/typed/")
		compare(SettingsCpp.downloadFolder, "/tmp/typed/")
		verify(!SettingsCpp.isSaved)
		const dialog = part(layout, "folderDialog")
		dialog.rejected()
		compare(SettingsCpp.downloadFolder, "/tmp/typed/")
		const chosen = Qt.resolvedUrl("fixtures")
		dialog.open()
		dialog.selectedFolder = chosen
		dialog.accept()
		compare(field.text, chosen.toString().replace("file://", "") + "/")
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(field.text, start)
	}

	function test_advancedSwitches_data() {
		return [
			{ tag: "mandatory encryption", row: "mediaEncryptionMandatorySwitch", property: "mediaEncryptionMandatory" },
			{ tag: "hide fps", row: "hideFpsSwitch", property: "hideFps" }
		]
	}
	function test_advancedSwitches(data) {
		checkSwitch("AdvancedSettingsLayout", data)
	}

	// Before any save, the switch shows or hides the frame-rate counter of a window that is open.
	function test_hideFpsAppliesAtOnce() {
		const window = createTemporaryObject(windowComponent, testCase)
		const counter = part(window, "fpsCounter")
		verify(SettingsCpp.hideFps)
		verify(!counter.active)
		const row = part(open("AdvancedSettingsLayout"), "hideFpsSwitch")
		clickSwitch(row)
		tryVerify(() => counter.item !== null && counter.item.visible)
		verify(!SettingsCpp.isSaved)
		clickSwitch(row)
		tryVerify(() => counter.item === null)
	}
	Component {
		id: windowComponent
		AbstractWindow {
			visible: true
			width: 400
			height: 300
		}
	}

	// A toggled codec makes the settings unsaved, even toggled back; the page's save applies it.
	function test_audioCodecSaved() {
		const layout = open("AdvancedSettingsLayout")
		const list = part(layout, "audioCodecsList")
		tryVerify(() => list.count > 0, 5000)
		// Rows are made at the list's next layout, after its count.
		tryVerify(() => list.itemAtIndex(0) !== null)
		const row = list.itemAtIndex(0)
		const codec = row.modelData.core
		const start = codec.enabled
		compare(TestSipCore.audioCodecEnabled(codec.mimeType, codec.clockRate), start)
		clickSwitch(row)
		clickSwitch(row)
		verify(!SettingsCpp.isSaved)
		compare(codec.enabled, start)
		clickSwitch(row)
		compare(codec.enabled, !start)
		compare(TestSipCore.audioCodecEnabled(codec.mimeType, codec.clockRate), start)
		saveFrom(layout)
		tryVerify(() => TestSipCore.audioCodecEnabled(codec.mimeType, codec.clockRate) === !start, 5000)
		clickSwitch(row)
		saveFrom(layout)
		tryVerify(() => TestSipCore.audioCodecEnabled(codec.mimeType, codec.clockRate) === start, 5000)
	}

	// Without a digest to check its archive against (the shipped setting) the downloadable codec is
	// listed all the same; switched on and confirmed, its download fails at once and says so, and
	// the switch goes back off.
	function test_downloadableCodecWithoutDigest() {
		const layout = open("AdvancedSettingsLayout")
		const list = part(layout, "payloadList")
		tryCompare(list, "count", 1, 5000)
		tryVerify(() => list.itemAtIndex(0) !== null)
		const row = list.itemAtIndex(0)
		compare(row.titleText, "H264")
		compare(row.subTitleText, "Provided by CISCO SYSTEM,INC")
		verify(!row.checked)
		clickSwitch(row)
		verify(row.checked)
		compare(mainWindow.confirmations.length, 1)
		compare(mainWindow.confirmations[0].text, "Codec installation")
		ignoreWarning(/Codec `H264`: no valid SHA-256 digest is configured for .*, download refused\./)
		mainWindow.confirmations[0].callback(1)
		compare(mainWindow.loading, 0)
		compare(mainWindow.popups.length, 1)
		compare(mainWindow.popups[0].description, "The codec could not be downloaded.")
		verify(!mainWindow.popups[0].success)
		verify(!row.checked)
		compare(list.count, 1)
	}

	function test_provisioning_data() {
		return [
			{ tag: "empty", text: "" },
			{ tag: "broken host", text: "http://[::1/config.xml" }
		]
	}
	// A text that is no address sends nothing and says so.
	function test_provisioning(data) {
		const layout = open("AdvancedSettingsLayout")
		if (data.text.length > 0)
			typeInto(part(layout, "configUri"), data.text)
		mouseClick(part(layout, "provisioningButton"))
		tryVerify(() => mainWindow.popups.length === 1)
		compare(mainWindow.popups[0].description, "Invalid url format")
		verify(!mainWindow.popups[0].success)
	}

	// Saved, the log switch turns the library's log files on or off.
	function test_logsSaved() {
		const layout = open("DebugSettingsLayout")
		const start = SettingsCpp.logsEnabled
		compare(TestSipCore.logCollectionEnabled(), start)
		clickSwitch(part(layout, "logsSwitch"))
		verify(!SettingsCpp.isSaved)
		compare(TestSipCore.logCollectionEnabled(), start)
		saveFrom(layout)
		tryVerify(() => TestSipCore.logCollectionEnabled() === !start, 5000)
		SettingsCpp.logsEnabled = start
		layout.save()
		tryVerify(() => TestSipCore.logCollectionEnabled() === start, 5000)
	}

	function test_logLinesWritten_data() {
		return [
			{ tag: "no traces", logs: false, full: false, written: [] },
			{ tag: "traces", logs: true, full: false, written: ["message"] },
			{ tag: "full traces", logs: true, full: true, written: ["debug", "message"] }
		]
	}
	// The two switches, switched in the page and saved, decide which lines reach the log file.
	function test_logLinesWritten(data) {
		const start = { logs: SettingsCpp.logsEnabled, full: SettingsCpp.fullLogsEnabled }
		const layout = open("DebugSettingsLayout")
		const logsSwitch = part(layout, "logsSwitch")
		const fullSwitch = part(layout, "fullLogsSwitch")
		if (logsSwitch.checked !== data.logs)
			clickSwitch(logsSwitch)
		if (fullSwitch.checked !== data.full)
			clickSwitch(fullSwitch)
		if (!SettingsCpp.isSaved)
			saveFrom(layout)
		tryVerify(() => TestSipCore.logCollectionEnabled() === data.logs, 5000)
		const tag = "row " + data.tag + " " + Date.now()
		const lines = TestSipCore.logLinesWith(tag)
		compare(["debug", "message"].filter(kind => lines.some(line => line.includes(tag + " " + kind))), data.written)
		SettingsCpp.logsEnabled = start.logs
		SettingsCpp.fullLogsEnabled = start.full
		layout.save()
		tryVerify(() => TestSipCore.logCollectionEnabled() === start.logs, 5000)
	}

	// The support page opens in the desktop's browser; the version row takes no click.
	function test_contactSupport() {
		UrlCatcher.clear()
		const layout = open("DebugSettingsLayout")
		clickShown(part(layout, "contactButton"))
		tryCompare(UrlCatcher, "urls", [ConstantsCpp.ContactUrl])
		const version = part(layout, "versionRow")
		verify(!version.enabled)
		compare(version.subTitle, AppCpp.shortApplicationVersion)
	}

	// The logs folder opens in the desktop's file manager, through its handler.
	function test_openLogsFolder() {
		UrlCatcher.catchFiles()
		UrlCatcher.clear()
		const layout = open("DebugSettingsLayout")
		clickShown(part(layout, "openLogsFolderButton"))
		const folder = SettingsCpp.logsFolder.replace(/\/$/, "")
		verify(folder.length > 1)
		tryCompare(UrlCatcher, "urls", ["file://" + folder])
	}

	// Deleting the logs asks first; a confirmation removes them at once, saved or not.
	function test_deleteLogs() {
		const layout = open("DebugSettingsLayout")
		verify(TestSipCore.makeLogFile())
		const dialog = findChild(layout, "deleteLogsDialog")
		clickShown(part(layout, "deleteLogsButton"))
		tryCompare(dialog, "opened", true)
		keyClick(Qt.Key_Escape)
		tryCompare(dialog, "visible", false)
		verify(TestSipCore.logFileExists())
		clickSwitch(part(layout, "fullLogsSwitch"))
		verify(!SettingsCpp.isSaved)
		clickShown(part(layout, "deleteLogsButton"))
		tryCompare(dialog, "opened", true)
		mouseClick(dialog.firstButton)
		tryVerify(() => !TestSipCore.logFileExists(), 5000)
		tryCompare(dialog, "visible", false)
	}

	function test_logButtons_data() {
		return [
			{ tag: "539", width: 539, columns: 1 },
			{ tag: "540", width: 540, columns: 3 }
		]
	}
	// Three buttons in a row from 540 pixels on, stacked below.
	function test_logButtons(data) {
		const layout = open("DebugSettingsLayout")
		verify(!part(layout, "versionRow").enabled)
		const grid = part(layout, "logButtons")
		// The page's layouts size the grid: the page is widened by what the grid lacks.
		const stack = layout.container
		waitForItemPolished(grid)
		stack.width += data.width - grid.width
		tryCompare(grid, "width", data.width)
		compare(grid.columns, data.columns)
		const first = part(layout, "openLogsFolderButton")
		const last = part(layout, "deleteLogsButton")
		tryVerify(() => data.columns === 3 ? last.y === first.y : last.y > first.y)
	}

	// The name goes to the account as the field is left, every time, but never empty.
	function test_accountDisplayName() {
		const account = TestAccounts.create("sip:general@127.0.0.1")
		const layout = open("AccountSettingsGeneralLayout", account)
		verify(!part(layout, "saveButton").visible)
		compare(part(layout, "identityAddress").text, account.core.identityAddress)
		verify(part(layout, "addPictureButton").visible)
		verify(!part(layout, "editPictureButton").visible)
		const field = part(layout, "displayNameField")
		const nameSpy = createTemporaryObject(spyComponent, testCase, { target: account.core, signalName: "displayNameChanged" })
		mouseClick(field)
		field.selectAll()
		keyClick(Qt.Key_Delete)
		keyClick(Qt.Key_Return)
		for (const c of "Gene Ral")
			keyClick(c)
		keyClick(Qt.Key_Return)
		tryCompare(account.core, "displayName", "Gene Ral", 5000)
		compare(nameSpy.count, 1)
		verify(account.core.isSaved)
	}

	// The international code chosen in the page is the account's at once, in the library too; the
	// first, empty entry clears it.
	function test_accountDialPlan() {
		const account = TestAccounts.create("sip:plan@127.0.0.1")
		const layout = open("AccountSettingsGeneralLayout", account)
		const combo = part(layout, "dialPlanCombo")
		tryVerify(() => combo.count > 1)
		const index = account.core.dialPlans.findIndex(plan => plan.text.endsWith("| +33"))
		verify(index > 0)
		combo.currentIndex = index
		tryCompare(account.core, "dialPlan", account.core.dialPlans[index], 5000)
		tryVerify(() => TestAccounts.libraryParams(account).internationalPrefix === "33", 5000)
		verify(account.core.isSaved)
		combo.currentIndex = 0
		tryVerify(() => TestAccounts.libraryParams(account).internationalPrefix === "", 5000)
	}

	// A chosen image becomes the picture at once; a file that is no image changes nothing.
	function test_accountPicture() {
		const account = TestAccounts.create("sip:picture@127.0.0.1")
		const layout = open("AccountSettingsGeneralLayout", account)
		const dialog = part(layout, "pictureDialog")
		// The device fetch of the opening reports first.
		tryCompare(part(layout, "devices"), "loading", false, 5000)
		const popups = mainWindow.popups.length
		ignoreWarning(new RegExp("Avatar extension not supported"))
		dialog.selectedFile = Qt.resolvedUrl("fixtures/ringtone.wav")
		dialog.accepted()
		compare(account.core.pictureUri, "")
		compare(mainWindow.popups.length, popups)
		dialog.selectedFile = Qt.resolvedUrl("../../fuzz/seeds/exif/photo.jpg")
		dialog.accepted()
		tryVerify(() => account.core.pictureUri.length > 0, 5000)
		tryVerify(() => part(layout, "editPictureButton").visible)
		verify(!part(layout, "addPictureButton").visible)
		clickShown(part(layout, "removePictureButton"))
		tryCompare(account.core, "pictureUri", "", 5000)
		tryVerify(() => part(layout, "addPictureButton").visible)
	}

	// Removal asks first; only a confirmation removes the account.
	function test_accountRemoval() {
		TestAccounts.removeAll()
		const accounts = createTemporaryObject(accountsComponent, testCase)
		TestAccounts.add("sip:removed@127.0.0.1")
		tryVerify(() => accounts.firstAccount() !== null, 5000)
		const account = accounts.firstAccount()
		const layout = open("AccountSettingsGeneralLayout", account)
		const removedSpy = createTemporaryObject(spyComponent, testCase, { target: account.core, signalName: "removed" })
		clickShown(part(layout, "removeAccountButton"))
		compare(mainWindow.confirmations.length, 1)
		const asked = mainWindow.confirmations[0]
		compare(asked.title, "")
		compare(asked.text, "Log out of the account?")
		asked.callback(false)
		clickShown(part(layout, "removeAccountButton"))
		mainWindow.confirmations[1].callback(true)
		tryCompare(removedSpy, "count", 1, 5000)
		tryVerify(() => accounts.firstAccount() === null, 5000)
	}

	// A failed fetch of the devices ends the loading and says why, even with the section hidden.
	function test_accountDevicesFailed() {
		const layout = open("AccountSettingsGeneralLayout", TestAccounts.create("sip:devices@127.0.0.1"))
		const devices = part(layout, "devices")
		tryCompare(devices, "loading", false, 5000)
		verify(!part(layout, "devicesBusy").visible)
		compare(devices.count, 0)
		compare(part(layout, "noDeviceText").text, "No device fetched")
		tryVerify(() => mainWindow.popups.length === 1)
		verify(!mainWindow.popups[0].success)
		compare(mainWindow.popups[0].title, "Error")
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	Component {
		id: accountsComponent
		AccountProxy {}
	}
}
