/*
 * Turns vCard text into properties and back, without knowing what the properties mean. Reading
 * first joins folded lines, then cuts each into group, name, parameters and value; writing goes
 * the other way and folds again. Values pass through both in their escaped form. Callers that need
 * plain text split a structured value first and then unescape its parts.
 */
#include "vantrope/directory/VcardSyntax.h"

#include <algorithm>
#include <cctype>

namespace vantrope::directory::vcardsyntax {

namespace {
// Counts the blank that starts a continued line, but not the CRLF.
constexpr size_t kFoldAt = 75;

bool isNameChar(char c) {
	return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

std::string upperName(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(), ::toupper);
	return text;
}

// One parameter, "TYPE=work,\"a,b\"" or vCard 3.0's bare "WORK".
bool readParameter(const std::string &text, Vcard::Parameter &parameter) {
	const size_t equals = text.find('=');
	std::string values;
	if (equals == std::string::npos) {
		parameter.name = "TYPE";
		values = text;
	} else {
		parameter.name = upperName(text.substr(0, equals));
		values = text.substr(equals + 1);
	}
	// An empty parameter, as in "TEL;:123", passes as a TYPE with one empty value.
	if (parameter.name.empty() || !std::all_of(parameter.name.begin(), parameter.name.end(), isNameChar)) return false;
	std::string current;
	bool quoted = false;
	for (const char c : values) {
		if (c == '"') {
			// Quotes are not kept; they only stop a comma from separating, so work,"a,b" gives
			// "work" and "a,b".
			quoted = !quoted;
		} else if (c == ',' && !quoted) {
			parameter.values.push_back(current);
			current.clear();
		} else {
			current += c;
		}
	}
	if (quoted) return false;
	parameter.values.push_back(current);
	return true;
}

bool readLine(const std::string &line, Vcard::Property &property) {
	size_t at = 0;
	while (at < line.size() && (isNameChar(line[at]) || line[at] == '.'))
		++at;
	const std::string fullName = line.substr(0, at);
	// "item1.TEL" has the group "item1" and the name "TEL". With several dots the last one
	// divides.
	const size_t dot = fullName.rfind('.');
	property.group = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
	property.name = upperName(dot == std::string::npos ? fullName : fullName.substr(dot + 1));
	if (property.name.empty()) return false;
	while (at < line.size() && line[at] == ';') {
		size_t end = ++at;
		bool quoted = false;
		// A parameter runs to the next ";" or ":" outside quotes, so a quoted value may contain
		// both.
		while (end < line.size() && (quoted || (line[end] != ';' && line[end] != ':'))) {
			if (line[end] == '"') quoted = !quoted;
			++end;
		}
		Vcard::Parameter parameter;
		if (!readParameter(line.substr(at, end - at), parameter)) return false;
		property.parameters.push_back(std::move(parameter));
		at = end;
	}
	// Also refuses a name cut short by a character it may not hold, such as a space.
	if (at >= line.size() || line[at] != ':') return false;
	property.value = line.substr(at + 1);
	return true;
}

bool needsQuotes(const std::string &value) {
	return value.find_first_of(":;,") != std::string::npos;
}
} // namespace

bool isUtf8(const std::string &text) {
	size_t i = 0;
	while (i < text.size()) {
		const auto c = static_cast<unsigned char>(text[i]);
		size_t length = 0;
		// The smallest code that needs this many bytes. The bytes C0 AF decode to 0x2F, below the
		// 0x80 of a two-byte form, and are refused as overlong.
		unsigned minimum = 0;
		unsigned code = 0;
		if (c < 0x80) {
			++i;
			continue;
		} else if ((c & 0xE0) == 0xC0) {
			length = 2, minimum = 0x80, code = c & 0x1F;
		} else if ((c & 0xF0) == 0xE0) {
			length = 3, minimum = 0x800, code = c & 0x0F;
		} else if ((c & 0xF8) == 0xF0) {
			length = 4, minimum = 0x10000, code = c & 0x07;
		} else {
			return false;
		}
		// A sequence cut off by the end of the text; the check also keeps the loop below within
		// bounds.
		if (i + length > text.size()) return false;
		for (size_t k = 1; k < length; ++k) {
			const auto next = static_cast<unsigned char>(text[i + k]);
			if ((next & 0xC0) != 0x80) return false;
			code = (code << 6) | (next & 0x3F);
		}
		// Overlong forms, surrogates and values past Unicode are not UTF-8.
		if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
		i += length;
	}
	return true;
}

bool readLines(const std::string &text, std::list<Vcard::Property> &lines, std::string &error) {
	std::vector<std::string> logical;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) end = text.size();
		std::string line = text.substr(start, end - start);
		start = end + 1;
		// Lines ending in LF alone are read as well as those ending in CRLF.
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
			if (logical.empty()) {
				error = "the text starts with a folded line";
				return false;
			}
			// Only the first blank belongs to the fold; a second one is part of the value.
			logical.back() += line.substr(1);
		} else {
			logical.push_back(std::move(line));
		}
	}
	for (const auto &line : logical) {
		if (line.find_first_not_of(" \t") == std::string::npos) continue;
		Vcard::Property property;
		if (!readLine(line, property)) {
			error = "not a content line: " + line.substr(0, 40);
			return false;
		}
		lines.push_back(std::move(property));
	}
	return true;
}

std::string writeLine(const Vcard::Property &property) {
	std::string line = property.group.empty() ? property.name : property.group + "." + property.name;
	for (const auto &parameter : property.parameters) {
		line += ";" + parameter.name + "=";
		for (size_t i = 0; i < parameter.values.size(); ++i) {
			if (i) line += ",";
			const std::string &value = parameter.values[i];
			// Reading removed the quotes, so they are put back where a separator inside the value
			// would otherwise split it.
			line += needsQuotes(value) ? "\"" + value + "\"" : value;
		}
	}
	line += ":" + property.value;
	std::string folded;
	size_t lineLength = 0;
	for (size_t i = 0; i < line.size(); ++i) {
		const auto c = static_cast<unsigned char>(line[i]);
		// The length of the character starting here, so that none is cut in two.
		size_t length = 1;
		if ((c & 0xE0) == 0xC0) length = 2;
		if ((c & 0xF0) == 0xE0) length = 3;
		if ((c & 0xF8) == 0xF0) length = 4;
		// A line of 100 ASCII characters is written as 75, then a blank and the other 25. Counting
		// restarts at 1 for that blank.
		if (lineLength + length > kFoldAt) {
			folded += "\r\n ";
			lineLength = 1;
		}
		folded.append(line, i, length);
		lineLength += length;
		// The loop's own step adds the last one.
		i += length - 1;
	}
	return folded + "\r\n";
}

bool unescape(const std::string &value, std::string &text) {
	text.clear();
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] != '\\') {
			text += value[i];
			continue;
		}
		// `text` then holds what came before the backslash.
		if (++i == value.size()) return false;
		switch (value[i]) {
		case 'n':
		case 'N':
			text += '\n';
			break;
		case '\\':
		case ',':
		case ';':
		case ':':
			text += value[i];
			break;
		default:
			// Undefined, but written by some: kept as it stands.
			text += '\\';
			text += value[i];
		}
	}
	return true;
}

std::string escape(const std::string &text) {
	std::string value;
	for (const char c : text) {
		switch (c) {
		case '\\':
			value += "\\\\";
			break;
		case '\n':
			value += "\\n";
			break;
		// Dropped, so that CRLF in the text becomes a single "\n" escape.
		case '\r':
			break;
		case ',':
			value += "\\,";
			break;
		case ';':
			value += "\\;";
			break;
		default:
			value += c;
		}
	}
	return value;
}

std::vector<std::string> split(const std::string &value, char separator) {
	// Starting with one part means that an empty value gives one empty part, never an empty list.
	std::vector<std::string> parts(1);
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] == '\\' && i + 1 < value.size()) {
			// An escaped pair is copied whole, so that "a\;b;c" gives "a\;b" and "c".
			parts.back() += value.substr(i, 2);
			++i;
		} else if (value[i] == separator) {
			parts.emplace_back();
		} else {
			parts.back() += value[i];
		}
	}
	return parts;
}

} // namespace vantrope::directory::vcardsyntax
