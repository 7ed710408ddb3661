#pragma once

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>

// Finds links (RFC 3986/3987 IRIs, or texts that begin "www.") and "@" mentions
// in chat text. Each split gives the text cut in order into parts, a part being
// one match (true) or the text between matches (false); joined, the parts give
// the text back.
class UriTools {
public:
	using Parts = QList<QPair<bool, QString>>;

	static Parts splitUrls(const QString &text);
	static Parts splitAtMentions(const QString &text);
	static Parts split(const QString &text, const QRegularExpression &pattern);

private:
	UriTools();
	static const UriTools &instance();

	QRegularExpression mUrlPattern;
	QRegularExpression mMentionPattern;
};
