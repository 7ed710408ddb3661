#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/internal/IniFile.h"

namespace vantrope {

// The configuration: the user's INI file, written by the library, over the
// read-only factory file that supplies defaults. A key "K/readonly" in a
// section locks K: K then reads as that value and cannot be changed.
class Config {
public:
	// Reads both files; either path may be empty. The user file is written by sync().
	Config(const std::string &path, const std::string &factoryPath);
	~Config();

	int getInt(const std::string &section, const std::string &key, int defaultValue) const;
	bool getBool(const std::string &section, const std::string &key, bool defaultValue) const;
	std::string getString(const std::string &section, const std::string &key, const std::string &defaultValue) const;
	float getFloat(const std::string &section, const std::string &key, float defaultValue) const;

	void setInt(const std::string &section, const std::string &key, int value);
	void setBool(const std::string &section, const std::string &key, bool value);
	void setString(const std::string &section, const std::string &key, const std::string &value);
	void setFloat(const std::string &section, const std::string &key, float value);

	bool hasEntry(const std::string &section, const std::string &key) const;
	bool hasSection(const std::string &section) const;
	// Section names in file order, the user file's first.
	std::list<std::string> getSectionsNamesList() const;
	std::list<std::string> getKeysNamesList(const std::string &section) const;
	void cleanSection(const std::string &section);
	void cleanEntry(const std::string &section, const std::string &key);

	// True when the user file cannot be written.
	bool isReadonly() const;
	// Writes the user file (atomically, mode 0600) when something changed; 0 on success.
	int sync();
	bool isDirty() const { return mDirty; }
	std::string getPath() const { return mPath; }

	// Merges a file in the XML configuration format. Nothing is applied when the
	// file is not well formed. Returns an empty text on success, else the error.
	std::string loadFromXmlFile(const std::string &path);
	std::string loadFromXmlData(const std::string &data);

	// One value an XML load wrote into the user file, and what the file held there before.
	struct XmlChange {
		std::string section;
		std::string key;
		std::optional<std::string> previous; // none: the key was not in the user file
		std::string value;
	};
	// As loadFromXmlFile; `changes` receives, in order, what the load wrote.
	std::string loadFromXmlFile(const std::string &path, std::vector<XmlChange> &changes);
	// Puts back what those changes replaced, except where a value was changed again since.
	void revertXmlChanges(const std::vector<XmlChange> &changes);

private:
	using Section = internal::IniSection;

	std::string loadFromXmlData(const std::string &data, std::vector<XmlChange> *changes);
	const std::string *find(const std::string &section, const std::string &key) const;
	const std::string *findRaw(const std::vector<Section> &sections, const std::string &section,
	                           const std::string &key) const;
	bool isLocked(const std::string &section, const std::string &key) const;

	std::string mPath;
	std::vector<Section> mSections;
	std::vector<Section> mFactorySections;
	bool mDirty = false;
	bool mReadonlyReported = false;
};

} // namespace vantrope
