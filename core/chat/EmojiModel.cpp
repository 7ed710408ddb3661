/*
 * Loads the emoji catalogue once, in the constructor, into two maps: the emojis of each category
 * in file order, and the emojis under each of their keywords. path() reads the first by position,
 * search() the second by prefix, and both build the image path through pathOf().
 */
#include "core/chat/EmojiModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>

EmojiModel::EmojiModel(const QString &file) {
	QFile catalogue(file);
	// A missing catalogue leaves an empty picker, nothing worse.
	if (!catalogue.open(QIODevice::ReadOnly)) return;
	const QJsonObject top = QJsonDocument::fromJson(catalogue.readAll()).object();
	for (auto it = top.begin(); it != top.end(); ++it) {
		const QJsonArray emojis = it.value().toArray();
		mCategories.insert(it.key(), emojis);
		for (const auto &value : emojis) {
			const QJsonObject emoji = value.toObject();
			for (const auto &keyword : emoji.value("keywords").toArray())
				mKeywords[keyword.toString()].append(emoji);
		}
	}
}

int EmojiModel::count(const QString &category) const {
	const auto it = mCategories.constFind(category);
	return it == mCategories.constEnd() ? 0 : int(it->size());
}

QString EmojiModel::pathOf(const QJsonObject &emoji, int skinTone) const {
	// The tone is an index into the emoji's types: with five types, tones 0 to 4 pick one, while
	// -1 or 5 falls back to the code.
	const QJsonArray types = emoji.value("types").toArray();
	// A tone the emoji does not have gives its plain image.
	const QString name =
	    skinTone >= 0 && skinTone < types.size() ? types.at(skinTone).toString() : emoji.value("code").toString();
	return mIconsPath + name + mIconsType;
}

QString EmojiModel::path(const QString &category, int index, int skinTone) const {
	const auto it = mCategories.constFind(category);
	if (it == mCategories.constEnd() || index < 0 || index >= it->size()) return {};
	return pathOf(it->at(index).toObject(), skinTone);
}

QStringList EmojiModel::search(const QString &text, int skinTone) const {
	QStringList result;
	QSet<QString> seen;
	bool found = false;
	// Keywords are sorted: those that begin with the text follow one another.
	for (auto it = mKeywords.lowerBound(text); it != mKeywords.constEnd(); ++it) {
		if (!it.key().startsWith(text)) {
			if (found) break;
			continue;
		}
		found = true;
		for (const auto &emoji : it.value()) {
			const QString path = pathOf(emoji, skinTone);
			// An emoji stands under several keywords, so its path is kept from appearing twice.
			// With the keywords "cab", "cat" and "dog", the text "ca" collects the first two and
			// stops at the third.
			if (!seen.contains(path)) {
				seen.insert(path);
				result.append(path);
			}
		}
	}
	return result;
}
