/*
 * Serves settings from two ini files: the user's, which takes the changes, and a factory one that
 * is only read. Readers go through find(), where a locked value wins over the user's and the
 * user's over the factory's, and the typed getters convert the text it returns. Setters and XML
 * loads end in setString(), which refuses locked keys and marks the object dirty. Changes stay in
 * memory until sync() writes the user's sections out.
 */
#include "vantrope/Config.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "vantrope/PrivateFiles.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/XmlConfig.h"

namespace vantrope {

namespace {
// An entry named "key/readonly" does two things: its presence locks "key" in that section, and its
// own value is the one readers of "key" get.
constexpr const char *kLockSuffix = "/readonly";

// Gives no sections for an empty path, a missing file or one that cannot be opened, so
// construction goes on with defaults; only the last is logged. Lines that do not parse are skipped
// and the rest is kept.
std::vector<internal::IniSection> readFile(const std::string &path, bool keepBackup) {
	if (path.empty()) return {};
	QFile file(QString::fromStdString(path));
	if (!file.exists()) return {};
	if (!file.open(QIODevice::ReadOnly)) {
		internal::logWarning("Config: cannot read " + path + ": " + file.errorString().toStdString());
		return {};
	}
	const QByteArray data = file.readAll();
	file.close();
	auto result = internal::parseIni(data.toStdString());
	if (!result.errors.empty()) {
		for (const auto &error : result.errors)
			internal::logWarning("Config: " + path + ", " + error + " (skipped)");
		// What we could not read will not survive the next save: keep the original aside.
		if (keepBackup) {
			const std::string backup = path + ".bak";
			std::string error;
			if (savePrivateFile(backup, std::string_view(data.constData(), size_t(data.size())), &error))
				internal::logWarning("Config: the unreadable file was kept as " + backup);
			else
				internal::logError("Config: cannot keep the unreadable file as " + backup + ": " + error);
		}
	}
	// The sections are a member of a local, which a plain return would copy; the move avoids that.
	return std::move(result.sections);
}
} // namespace

// Only the user's file asks for a backup, since sync() may later replace it without the skipped
// lines; the factory file is not written here.
Config::Config(const std::string &path, const std::string &factoryPath) : mPath(path) {
	mSections = readFile(path, true);
	mFactorySections = readFile(factoryPath, false);
}

// Does not save: changes not yet written by sync() are lost with the object.
Config::~Config() = default;

// Exact match on the stored name, ignoring locks. The search goes on through later sections of the
// same name, and the first match wins. The pointer leads into the given vector, so it must not be
// kept across a change to the sections.
const std::string *Config::findRaw(const std::vector<Section> &sections, const std::string &section,
                                   const std::string &key) const {
	for (const auto &candidate : sections) {
		if (candidate.name != section) continue;
		for (const auto &entry : candidate.entries)
			if (entry.first == key) return &entry.second;
	}
	return nullptr;
}

// A lock in either file counts, whatever its value, even an empty one.
bool Config::isLocked(const std::string &section, const std::string &key) const {
	const std::string lockKey = key + kLockSuffix;
	return findRaw(mSections, section, lockKey) || findRaw(mFactorySections, section, lockKey);
}

// Looks in this order: factory lock, user lock, user value, factory value. With
// "port/readonly=5060" in the factory file and "port=5070" in the user's, the result is 5060.
const std::string *Config::find(const std::string &section, const std::string &key) const {
	const std::string lockKey = key + kLockSuffix;
	for (const auto *sections : {&mFactorySections, &mSections}) {
		if (const auto *locked = findRaw(*sections, section, lockKey)) return locked;
	}
	if (const auto *value = findRaw(mSections, section, key)) return value;
	return findRaw(mFactorySections, section, key);
}

// Base 10 unless the text starts with 0x: "0x1F" gives 31 and "010" gives 10, not octal 8. Text
// after the number is ignored, so "12ms" gives 12. Empty text, no digits or a value outside 32
// bits gives the default.
int Config::getInt(const std::string &section, const std::string &key, int defaultValue) const {
	const auto *value = find(section, key);
	if (!value || value->empty()) return defaultValue;
	const bool hex = value->size() > 2 && (*value)[0] == '0' && ((*value)[1] == 'x' || (*value)[1] == 'X');
	char *end = nullptr;
	// strtol reports overflow only through errno and does not clear it, so an older error would
	// make a good number look bad.
	errno = 0;
	const long number = std::strtol(value->c_str(), &end, hex ? 16 : 10);
	if (errno != 0 || end == value->c_str() || number < INT32_MIN || number > INT32_MAX) return defaultValue;
	return static_cast<int>(number);
}

bool Config::getBool(const std::string &section, const std::string &key, bool defaultValue) const {
	const auto *value = find(section, key);
	if (!value || value->empty()) return defaultValue;
	if (*value == "true" || *value == "yes") return true;
	if (*value == "false" || *value == "no") return false;
	// Other text is read as a number, nonzero being true. The words above match in lower case
	// only: "True" has no digits, so getInt() hands back the default passed as 1 or 0.
	return getInt(section, key, defaultValue ? 1 : 0) != 0;
}

std::string Config::getString(const std::string &section, const std::string &key,
                              const std::string &defaultValue) const {
	// An entry that is present but empty is returned as empty; the numeric getters take it as
	// absent and use the default.
	const auto *value = find(section, key);
	return value ? *value : defaultValue;
}

float Config::getFloat(const std::string &section, const std::string &key, float defaultValue) const {
	const auto *value = find(section, key);
	if (!value || value->empty()) return defaultValue;
	char *end = nullptr;
	const float number = std::strtof(value->c_str(), &end);
	return end == value->c_str() ? defaultValue : number;
}

// Changes the user's sections only. A new key goes into the first section of that name, which
// findRaw() also searches first, so the new value is the one read back.
void Config::setString(const std::string &section, const std::string &key, const std::string &value) {
	if (isLocked(section, key)) {
		internal::logWarning("Config: [" + section + "] " + key + " is locked, the change is ignored");
		return;
	}
	for (auto &candidate : mSections) {
		if (candidate.name != section) continue;
		for (auto &entry : candidate.entries) {
			if (entry.first == key) {
				// Writing the same value again leaves the object clean, so sync() has no file to
				// rewrite.
				if (entry.second != value) {
					entry.second = value;
					mDirty = true;
				}
				return;
			}
		}
		candidate.entries.emplace_back(key, value);
		mDirty = true;
		return;
	}
	mSections.push_back({section, {{key, value}}});
	mDirty = true;
}

void Config::setInt(const std::string &section, const std::string &key, int value) {
	setString(section, key, std::to_string(value));
}

void Config::setBool(const std::string &section, const std::string &key, bool value) {
	setString(section, key, value ? "1" : "0");
}

void Config::setFloat(const std::string &section, const std::string &key, float value) {
	char text[32];
	// Keeps six significant digits: 0.1234567 is stored as "0.123457".
	snprintf(text, sizeof(text), "%g", static_cast<double>(value));
	setString(section, key, text);
}

bool Config::hasEntry(const std::string &section, const std::string &key) const {
	return findRaw(mSections, section, key) || findRaw(mFactorySections, section, key);
}

bool Config::hasSection(const std::string &section) const {
	for (const auto *sections : {&mSections, &mFactorySections})
		for (const auto &candidate : *sections)
			if (candidate.name == section) return true;
	return false;
}

std::list<std::string> Config::getSectionsNamesList() const {
	std::list<std::string> names;
	for (const auto *sections : {&mSections, &mFactorySections}) {
		for (const auto &candidate : *sections) {
			bool known = false;
			// The linear check keeps names in the order first seen, the user's before the
			// factory's.
			for (const auto &name : names)
				known = known || name == candidate.name;
			if (!known) names.push_back(candidate.name);
		}
	}
	return names;
}

// Names come as stored, so a lock entry is listed as "key/readonly".
std::list<std::string> Config::getKeysNamesList(const std::string &section) const {
	std::list<std::string> keys;
	for (const auto *sections : {&mSections, &mFactorySections}) {
		for (const auto &candidate : *sections) {
			if (candidate.name != section) continue;
			for (const auto &entry : candidate.entries) {
				bool known = false;
				for (const auto &key : keys)
					known = known || key == entry.first;
				if (!known) keys.push_back(entry.first);
			}
		}
	}
	return keys;
}

// Removes the user's values only; factory values for the same keys show through again.
void Config::cleanSection(const std::string &section) {
	const auto before = mSections.size();
	std::erase_if(mSections, [&](const Section &candidate) { return candidate.name == section; });
	mDirty = mDirty || before != mSections.size();
}

void Config::cleanEntry(const std::string &section, const std::string &key) {
	for (auto &candidate : mSections) {
		if (candidate.name != section) continue;
		const auto before = candidate.entries.size();
		std::erase_if(candidate.entries, [&](const auto &entry) { return entry.first == key; });
		mDirty = mDirty || before != candidate.entries.size();
	}
}

// No path counts as read-only, as there is nowhere to save.
bool Config::isReadonly() const {
	if (mPath.empty()) return true;
	const QFileInfo file(QString::fromStdString(mPath));
	// The owner's write bit too: the super-user may write anything, yet a file
	// its owner made read-only must stay as it is.
	if (file.exists()) return !file.isWritable() || !file.permission(QFileDevice::WriteOwner);
	// With no file yet, the folder decides whether sync() could create one.
	const QFileInfo folder(file.absolutePath());
	return !folder.exists() || !folder.isWritable();
}

// Returns 0 when saved or when nothing changed, even without a path, and -1 otherwise. After a
// failure the object stays dirty, so a later call tries again.
int Config::sync() {
	if (!mDirty) return 0;
	if (mPath.empty()) return -1;
	// A file the user made read-only is never replaced (a rename would do it).
	if (isReadonly()) {
		// Warns once per object, as each later sync() would meet the same obstacle.
		if (!mReadonlyReported) internal::logWarning("Config: " + mPath + " is read-only, changes are not saved");
		mReadonlyReported = true;
		return -1;
	}
	// Owner-only from the first byte: the file may hold secrets (password digests).
	std::string error;
	if (!savePrivateFile(mPath, internal::writeIni(mSections), &error)) {
		internal::logError("Config: cannot write " + mPath + ": " + error);
		return -1;
	}
	mDirty = false;
	return 0;
}

std::string Config::loadFromXmlFile(const std::string &path) {
	std::vector<XmlChange> changes;
	return loadFromXmlFile(path, changes);
}

std::string Config::loadFromXmlFile(const std::string &path, std::vector<XmlChange> &changes) {
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly)) {
		const std::string error = "cannot read " + path + ": " + file.errorString().toStdString();
		internal::logWarning("Config: " + error);
		return error;
	}
	// One byte past the limit is enough to know the file is too large, without reading it all.
	return loadFromXmlData(file.read(internal::kMaxXmlConfigSize + 1).toStdString(), &changes);
}

std::string Config::loadFromXmlData(const std::string &data) {
	return loadFromXmlData(data, nullptr);
}

// The text is parsed in full before anything is applied, so an error leaves the settings as they
// were. An empty result means success.
std::string Config::loadFromXmlData(const std::string &data, std::vector<XmlChange> *changes) {
	std::vector<internal::XmlEntry> entries;
	std::string error = internal::parseXmlConfig(data, entries);
	if (!error.empty()) {
		internal::logWarning("Config: XML configuration refused: " + error);
		return error;
	}
	for (const auto &entry : entries) {
		// An entry not marked to overwrite gives way to a value in either file, the factory's
		// included.
		if (!entry.overwrite && hasEntry(entry.section, entry.key)) continue;
		const std::string *before = findRaw(mSections, entry.section, entry.key);
		// Entries that would change nothing are left out here, so the recorded list holds only
		// changes that setString() really makes.
		if ((before && *before == entry.value) || isLocked(entry.section, entry.key)) continue;
		if (changes) {
			// The old value is copied before setString() runs, because `before` points at the very
			// string it overwrites.
			changes->push_back(
			    {entry.section, entry.key, before ? std::optional<std::string>(*before) : std::nullopt, entry.value});
		}
		setString(entry.section, entry.key, entry.value);
	}
	return {};
}

void Config::revertXmlChanges(const std::vector<XmlChange> &changes) {
	// Backwards, so a key changed twice unwinds fully: after A to B to C, the last record restores
	// B and the first then restores A.
	for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
		const std::string *current = findRaw(mSections, change->section, change->key);
		// A value changed or removed since the load is left alone: if the load set 5070 and the
		// user then chose 5080, 5080 stays.
		if (!current || *current != change->value) continue;
		if (change->previous) {
			setString(change->section, change->key, *change->previous);
			continue;
		}
		// The user's file had no such key before, so it is removed instead of set, and a factory
		// value applies again. This also marks the object dirty, which the erase below does not.
		cleanEntry(change->section, change->key);
		// A section the load brought goes with its last key.
		std::erase_if(mSections, [&](const Section &section) {
			return section.name == change->section && section.entries.empty();
		});
	}
}

} // namespace vantrope
