import QtQuick
import QtTest
import AccessibilityHelperCpp

// Views announce with one, two or three arguments.
TestCase {
	name: "Announce"

	Item { id: context }

	function test_calls() {
		AccessibilityHelperCpp.announceMessage("Call ended")
		AccessibilityHelperCpp.announceMessage("New message", context)
		AccessibilityHelperCpp.announceMessage("Incoming call", null, true)
	}
}
