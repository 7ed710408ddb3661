#pragma once

#include <list>
#include <memory>
#include <string>

namespace vantrope {

// One part of a chat message: text, a file, a voice recording, an iCalendar
// invitation, or a multipart of these.
class Content {
public:
	// Reads a MESSAGE body; a multipart body gives its parts. Null when it cannot be read.
	static std::shared_ptr<Content> parse(const std::string &contentType, const std::string &body);
	static std::shared_ptr<Content> createText(const std::string &text);

	std::string getType() const { return mType; }
	void setType(const std::string &type) { mType = type; }
	std::string getSubtype() const { return mSubtype; }
	void setSubtype(const std::string &subtype) { mSubtype = subtype; }
	// "type/subtype" followed by the parameters.
	std::string getContentType() const;
	std::string getParameter(const std::string &name) const;
	void setParameter(const std::string &name, const std::string &value);

	std::string getUtf8Text() const { return mBody; }
	void setUtf8Text(const std::string &text) { mBody = text; }
	std::string getName() const { return mName; }
	void setName(const std::string &name) { mName = name; }
	std::string getFilePath() const { return mFilePath; }
	void setFilePath(const std::string &path) { mFilePath = path; }
	// Milliseconds, for a voice recording.
	int getFileDuration() const { return mDuration; }
	void setFileDuration(int ms) { mDuration = ms; }
	size_t getSize() const { return mBody.size(); }

	bool isText() const;
	bool isVoiceRecording() const;
	bool isFile() const;
	bool isFileTransfer() const;
	bool isFileEncrypted() const { return false; }
	// The path of a plain copy of an encrypted file, or empty when none was made. The store keeps
	// files plain, so there is never one to make.
	std::string exportPlainFile() const { return {}; }
	bool isIcalendar() const;
	bool isMultipart() const;
	std::list<std::shared_ptr<Content>> getParts() const { return mParts; }
	void addPart(const std::shared_ptr<Content> &part) { mParts.push_back(part); }

	// The body as sent in a MESSAGE (parts are joined with a boundary).
	std::string toBody() const;

private:
	std::string mType = "text";
	std::string mSubtype = "plain";
	std::list<std::pair<std::string, std::string>> mParameters;
	std::string mBody;
	std::string mName;
	std::string mFilePath;
	int mDuration = 0;
	std::list<std::shared_ptr<Content>> mParts;
};

} // namespace vantrope
