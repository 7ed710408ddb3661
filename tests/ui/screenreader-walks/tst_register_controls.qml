import QtQuick
import QtTest
import Vantrope
import OrviaTest
import "../screenreader"

// The account-creation form as a screen reader walks it, by its Press alone: the calling-code box
// opened and a country chosen in it, then the e-mail tab. Everything each step shows that one acts on has a name, and
// offers more than SetFocus where a click acts on it (ReaderWalk's faults).
TestCase {
	id: testCase
	name: "RegisterControls"
	when: windowShown
	visible: true
	width: 1300
	height: 900

	Component {
		id: pageComponent
		RegisterPage {
			width: testCase.width
			height: testCase.height
		}
	}

	ReaderWalk {
		id: walk
		testCase: testCase
	}

	function tab(id) {
		return { role: "page tab", name: qsTranslate("RegisterPage", id) }
	}

	function test_form() {
		createTemporaryObject(pageComponent, testCase)
		const shown = walk.shownWith(tab("assistant_account_register_with_email"))
		const found = walk.faults(shown)
		verify(found.length === 0, "on the form:\n" + found.join("\n"))
		const prefix = { role: "combo box", part: qsTranslate("PhoneNumberInput", "prefix_phone_number_accessible_name").arg("") }
		const email = { role: "text", name: qsTranslate("RegisterPage", "mandatory_field_accessible_name")
		                                     .arg(qsTranslate("RegisterPage", "email")) }
		walk.follow(shown, [
			{ press: prefix, shows: { role: "menu item", name: "Finland +358" } },
			// Chosen, the list closes on the code it shows.
			{ press: { role: "menu item", name: "Finland +358" }, shows: { role: "label", name: "+358" } },
			{ press: tab("assistant_account_register_with_email"), shows: email }])
	}
}
