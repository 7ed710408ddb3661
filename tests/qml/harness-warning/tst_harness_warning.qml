import QtQuick
import QtTest

// Must fail: the run of this file is expected to report the warning as a failure.
TestCase {
	name: "HarnessWarning"

	Component {
		id: badBinding
		Item {
			property QtObject nothing: null
			width: nothing.width
		}
	}

	function test_unexpectedWarning() {
		verify(createTemporaryObject(badBinding, this))
	}
}
