/*
 * Splits the stored ringtone path into its name and folder; a path without a separator, the empty
 * one included, fills both unchanged.
 */
#include "core/setting/SettingsValues.h"

#include <QDir>
#include <QFileInfo>

void SettingsValues::deriveRingtone() {
	const QFileInfo file(ringtonePath);
	if (file.exists()) {
		ringtoneName = file.fileName();
		ringtoneFolder = file.absolutePath();
		return;
	}
	const int at = ringtonePath.lastIndexOf(QDir::separator());
	ringtoneName = at < 0 ? ringtonePath : ringtonePath.mid(at + 1);
	ringtoneFolder = at < 0 ? ringtonePath : ringtonePath.left(at);
}
