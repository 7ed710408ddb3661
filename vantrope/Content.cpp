/*
 * Turns chat message bodies into content objects and back. Parsing a content type with its body
 * gives a plain content, a file transfer filled from its XML description, or a multipart whose
 * parts are parsed by the same function; writing out walks those parts again with the same
 * boundary. Which kind a content is depends on its type, subtype and parameters, compared without
 * regard to case. A file attachment turns into a file transfer once a server holds the file: its
 * own type moves into the description and the content takes the transfer type.
 */
#include "vantrope/Content.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <strings.h>

#include "vantrope/chat/ChatWire.h"

namespace vantrope {

namespace {
std::string trim(const std::string &text) {
	size_t start = text.find_first_not_of(" \t\r\n");
	if (start == std::string::npos) return {};
	size_t end = text.find_last_not_of(" \t\r\n");
	return text.substr(start, end - start + 1);
}

// Trims first, so that quotes surrounded by blanks are found; blanks inside the quotes stay. A
// lone quote character is shorter than two and is kept.
std::string unquote(std::string value) {
	value = trim(value);
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
	return value;
}

bool iequalsName(const std::string &a, const char *b) {
	return strcasecmp(a.c_str(), b) == 0;
}

// Splits "type/subtype; a=b; c=d" into its pieces; false when there is no "/".
bool parseContentType(const std::string &text, Content &content) {
	const std::string head = trim(text.substr(0, text.find(';')));
	const size_t slash = head.find('/');
	// Both halves must be there: "text", "/plain" and "text/" are all refused.
	if (slash == std::string::npos || slash == 0 || slash + 1 == head.size()) return false;
	content.setType(head.substr(0, slash));
	content.setSubtype(head.substr(slash + 1));
	size_t at = text.find(';');
	// Each turn takes the text between two semicolons. In "a/b;c=d;e=f", at is 3 and next is 7, so
	// the parameter is the 3 characters "c=d"; after the last one next is npos, which ends the
	// loop. A piece without "=" is skipped.
	while (at != std::string::npos) {
		const size_t next = text.find(';', at + 1);
		const std::string param = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
		const size_t equals = param.find('=');
		if (equals != std::string::npos)
			content.setParameter(trim(param.substr(0, equals)), unquote(param.substr(equals + 1)));
		at = next;
	}
	return true;
}

// For " attachment; filename=\"a.pdf\"" gives a.pdf; 9 is the length of "filename=". Empty when no
// name is given.
std::string fileNameOf(const std::string &disposition) {
	const size_t at = disposition.find("filename=");
	if (at == std::string::npos) return {};
	std::string name = disposition.substr(at + 9);
	name = name.substr(0, name.find(';'));
	return unquote(name);
}
} // namespace

std::shared_ptr<Content> Content::createText(const std::string &text) {
	auto content = std::make_shared<Content>();
	content->setUtf8Text(text);
	return content;
}

std::shared_ptr<Content> Content::parse(const std::string &contentType, const std::string &body) {
	auto content = std::make_shared<Content>();
	if (!parseContentType(contentType, *content)) return nullptr;
	if (content->isFileTransfer()) {
		internal::wire::FileInfo info;
		// The body is kept as it came, so toBody() gives back the same description; the fields
		// only make it readable.
		if (!internal::wire::parseFileInfo(body, info)) return nullptr;
		content->mBody = body;
		content->mName = info.name;
		// A negative size would turn into a huge number as size_t, so it becomes 0, which
		// getFileSize() takes as not set.
		content->mFileSize = static_cast<size_t>(std::max<int64_t>(0, info.size));
		content->mFileContentType = info.contentType;
		content->mDuration = info.duration;
		content->mTransferUrl = info.url;
		return content;
	}
	if (!content->isMultipart()) {
		content->mBody = body;
		return content;
	}
	const std::string boundary = content->getParameter("boundary");
	if (boundary.empty()) return nullptr;
	const std::string delimiter = "--" + boundary;
	// Whatever stands before the first delimiter is skipped.
	size_t at = body.find(delimiter);
	if (at == std::string::npos) return nullptr;
	// At the top of each turn, at is the start of a delimiter. Only the closing delimiter ends the
	// loop well: a body cut off before it gives null, not the parts read so far.
	while (true) {
		at += delimiter.size();
		if (body.compare(at, 2, "--") == 0) break; // closing delimiter
		const size_t next = body.find(delimiter, at);
		if (next == std::string::npos) return nullptr;
		std::string part = body.substr(at, next - at);
		// Removes the line end that belongs to the delimiter line, so that the headers start at 0.
		if (part.rfind("\r\n", 0) == 0) part.erase(0, 2);
		const size_t split = part.find("\r\n\r\n");
		if (split == std::string::npos) return nullptr;
		std::string partType = "text/plain";
		std::string disposition;
		size_t line = 0;
		const std::string headers = part.substr(0, split);
		while (line < headers.size()) {
			const size_t end = headers.find("\r\n", line);
			const std::string header = headers.substr(line, end == std::string::npos ? std::string::npos : end - line);
			const size_t colon = header.find(':');
			if (colon != std::string::npos) {
				const std::string name = trim(header.substr(0, colon));
				if (iequalsName(name, "Content-Type"))
					partType = trim(header.substr(colon + 1));
				else if (iequalsName(name, "Content-Disposition"))
					disposition = header.substr(colon + 1);
			}
			if (end == std::string::npos) break;
			line = end + 2;
		}
		std::string partBody = part.substr(split + 4);
		// The line end before a delimiter belongs to the delimiter, not to the part. toBody() adds
		// exactly one, so exactly one is taken: "hi" is sent as "hi\r\n" and read back as "hi".
		if (partBody.size() >= 2 && partBody.compare(partBody.size() - 2, 2, "\r\n") == 0)
			partBody.erase(partBody.size() - 2);
		// Recursion reads nested multiparts and file transfers too. One unreadable part makes the
		// whole body unreadable.
		auto child = parse(partType, partBody);
		if (!child) return nullptr;
		child->setName(fileNameOf(disposition));
		content->mParts.push_back(child);
		at = next;
	}
	return content;
}

std::string Content::getContentType() const {
	std::string text = mType + "/" + mSubtype;
	for (const auto &[name, value] : mParameters)
		text += ";" + name + "=" + value;
	return text;
}

std::string Content::getParameter(const std::string &name) const {
	for (const auto &[key, value] : mParameters)
		if (iequalsName(key, name.c_str())) return value;
	return {};
}

// A name that is already there in any case keeps its spelling and place; only its value changes,
// so a name never appears twice.
void Content::setParameter(const std::string &name, const std::string &value) {
	for (auto &[key, old] : mParameters)
		if (iequalsName(key, name.c_str())) {
			old = value;
			return;
		}
	mParameters.emplace_back(name, value);
}

bool Content::isText() const {
	return iequalsName(mType, "text") && iequalsName(mSubtype, "plain");
}

// A file transfer is judged by the type of the file it describes. The temporary content has no
// described type of its own, so the recursion stops after one step.
bool Content::isVoiceRecording() const {
	if (isFileTransfer()) {
		Content inner;
		return parseContentType(mFileContentType, inner) && inner.isVoiceRecording();
	}
	return iequalsName(mType, "audio") && iequalsName(getParameter("voice-recording"), "yes");
}

size_t Content::getFileSize() const {
	// 0 means not set: then the file on disk is measured, and without a path the body.
	if (mFileSize) return mFileSize;
	if (!mFilePath.empty()) return static_cast<size_t>(QFileInfo(QString::fromStdString(mFilePath)).size());
	return mBody.size();
}

// The description is built from the current type, parameters and size, so it has to be complete
// before those are replaced.
void Content::becomeFileTransfer(const std::string &url, const std::string &until) {
	internal::wire::FileInfo info;
	info.name = mName;
	info.contentType = mType + "/" + mSubtype;
	for (const auto &[name, value] : mParameters)
		info.contentType += ";" + name + "=" + value;
	info.size = static_cast<int64_t>(getFileSize());
	info.duration = mDuration;
	info.url = url;
	info.until = until;
	mFileContentType = info.contentType;
	// The size is fixed here because the body becomes the XML description below and would be
	// measured in its place.
	mFileSize = static_cast<size_t>(info.size);
	mTransferUrl = url;
	mParameters.clear();
	mType = "application";
	mSubtype = "vnd.gsma.rcs-ft-http+xml";
	mBody = internal::wire::buildFileInfo(info);
}

// A path makes any content a file, even plain text. Without one, a name is needed and the type
// must be none of those handled in their own way.
bool Content::isFile() const {
	return !mFilePath.empty() || (!isText() && !isMultipart() && !isIcalendar() && !isFileTransfer() && !mName.empty());
}

bool Content::isFileTransfer() const {
	return iequalsName(mType, "application") && iequalsName(mSubtype, "vnd.gsma.rcs-ft-http+xml");
}

bool Content::isIcalendar() const {
	return iequalsName(mType, "text") && iequalsName(mSubtype, "calendar");
}

bool Content::isMultipart() const {
	return iequalsName(mType, "multipart");
}

// The boundary is not made here: a multipart needs its "boundary" parameter set beforehand, and
// parse() refuses one without it.
std::string Content::toBody() const {
	if (!isMultipart()) return mBody;
	const std::string boundary = getParameter("boundary");
	std::string body;
	for (const auto &part : mParts) {
		body += "--" + boundary + "\r\nContent-Type: " + part->getContentType() + "\r\n";
		if (!part->getName().empty())
			body += "Content-Disposition: attachment; filename=\"" + part->getName() + "\"\r\n";
		body += "\r\n" + part->toBody() + "\r\n";
	}
	return body + "--" + boundary + "--\r\n";
}

} // namespace vantrope
