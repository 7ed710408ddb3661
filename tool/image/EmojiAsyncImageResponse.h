#pragma once

#include "tool/image/ImageAsyncImageResponse.h"

// An emoji image or an emoji-picker icon: a name below ":/data/emoji/".
class EmojiAsyncImageResponse : public ImageAsyncImageResponse {
public:
	EmojiAsyncImageResponse(const QString &id, const QSize &requestedSize) :
	    ImageAsyncImageResponse(":/data/emoji/", "[EmojiProvider]", id, requestedSize) {}
};
