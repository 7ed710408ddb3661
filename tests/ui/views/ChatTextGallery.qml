import QtQuick
import Vantrope
import OrviaTest

// Message texts as a bubble shows them: markup and scripts as written, links made from the
// plain text, right-to-left and combining marks, a search in bold, emoji-only text large.
Rectangle {
	id: gallery
	implicitWidth: 560
	implicitHeight: 640
	color: DefaultStyle.grey_100

	component Sample: ChatTextContent {
		property string message
		// The unwrapped width: the wrapped one follows the width set here.
		width: Math.min(500, implicitWidth)
		contentGui: TestChats.textContent(message)
	}

	Column {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 14

		Sample { message: "<b>Not bold</b> <img src='http://127.0.0.1:9/x.png'> <script>alert(1)</script> &amp;" }
		Sample { message: "Our notes are on https://www.orviadesk.org/notes and sip:bob@127.0.0.1 takes calls" }
		Sample { message: "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u2014 \u05e9\u05dc\u05d5\u05dd" }
		Sample { message: "Zalgo: Z\u0351\u036b\u0343a\u0308\u0332l\u0301\u0301g\u0300o\u0302\u0303 e\u0301\u0301\u0301" }
		Sample {
			message: "A search for cat shows Cat, cat and CAT in bold."
			searchedTextPart: "cat"
		}
		Sample { message: "Line one\nLine two, with   three spaces kept" }
		Sample { message: "\u{1F600}\u{1F44D}\u{1F389}" }
		Sample { message: "A long word: " + "abcdefghij".repeat(12) }
	}
}
