import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The encryption panel reads the real algorithms of unencrypted, SRTP (SDES)
// and ZRTP calls.
TestCase {
	id: testCase
	name: "EncryptionSettings"
	when: windowShown
	visible: true
	width: 420
	height: 600

	Component {
		id: panelComponent
		Rectangle {
			property alias panel: encryption
			width: 393
			height: 560
			color: DefaultStyle.grey_100
			EncryptionSettings {
				id: encryption
				anchors.fill: parent
			}
		}
	}
	SignalSpy {
		id: validationSpy
		signalName: "encryptionValidationRequested"
	}

	function cleanup() {
		PanelCalls.hangUp()
		validationSpy.clear()
		DefaultStyle.themeMode = "light"
	}
	function part(panel, name) {
		const found = findChild(panel, name)
		verify(found, name)
		return found
	}

	function test_withoutACall() {
		const panel = createTemporaryObject(panelComponent, testCase).panel
		compare(part(panel, "zrtpBlock").visible, false)
		compare(part(panel, "validationButton").visible, false)
		compare(part(panel, "encryptionLine").text, "Media encryption : ")
	}

	function test_realCalls_data() {
		return [
			{ tag: "none", encryption: "none", name: "None", zrtp: false },
			{ tag: "srtp", encryption: "srtp", name: "SRTP", zrtp: false },
			{ tag: "zrtp", encryption: "zrtp", name: "ZRTP", zrtp: true }
		]
	}
	function test_realCalls(data) {
		const host = createTemporaryObject(panelComponent, testCase)
		const panel = host.panel
		validationSpy.target = panel
		const call = PanelCalls.answeredCall("ann", false, data.encryption)
		verify(call, "a call from ann")
		panel.call = call
		// A ZRTP call reads "Post quantum ZRTP" once its key exchange says so.
		tryVerify(() => call.core.encryptionString.endsWith(data.name), 10000, call.core.encryptionString)
		compare(part(panel, "encryptionLine").text, "Media encryption : " + call.core.encryptionString)
		compare(part(panel, "zrtpBlock").visible, data.zrtp)
		compare(part(panel, "validationButton").visible, data.zrtp)
		if (data.zrtp) {
			const stats = () => call.core.zrtpStats
			tryVerify(() => stats().cipherAlgo.length > 0 && stats().sasAlgo.length > 0, 10000, "the ZRTP figures")
			compare(part(panel, "zrtpCipher").text, "Encryption algorithm : " + stats().cipherAlgo)
			compare(part(panel, "zrtpKeyAgreement").text, "Key agreement algorithm: " + stats().keyAgreementAlgo)
			compare(part(panel, "zrtpHash").text, "Hash algorithm : " + stats().hashAlgo)
			compare(part(panel, "zrtpAuthentication").text, "Authentication algorithm : " + stats().authenticationAlgo)
			compare(part(panel, "zrtpSas").text, "SAS algorithm : " + stats().sasAlgo)
			for (const field of ["cipherAlgo", "keyAgreementAlgo", "hashAlgo", "authenticationAlgo", "sasAlgo"])
				verify(stats()[field].length > 0, field)
			const button = part(panel, "validationButton")
			waitForRendering(panel)
			mouseClick(button)
			compare(validationSpy.count, 1)
			button.forceActiveFocus(Qt.TabFocusReason)
			keyClick(Qt.Key_Space)
			compare(validationSpy.count, 2)
		}
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			host.Window.window.update()
			verify(waitForRendering(host))
			const path = PanelCalls.shotPath("EncryptionSettings-" + data.tag + "-" + theme)
			if (path.length > 0)
				grabImage(host).save(path)
		}
	}
}
