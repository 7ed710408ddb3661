/*
 * Turns INI text into ordered sections of key/value pairs and back. parseIni goes line by line
 * with a pointer to the current section, and notes a bad line in the result before going on to the
 * next. The separator is searched in the raw line, before unescape() runs, because an escaped '='
 * belongs to the key. escape() and unescape() must change together, or written files read back
 * differently.
 */
#include "vantrope/internal/IniFile.h"

namespace vantrope::internal {

namespace {
bool isBlank(char c) {
	return c == ' ' || c == '\t';
}

std::string trimmed(const std::string &text) {
	size_t begin = 0, end = text.size();
	while (begin < end && isBlank(text[begin]))
		++begin;
	while (end > begin && isBlank(text[end - 1]))
		--end;
	return text.substr(begin, end - begin);
}

// "\n", "\r" and "\\" are ours; any other backslash is kept as written, so a
// hand-written regular expression such as "[a-z\-]" survives.
std::string unescape(const std::string &text) {
	std::string out;
	out.reserve(text.size());
	for (size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\\' && i + 1 < text.size()) {
			const char next = text[i + 1];
			// Pairs are consumed whole: two backslashes and an 'n' give one backslash and an 'n',
			// not a newline.
			if (next == 'n' || next == 'r' || next == '\\' || next == '=') {
				out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
				++i;
				continue;
			}
		}
		out += text[i];
	}
	return out;
}

// Only a key needs its '=' escaped, since the first unescaped one ends it: the key `a=b` becomes
// `a\=b`.
std::string escape(const std::string &text, bool isKey) {
	std::string out;
	out.reserve(text.size());
	for (char c : text) {
		if (c == '\\')
			out += "\\\\";
		else if (c == '\n')
			out += "\\n";
		else if (c == '\r')
			out += "\\r";
		else if (c == '=' && isKey)
			out += "\\=";
		else
			out += c;
	}
	return out;
}

// The first '=' that is not escaped.
size_t separator(const std::string &line) {
	// A backslash hides whatever follows it, so `a\=b=c` gives 4, not 2.
	for (size_t i = 0; i < line.size(); ++i) {
		if (line[i] == '\\')
			++i;
		else if (line[i] == '=')
			return i;
	}
	return std::string::npos;
}
} // namespace

IniParseResult parseIni(const std::string &data) {
	IniParseResult result;
	IniSection *current = nullptr;
	size_t lineStart = 0;
	int lineNumber = 0;
	while (lineStart < data.size()) {
		size_t lineEnd = data.find('\n', lineStart);
		if (lineEnd == std::string::npos) lineEnd = data.size();
		std::string line = data.substr(lineStart, lineEnd - lineStart);
		lineStart = lineEnd + 1;
		++lineNumber;
		// Only the '\r' of a CRLF ending goes; trailing blanks stay, as they belong to the value.
		if (!line.empty() && line.back() == '\r') line.pop_back();
		const std::string text = trimmed(line);
		if (text.empty() || text[0] == '#' || text[0] == ';') continue;
		if (text[0] == '[') {
			const std::string name = text.back() == ']' ? trimmed(text.substr(1, text.size() - 2)) : std::string();
			// "[ ]" names no section either: it could not be written back.
			if (name.empty()) {
				result.errors.push_back("line " + std::to_string(lineNumber) + ": bad section header");
				// Entries below a bad header are reported as well, rather than slipping into the
				// section before it.
				current = nullptr;
				continue;
			}
			current = nullptr;
			// A repeated header continues the section already read under that name.
			for (auto &section : result.sections)
				if (section.name == name) current = &section;
			if (!current) {
				// push_back may move the sections in memory, so `current` is taken from the vector
				// again right after it.
				result.sections.push_back({name, {}});
				current = &result.sections.back();
			}
			continue;
		}
		const size_t equal = separator(line);
		if (equal == std::string::npos) {
			result.errors.push_back("line " + std::to_string(lineNumber) + ": no '=' in entry");
			continue;
		}
		if (!current) {
			result.errors.push_back("line " + std::to_string(lineNumber) + ": entry outside any section");
			continue;
		}
		const std::string rawKey = line.substr(0, equal);
		const std::string key = unescape(trimmed(rawKey));
		if (key.empty()) {
			result.errors.push_back("line " + std::to_string(lineNumber) + ": empty key");
			continue;
		}
		std::string rawValue = line.substr(equal + 1);
		// "key = value", as people write by hand; our own writer puts no blank there.
		if (!rawKey.empty() && isBlank(rawKey.back())) {
			// `k = v` gives "v", while `k= v` keeps its blank and gives " v".
			size_t begin = 0;
			while (begin < rawValue.size() && isBlank(rawValue[begin]))
				++begin;
			rawValue.erase(0, begin);
		}
		const std::string value = unescape(rawValue);
		bool replaced = false;
		for (auto &entry : current->entries) {
			if (entry.first == key) {
				// For a duplicate key the last value wins, at the position of the first.
				entry.second = value;
				replaced = true;
			}
		}
		if (!replaced) current->entries.emplace_back(key, value);
	}
	return result;
}

std::string writeIni(const std::vector<IniSection> &sections) {
	std::string out;
	for (const auto &section : sections) {
		out += "[" + section.name + "]\n";
		for (const auto &[key, value] : section.entries)
			out += escape(key, true) + "=" + escape(value, false) + "\n";
		out += "\n";
	}
	return out;
}

} // namespace vantrope::internal
