import QtQuick
import QtTest
import Vantrope
import SettingsCpp

TestCase {
	name: "Harness"

	Component {
		id: badBinding
		Item {
			property QtObject nothing: null
			width: nothing.width
		}
	}

	// An expected warning does not fail the test.
	function test_expectedWarning() {
		ignoreWarning(/TypeError: Cannot read property 'width' of null/)
		const item = createTemporaryObject(badBinding, this)
		verify(item)
	}

	// The program's singletons are the real objects.
	function test_realSingletons() {
		compare(SettingsCpp.themeMainColor, "orvia")
		verify(AppCpp !== null)
	}
}
