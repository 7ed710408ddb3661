#pragma once

#include <QString>

// What kind of file a path holds, from its name and content: whether a message shows it as an
// image, an animation or a video. Any thread.
class FileKinds {
public:
	// A still image; with the encrypted file store, read from its name alone.
	static bool isImage(const QString &path);
	static bool isAnimatedImage(const QString &path);
	static bool isVideo(const QString &path);
	static bool isPdf(const QString &path);
	static bool isText(const QString &path);
	static bool canHaveThumbnail(const QString &path);
};
