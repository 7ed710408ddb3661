import QtQuick
import QtTest
import Vantrope
import OrviaTest

// A message's text on real contents of the running core: outside text shown as written, never
// as markup; links made from the plain text open through the desktop; emoji-only text large.
TestCase {
	id: testCase
	name: "ChatTextContent"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: textComponent
		ChatTextContent { width: 380 }
	}

	function shown(text) {
		return createTemporaryObject(textComponent, testCase, { contentGui: TestChats.textContent(text) })
	}

	// What the item holds as its document's plain text is what was received, but for the
	// invisible separator the escaping puts before each angle bracket. (Addresses stay out of
	// these rows: the links made of them are spaced from the text.)
	function test_outsideTextShownAsWritten_data() {
		return [
			{ tag: "markup", text: "<b>bold</b> <i>and</i> <a name='x' href='#top'>link</a>" },
			{ tag: "image", text: "<img src='logo.png' width=900 height=900> seen" },
			{ tag: "script", text: "<script>alert(1)</script><style>* { color: red }</style>" },
			{ tag: "entities", text: "&amp; &lt;b&gt; &#x41; &nbsp;" },
			{ tag: "right to left", text: "\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd \u202eabc" },
			{ tag: "combining marks", text: "e\u0301\u0301\u0301 a\u0308\u0332 Z\u0351\u036b\u0343" },
			{ tag: "long", text: "word ".repeat(20000).trim() }
		]
	}
	function test_outsideTextShownAsWritten(data) {
		const item = shown(data.text)
		verify(item.visible)
		compare(item.textFormat, Text.RichText)
		compare(item.getText(0, item.length).replace(/\u2063/g, ""), data.text)
		verify(item.height > 0)
		compare(item.font.pixelSize, Typography.p1.pixelSize)
		// A screen reader reads it as written too, as a text.
		compare(AccessibleActions.role(item), "StaticText")
		compare(AccessibleActions.name(item), data.text)
	}
	function test_linesReadAsLines() {
		compare(AccessibleActions.name(shown("first\nsecond")), "first\nsecond")
	}

	function test_emojiOnlyTextIsLarge_data() {
		return [
			{ tag: "three emoji", text: "\u{1F600}\u{1F44D}\u{1F389}", large: true },
			{ tag: "with a letter", text: "\u{1F600}\u{1F44D}\u{1F389}a", large: false },
			{ tag: "blanks only", text: "   ", large: true },
			{ tag: "words", text: "hello", large: false }
		]
	}
	function test_emojiOnlyTextIsLarge(data) {
		const item = shown(data.text)
		compare(item.isOnlyEmojis, data.large)
		compare(item.font.pixelSize, data.large ? Typography.emoji.pixelSize : Typography.p1.pixelSize)
	}

	function test_webLinkOpensThroughTheDesktop() {
		UrlCatcher.clear()
		const item = shown("see https://example.org/page now")
		let point = null
		for (let x = 0; x < item.contentWidth && !point; x += 2)
			if (item.linkAt(x, item.contentHeight / 2).length > 0)
				point = Qt.point(x + 1, item.contentHeight / 2)
		verify(point !== null, "no link drawn")
		compare(item.linkAt(point.x, point.y), "https://example.org/page")
		mouseClick(item, point.x, point.y)
		tryCompare(UrlCatcher, "urls", ["https://example.org/page"])
	}

	function test_searchedTextInBold() {
		const item = shown("Find the Cat, the cat and the CAT")
		item.searchedTextPart = "cat"
		tryVerify(() => (item.contentGui.core.richFormatText.match(/<b>/g) || []).length === 3)
		compare(item.getText(0, item.length).toLowerCase(), "find the cat, the cat and the cat")
		item.searchedTextPart = ""
		tryVerify(() => item.contentGui.core.richFormatText.indexOf("<b>") < 0)
	}

	function test_searchGivenAtCreationIsShown() {
		const item = createTemporaryObject(textComponent, testCase,
		                                   { contentGui: TestChats.textContent("one cat"), searchedTextPart: "cat" })
		tryVerify(() => item.contentGui.core.richFormatText.indexOf("<b>cat</b>") >= 0)
	}

	function test_typingChangesNothing() {
		const item = shown("fixed")
		item.forceActiveFocus()
		keyClick(Qt.Key_A)
		keyClick(Qt.Key_Backspace)
		compare(item.getText(0, item.length), "fixed")
	}

	function test_withoutContentNothingShows() {
		const item = createTemporaryObject(textComponent, testCase)
		verify(!item.visible)
		compare(item.height, 0)
		item.searchedTextPart = "x"
		compare(item.length, 0)
	}
}
