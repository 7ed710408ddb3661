#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The emoji catalogue for the picker: emoji by category, search by keyword prefix,
// and the image path of each emoji with or without a skin tone.
class EmojiModel : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString iconsPath MEMBER mIconsPath)
	Q_PROPERTY(QString iconsType MEMBER mIconsType)
public:
	// Reads the compiled-in catalogue; `file` only for tests.
	explicit EmojiModel(const QString &file = QStringLiteral(":/data/emoji/emoji.json"));

public slots:
	int count(const QString &category) const;
	QString path(const QString &category, int index, int skinTone = -1) const;
	QStringList search(const QString &text, int skinTone = -1) const;

private:
	QString pathOf(const QJsonObject &emoji, int skinTone) const;

	QString mIconsPath;
	QString mIconsType;
	QMap<QString, QJsonArray> mCategories;
	QMap<QString, QList<QJsonObject>> mKeywords;
};
