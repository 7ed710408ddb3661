import QtQuick
import QtTest
import Vantrope
import UtilsCpp

// The singleton as the views reach it: argument types from QML, default arguments, and look-ups
// whose value arrives from the SIP thread.
TestCase {
	name: "UtilsCpp"
	when: windowShown

	// The harness starts the core without the application's relay of its state.
	function initTestCase() {
		AppCpp.coreStarted = true
	}

	function test_formattingFromQml() {
		compare(UtilsCpp.formatElapsedTime(3725), "01:02:05")
		compare(UtilsCpp.formatElapsedTime(3600, false), "1h 0s")
		compare(UtilsCpp.getInitials("jean.dupont"), "JD")
		compare(UtilsCpp.getInitials("jean.dupont", 1), "J")
		compare(UtilsCpp.boldTextPart("Alice <b>", "ali"), "<b>ali</b>ce \u2063&lt;b\u2063&gt;")
		compare(UtilsCpp.formatDate(new Date(2020, 2, 5, 9, 41), false), "05 March 2020")
		compare(UtilsCpp.toDateTimeString(new Date(2020, 0, 2, 3, 4, 5)), "2020/01/02 03:04:05")
		compare(UtilsCpp.secsTo("09:00", "10:30"), 5400)
		verify(UtilsCpp.dateIsInMonth(new Date(2024, 0, 31), 1, 2024))
		compare(UtilsCpp.append([1], ["a"]), [1, "a"])
		verify(UtilsCpp.isUsername("<sip:alice>"))
		verify(UtilsCpp.isOnlyEmojis("\ud83d\ude00"))
		compare(UtilsCpp.getPresenceStatus(1), "Available")
	}

	function test_clipboard() {
		verify(UtilsCpp.copyToClipboard("sip:alice@example.org"))
		compare(UtilsCpp.getClipboardText(), "sip:alice@example.org")
		verify(!UtilsCpp.copyToClipboard(""))
	}

	function test_lookUps() {
		const name = UtilsCpp.getDisplayName("sip:zoe@example.org")
		verify(name)
		compare(name.value, "zoe")
		const uri = UtilsCpp.interpretUrl("zoe@example.org")
		compare(uri.value, "sip:zoe@example.org")
		const rich = UtilsCpp.encodeTextToQmlRichFormat("see www.example.org")
		tryVerify(() => rich.value !== undefined, 5000)
		compare(rich.value, "<p style='white-space: pre-wrap;'>see <a style=\"color:#4aa8ff;\" "
		                    + "href=\"http://www.example.org\">www.example.org</a> </p>")
		const any = UtilsCpp.haveAccount()
		tryVerify(() => any.value !== undefined, 5000)
		compare(typeof any.value, "boolean")
	}

	Component {
		id: boundInput
		TextInput {
			property real wanted: 80
			width: wanted
			text: "sip:alice@example.org"
		}
	}

	// Left to right forced on an address field keeps the field's width binding.
	function test_forceInputLeftToRight() {
		const input = createTemporaryObject(boundInput, this)
		UtilsCpp.forceInputLeftToRight(input)
		compare(input.width, 80)
		input.wanted = 120
		compare(input.width, 120)
		UtilsCpp.forceInputLeftToRight(null)
	}
}
