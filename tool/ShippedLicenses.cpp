/*
 * Joins the licence texts from the program's Qt resources into one string: it reads the index,
 * finds the file names in it, and appends each file under its name.
 */
#include "tool/ShippedLicenses.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

QString ShippedLicenses::getShippedLicensesText() {
	const QString folder = QStringLiteral(":/data/licenses/");
	const auto read = [&folder](const QString &name) {
		QFile file(folder + name);
		return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
	};
	QString text = read(QStringLiteral("index.txt"));
	if (text.isEmpty()) return {};
	// The index names each licence file in its last column.
	QStringList files;
	static const QRegularExpression fileName(QStringLiteral("\\b[\\w.-]+\\.txt\\b"));
	for (auto match = fileName.globalMatch(text); match.hasNext();) {
		const QString name = match.next().captured();
		// A licence shared by several assets appears once, in order of first mention; a name with
		// no file behind it is left out.
		if (!files.contains(name) && QFile::exists(folder + name)) files << name;
	}
	for (const QString &name : std::as_const(files))
		text += QStringLiteral("\n\n") + name + QStringLiteral("\n\n") + read(name);
	return text;
}
