import QtQuick
import QtTest
import Vantrope

// The invitation card made without a meeting: it shows nothing and warns of nothing.
TestCase {
	name: "ChatInvitationWithoutMeeting"
	when: windowShown

	Component { id: bubbleComponent; ChatMessageInvitationBubble {} }

	function test_madeWithoutAMeeting() {
		const bubble = createTemporaryObject(bubbleComponent, this)
		compare(bubble.conferenceInfo, undefined)
		compare(bubble.timeRangeText, "")
		verify(!bubble.linkHovered)
		compare(bubble.width, 490)
	}
}
