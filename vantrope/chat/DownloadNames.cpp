#include "vantrope/chat/DownloadNames.h"

#include <QDir>
#include <QFileInfo>

namespace vantrope::internal {

namespace {
constexpr size_t kMaxNameBytes = 255;

// Cuts UTF-8 text to at most `bytes` without splitting a character.
std::string cutUtf8(const std::string &text, size_t bytes) {
	if (text.size() <= bytes) return text;
	size_t end = bytes;
	while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
		--end;
	return text.substr(0, end);
}
} // namespace

std::string safeFileName(const std::string &received) {
	// Either slash ends a folder: a name from another system must not keep one.
	const size_t slash = received.find_last_of("/\\");
	std::string name = slash == std::string::npos ? received : received.substr(slash + 1);
	std::string clean;
	for (const char c : name)
		if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
	while (!clean.empty() && (clean.back() == ' ' || clean.back() == '.'))
		clean.pop_back();
	while (!clean.empty() && clean.front() == ' ')
		clean.erase(0, 1);
	if (clean.empty() || clean == "." || clean == "..") return {};
	if (clean.size() <= kMaxNameBytes) return clean;
	// Too long: the extension stays (when it is a short one), the stem is cut.
	const size_t dot = clean.rfind('.');
	const std::string extension = dot != std::string::npos && clean.size() - dot <= 16 ? clean.substr(dot) : "";
	return cutUtf8(clean.substr(0, clean.size() - extension.size()), kMaxNameBytes - extension.size()) + extension;
}

std::string freeDownloadPath(const std::string &folder, const std::string &name) {
	const std::string safe = safeFileName(name);
	if (safe.empty() || folder.empty()) return {};
	const QDir dir(QString::fromStdString(folder));
	const QString file = QString::fromStdString(safe);
	const QString first = dir.absoluteFilePath(file);
	if (!QFileInfo::exists(first)) return first.toStdString();
	// "name (n).ext", the suffix being everything after the first dot.
	const QFileInfo info(file);
	const QString base = info.baseName().isEmpty() ? file : info.baseName();
	const QString suffix = info.baseName().isEmpty() ? QString() : info.completeSuffix();
	for (int n = 1; n <= 99; ++n) {
		const QString candidate =
		    suffix.isEmpty() ? QString("%1 (%2)").arg(base).arg(n) : QString("%1 (%2).%3").arg(base).arg(n).arg(suffix);
		const QString path = dir.absoluteFilePath(candidate);
		if (!QFileInfo::exists(path)) return path.toStdString();
	}
	return {};
}

} // namespace vantrope::internal
