#include "app/translator/DefaultTranslatorCore.h"

#include "base/LogCategories.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

DefaultTranslatorCore::DefaultTranslatorCore(QObject *parent) : QTranslator(parent) {}

// The contexts only decide whether a missing text is logged, and the walk over every
// compiled-in file is long: it is done once per process, when first needed.
const QSet<QString> &DefaultTranslatorCore::qmlContexts() {
	static const QSet<QString> contexts = []() {
		// File-selector variants of a view share the context of the main file.
		static const QStringList Variants = {QStringLiteral("+linux"), QStringLiteral("+mac"),
		                                     QStringLiteral("+windows"), QStringLiteral("+custom"),
		                                     QStringLiteral("+5.9")};
		QSet<QString> found;
		QDirIterator it(QStringLiteral(":"), QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QFileInfo info(it.next());
			if (info.suffix() != QLatin1String("qml")) continue;
			const QString dir = info.absolutePath();
			if (dir.startsWith(QLatin1String(":/QtQuick"))) continue;
			if (std::any_of(Variants.cbegin(), Variants.cend(), [&dir](const QString &v) { return dir.contains(v); }))
				continue;
			found.insert(info.baseName());
		}
		return found;
	}();
	return contexts;
}

QString DefaultTranslatorCore::translate(const char *context, const char *sourceText, const char *disambiguation,
                                         int n) const {
	// No context (qsTrId/qtTrId): give a null text so that Qt asks the next
	// translator and finally shows the identifier, instead of an empty text.
	if (!context) return QString();
	QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
	if (translation.isEmpty() && lcTranslator().isDebugEnabled() && qmlContexts().contains(QString::fromUtf8(context)))
		qCDebug(lcTranslator) << QStringLiteral(
		                             "Unable to find a translation. (context=%1, label=%2, disambiguation=%3)")
		                             .arg(QString::fromUtf8(context), QString::fromUtf8(sourceText),
		                                  QString::fromUtf8(disambiguation));
	return translation;
}
