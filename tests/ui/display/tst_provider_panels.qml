import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import ConstantsCpp
import OrviaTest

// The provider's connection chip and about panel, on the real application
// object; the panel's addresses reach a stand-in for the desktop's handlers.
TestCase {
	id: testCase
	name: "ProviderPanels"
	when: windowShown
	visible: true
	width: 800
	height: 900

	property bool reachable
	function init() { reachable = AppCpp.networkReachable }
	function cleanup() { AppCpp.networkReachable = reachable }

	Component { id: chipComponent; OrviaConnectionChip {} }

	// The truth table: [registered, reachable] -> label and colour.
	function test_chip_data() {
		return [
			{ tag: "offline, unreachable", registered: false, reachable: false, online: false },
			{ tag: "offline, reachable", registered: false, reachable: true, online: false },
			{ tag: "registered, unreachable", registered: true, reachable: false, online: false },
			{ tag: "registered, reachable", registered: true, reachable: true, online: true }
		]
	}
	function test_chip(data) {
		AppCpp.networkReachable = data.reachable
		const chip = createTemporaryObject(chipComponent, testCase, { registered: data.registered })
		compare(chip.connected, data.online)
		const label = findChild(chip, "chipLabel")
		const background = findChild(chip, "chipBackground")
		compare(label.text, data.online ? "Online" : "Offline")
		verify(Qt.colorEqual(background.color, data.online ? "#15803D" : "#B91C1C"))
		compare(chip.height, 34)
		compare(chip.width, label.width + 8 + 10 + 24)
	}

	// The chip follows the network flag at once, both ways.
	function test_chipFollowsNetwork() {
		AppCpp.networkReachable = false
		const chip = createTemporaryObject(chipComponent, testCase, { registered: true })
		compare(findChild(chip, "chipLabel").text, "Offline")
		AppCpp.networkReachable = true
		compare(findChild(chip, "chipLabel").text, "Online")
		AppCpp.networkReachable = false
		verify(Qt.colorEqual(findChild(chip, "chipBackground").color, "#B91C1C"))
	}

	Component { id: aboutComponent; OrviaAboutContent {} }

	function makeAbout(width) {
		const about = createTemporaryObject(aboutComponent, testCase, { width: width })
		verify(about)
		waitForRendering(about)
		return about
	}

	function test_columns_data() {
		return [ { tag: "539", width: 539, columns: 1 }, { tag: "540", width: 540, columns: 2 } ]
	}
	function test_columns(data) {
		const about = makeAbout(data.width)
		compare(findChild(about, "orviaLinkGrid").columns, data.columns)
		compare(findChild(about, "orviaContactGrid").columns, data.columns)
		const website = findChild(about, "orviaWebsiteButton")
		const contact = findChild(about, "orviaContactButton")
		if (data.columns === 2)
			compare(contact.y, website.y)
		else
			verify(contact.y > website.y)
		about.width = data.columns === 2 ? 539 : 540
		compare(findChild(about, "orviaLinkGrid").columns, 3 - data.columns)
	}

	function test_contents() {
		const about = makeAbout(600)
		compare(findChild(about, "orviaVersion").text, "Version " + AppCpp.shortApplicationVersion)
		verify(/^\d+\.\d+\.\d+$/.test(AppCpp.shortApplicationVersion))
		const website = findChild(about, "orviaWebsiteButton")
		const licences = findChild(about, "orviaSoftwareLicensesButton")
		verify(website.height >= 44)
		verify(licences.height >= 44)
		compare(website.width + 12 + findChild(about, "orviaContactButton").width, findChild(about, "orviaLinkGrid").width)
		fuzzyCompare(licences.width, licences.implicitWidth, 1)
		compare(website.text, "Visit " + new URL(ConstantsCpp.ProviderWebsiteUrl).hostname)
		verify(about.children[0].children[0].Accessible.ignored)
	}

	// Each action asks the desktop to open its address, and nothing else.
	function test_actions_data() {
		return [
			{ tag: "web site", name: "orviaWebsiteButton", url: ConstantsCpp.ProviderWebsiteUrl },
			{ tag: "contact page", name: "orviaContactButton", url: ConstantsCpp.ContactUrl },
			{ tag: "phone", name: "orviaPhoneTile", url: "tel:" + ConstantsCpp.ProviderPhoneNumber },
			{ tag: "e-mail", name: "orviaEmailTile", url: "mailto:" + ConstantsCpp.ProviderEmail }
		]
	}
	function test_actions(data) {
		const about = makeAbout(600)
		UrlCatcher.clear()
		mouseClick(findChild(about, data.name))
		compare(UrlCatcher.urls, [data.url])
		verify(/^(https:|tel:\+\d+$|mailto:[^@]+@[^@]+$)/.test(data.url), data.url)
	}

	// The tiles answer the keyboard too.
	function test_tileKeys_data() {
		return [ { tag: "Space", key: Qt.Key_Space }, { tag: "Enter", key: Qt.Key_Enter }, { tag: "Return", key: Qt.Key_Return } ]
	}
	function test_tileKeys(data) {
		const about = makeAbout(600)
		UrlCatcher.clear()
		const tile = findChild(about, "orviaPhoneTile")
		tile.forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key)
		compare(UrlCatcher.urls, ["tel:" + ConstantsCpp.ProviderPhoneNumber])
	}

	// The licences shown are the ones shipped: every file the index names, with its text.
	function test_licences() {
		const about = makeAbout(600)
		let dialog = null
		for (let i = 0; i < about.data.length; ++i)
			if (about.data[i].objectName === "orviaSoftwareLicensesDialog")
				dialog = about.data[i]
		verify(!dialog.visible)
		mouseClick(findChild(about, "orviaSoftwareLicensesButton"))
		tryVerify(() => dialog.opened)
		const text = findChild(dialog.contentItem, "licensesText").text
		for (const name of ["OFL-1.1.txt", "MIT-Phosphor.txt", "CC-BY-4.0-Twemoji.txt", "MIT-Twemoji-SVG.txt",
		                    "MIT-Emojibase.txt", "Unicode-DFS-2016.txt"])
			verify(text.indexOf(name) >= 0, name)
		verify(text.indexOf("SIL OPEN FONT LICENSE") >= 0)
		verify(text.indexOf("Permission is hereby granted") >= 0)
		verify(findChild(dialog.contentItem, "licensesText").readOnly)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !dialog.visible)
		verify(findChild(about, "orviaSoftwareLicensesButton").visible)
	}

	// Plain English whatever the interface language: nothing of the panel has a catalogue entry.
	function test_textsStayEnglish() {
		const about = makeAbout(600)
		compare(findChild(about, "orviaContactButton").text, "Contact Orvia")
		compare(findChild(about, "orviaPhoneTile").title, "Call Orvia")
		compare(findChild(about, "orviaEmailTile").title, "Email Orvia")
	}
}
