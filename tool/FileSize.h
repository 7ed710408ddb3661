#pragma once

#include <QString>

// The size caption of a file: "1.5KB", "1023B", "1024TB". Two decimals at most, no grouping, "."
// whatever the language, the unit right after the number. Not QLocale::formattedDataSize: the
// captions keep this one short form in every language. GUI thread, pure.
class FileSize {
public:
	static QString format(double bytes);
};
