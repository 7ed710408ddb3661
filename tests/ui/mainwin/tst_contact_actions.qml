import QtQuick
import QtTest
import Vantrope
import SettingsCpp

// The window's contact actions: which address a contact is called on, the
// chooser for several, the number shown and edited before dialling, and
// transfers and conversations that never go through the editor.
TestCase {
	id: testCase
	name: "ContactActions"
	when: windowShown

	Component {
		id: windowComponent
		AbstractWindow {
			visible: true
			width: 800
			height: 600
			property var placed: []
			property var chats: []
			function placeCall(address, videoEnabled) { placed.push([address, videoEnabled]) }
			function displayChatPage(address) { chats.push(address) }
		}
	}
	// The contact as the actions read it.
	function contact(addresses, defaultAddress, phoneNumbers) {
		return { "core": { "fullName": "Anna Berg", "allAddresses": addresses, "defaultAddress": defaultAddress || "",
		                   "phoneNumbers": phoneNumbers || [] } }
	}
	function make() {
		const window = createTemporaryObject(windowComponent, testCase)
		verify(window)
		window.requestActivate()
		tryVerify(() => window.active)
		return window
	}
	function field(window) {
		return findChild(window.contentItem, "preDialNumberField")
	}

	function test_editor_data() {
		return [
			{ tag: "sip address: its user part, then that domain",
			  contact: contact([{ "address": "sip:0612345678@pbx.example.org", "label": "SIP" }], "sip:0612345678@pbx.example.org"),
			  shown: "0612345678", typed: "", called: "0612345678@pbx.example.org" },
			{ tag: "edited to an address: called as typed",
			  contact: contact([{ "address": "sip:0612@pbx.example.org", "label": "SIP" }], "sip:0612@pbx.example.org"),
			  shown: "0612", typed: "sip:bob@other.example.org", called: "sip:bob@other.example.org" },
			{ tag: "phone number only: no domain",
			  contact: contact([{ "address": "+33 6 12 34", "label": "Mobile" }], "", [{ "address": "+33 6 12 34", "label": "Mobile" }]),
			  shown: "+336 1234", typed: "", called: null },
			{ tag: "named SIP user: the whole address",
			  contact: contact([{ "address": "sip:alice@example.org", "label": "SIP" }], "sip:alice@example.org"),
			  shown: "sip:alice@example.org", typed: "", called: "sip:alice@example.org" }
		]
	}
	function test_editor(data) {
		const window = make()
		window.startCallWithContact(data.contact, true)
		const input = field(window)
		verify(input)
		tryVerify(() => input.activeFocus)
		compare(input.font.pixelSize, Typography.b1.pixelSize)
		const shown = input.text
		if (data.tag.startsWith("phone"))
			compare(shown, window.orviaNormalizeNumber("+33 6 12 34"))
		else
			compare(shown, data.shown)
		if (data.typed.length > 0)
			input.text = data.typed
		keyClick(Qt.Key_Return)
		compare(window.placed.length, 1)
		compare(window.placed[0][0], data.called === null ? shown : data.called)
		compare(window.placed[0][1], true)
		tryVerify(() => !field(window))
	}

	// Cancel, Escape and an empty field place nothing.
	function test_noCall_data() {
		return [{ tag: "cancel" }, { tag: "escape" }, { tag: "empty field" }]
	}
	function test_noCall(data) {
		const window = make()
		window.startCallWithContact(contact([{ "address": "sip:0612@pbx.example.org", "label": "SIP" }],
		                                    "sip:0612@pbx.example.org"), false)
		const input = field(window)
		tryVerify(() => input.activeFocus)
		if (data.tag === "cancel") {
			const cancel = findChild(window.contentItem, "preDialCancelButton")
			const call = findChild(window.contentItem, "preDialCallButton")
			tryVerify(() => cancel.mapToItem(null, cancel.width, 0).x < call.mapToItem(null, 0, 0).x)
			mouseClick(cancel)
		} else if (data.tag === "escape") {
			keyClick(Qt.Key_Escape)
		} else {
			input.text = ""
			verify(!findChild(window.contentItem, "preDialCallButton").enabled)
			keyClick(Qt.Key_Return)
			verify(field(window))
			keyClick(Qt.Key_Escape)
		}
		tryVerify(() => !field(window))
		compare(window.placed.length, 0)
	}

	// Several addresses: the chooser; its choice is called as it stands, without the editor.
	function test_chooser() {
		const window = make()
		const anna = contact([{ "address": "sip:anna@a.example.org", "label": "Work" },
		                      { "address": "sip:anna@b.example.org", "label": "Home" }], "sip:anna@a.example.org")
		window.startCallWithContact(anna, false)
		const list = findChild(window.contentItem, "addressList")
		tryVerify(() => list && list.activeFocus)
		compare(list.currentIndex, 0)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Return)
		compare(window.placed, [["sip:anna@b.example.org", false]])
		verify(!field(window))
		// The same chooser opens the conversation.
		window.sendMessageToContact(anna)
		const second = findChild(window.contentItem, "addressList")
		tryVerify(() => second && second.activeFocus)
		keyClick(Qt.Key_Space)
		compare(window.chats, ["sip:anna@a.example.org"])
		compare(window.placed.length, 1)
	}

	function test_transferAndMessage() {
		const window = make()
		let transferred = []
		const call = { "core": { "lTransferCall": address => transferred.push(address) } }
		const one = contact([{ "address": "sip:0612@pbx.example.org", "label": "SIP" }], "sip:0612@pbx.example.org")
		window.transferCallToContact(call, one)
		compare(transferred, ["sip:0612@pbx.example.org"])
		verify(!field(window))
		window.transferCallToContact(null, one)
		window.sendMessageToContact(one)
		compare(window.chats, ["sip:0612@pbx.example.org"])
		compare(window.placed.length, 0)
		// A contact without any address: nothing happens.
		window.startCallWithContact(contact([], ""), false)
		verify(!field(window))
	}
}
