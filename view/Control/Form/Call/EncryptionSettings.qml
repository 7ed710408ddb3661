import QtQuick

// Stand-in for a call's encryption details until its own view lands: its public properties only.
Item {
	property var call
	signal encryptionValidationRequested
}
