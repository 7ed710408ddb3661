import QtQuick
import QtTest
import Vantrope
import OrviaTest

// What a screen reader can read of the views: their titles and explanations as labels, and
// nowhere a message id instead of its text. The texts are looked up as each view looks them up,
// in the language the test runs in.
TestCase {
	id: testCase
	name: "Labels"
	when: windowShown
	visible: true
	width: 1280
	height: 900

	Component {
		id: sipLoginPage
		SIPLoginPage { anchors.fill: parent }
	}
	Component {
		id: ssoWaitingPage
		SsoWaitingPage { anchors.fill: parent }
	}
	Component {
		id: welcomePage
		WelcomePage { anchors.fill: parent }
	}
	Component {
		id: mainWindow
		MainWindow {
			visible: true
			geometryKey: ""
		}
	}
	Component {
		id: accountProxy
		AccountProxy {}
	}

	function describe(nodes) {
		return JSON.stringify(nodes.map(n => n.role + ": " + n.name))
	}

	function test_labels_data() {
		return [
			{ tag: "SIP sign-in", component: sipLoginPage,
			  labels: [qsTranslate("SIPLoginPage", "Connect your work phone"),
			           qsTranslate("SIPLoginPage", "Enter the account details from your phone system administrator."),
			           qsTranslate("SIPLoginPage", "Extension or SIP username"),
			           qsTranslate("SIPLoginPage", "Use a hostname or IP address, with a port if provided.")] },
			{ tag: "single sign-on", component: ssoWaitingPage,
			  labels: [qsTranslate("SsoWaitingPage", "oidc_connection_waiting_message")],
			  buttons: [qsTranslate("SsoWaitingPage", "cancel")] },
			{ tag: "welcome", component: welcomePage,
			  labels: [qsTranslate("WelcomePage", "welcome_page_title")] },
			{ tag: "main window", component: mainWindow, account: "sip:reader@127.0.0.1",
			  ready: view => view.stackView && view.stackView.currentItem
			                 && view.stackView.currentItem.objectName === "mainPage",
			  labels: [qsTranslate("OrviaConnectionChip", "Offline")], buttons: [qsTranslate("MainPage", "Dark theme")] }
		]
	}
	function initTestCase() {
		AppCpp.coreStarted = true
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}
	function cleanup() {
		const proxy = createTemporaryObject(accountProxy, testCase)
		TestAccounts.removeAll()
		tryCompare(proxy, "count", 0)
	}

	function test_labels(data) {
		if (data.account) {
			const proxy = createTemporaryObject(accountProxy, testCase)
			TestAccounts.add(data.account)
			tryCompare(proxy, "count", 1)
		}
		const view = createTemporaryObject(data.component, testCase)
		verify(view)
		if (data.ready)
			tryVerify(() => data.ready(view), 10000)
		waitForRendering(view.contentItem || view)
		const tree = ScreenReader.walk()
		verify(tree.length > 0, "the screen reader's walk")
		const shown = tree.filter(node => node.showing)
		for (const label of data.labels)
			verify(shown.some(node => node.role === "label" && node.name === label), label + " in " + describe(shown))
		for (const button of data.buttons || [])
			verify(shown.some(node => node.role === "push button" && node.name === button), button + " in " + describe(shown))
		for (const node of tree) {
			// What a catalogue lacks shows as its id: lower case, words joined by "_".
			verify(node.role === "frame" || !/^[a-z]+(_[a-z0-9]+)*$/.test(node.name), node.role + ": " + node.name)
			// A text drawn from markup is read as its words.
			verify(!/<\/?[a-z]+>|&[a-z]+;/.test(node.name), node.role + ": " + node.name)
		}
	}
}
