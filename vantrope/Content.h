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
	// Bytes of the file: announced by a file transfer, set for an attachment, else measured.
	size_t getFileSize() const;
	void setSize(size_t size) { mFileSize = size; }
	// A plain copy of an encrypted file; files are kept plain here, so never needed.
	std::string exportPlainFile() const { return {}; }
	// A file transfer: where the file-sharing server keeps the file, and the file's own type.
	std::string getTransferUrl() const { return mTransferUrl; }
	std::string getFileContentType() const { return mFileContentType; }
	// Makes this content the description of a file the server now keeps.
	void becomeFileTransfer(const std::string &url, const std::string &until);

	bool isText() const;
	bool isVoiceRecording() const;
	bool isFile() const;
	bool isFileTransfer() const;
	bool isFileEncrypted() const { return false; }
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
	size_t mFileSize = 0;
	std::string mTransferUrl;
	std::string mFileContentType;
	std::list<std::shared_ptr<Content>> mParts;
};

} // namespace vantrope
