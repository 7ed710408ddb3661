/*
 * Starts the configured program as a detached process, with the caller's names filled into its
 * arguments. The command line is split first and the names are inserted afterwards.
 */
#include "model/core/IncomingCallProgram.h"

#include "base/LogCategories.h"

#include <QProcess>

namespace {
// "$1" and "$2" replaced in one pass: an inserted value is never read again.
QString substitute(const QString &argument, const QString &userName, const QString &displayName) {
	QString out;
	out.reserve(argument.size());
	for (qsizetype i = 0; i < argument.size(); ++i) {
		// "$12" gives the user name followed by "2", while a lone "$" at the end is copied as it
		// is.
		if (argument.at(i) == '$' && i + 1 < argument.size() &&
		    (argument.at(i + 1) == '1' || argument.at(i + 1) == '2')) {
			out += argument.at(i + 1) == '1' ? userName : displayName;
			++i;
		} else
			out += argument.at(i);
	}
	return out;
}
} // namespace

bool IncomingCallProgram::run(const QString &commandLine, const QString &userName, const QString &displayName) {
	QStringList words = QProcess::splitCommand(commandLine);
	if (words.isEmpty()) return false;
	const QString program = words.takeFirst();
	// Since the words are already split, a display name such as "Ann Lee" stays one argument. The
	// program name itself was taken out before and gets no substitution.
	for (auto &word : words)
		word = substitute(word, userName, displayName);
	QProcess process;
	process.setProgram(program);
	process.setArguments(words);
	process.setStandardInputFile(QProcess::nullDevice());
	process.setStandardOutputFile(QProcess::nullDevice());
	process.setStandardErrorFile(QProcess::nullDevice());
	if (process.startDetached()) return true;
	qCWarning(lcUi).noquote()
	    << QStringLiteral("[Utils]: Failed to start process `%1`: %2").arg(program, process.errorString());
	return false;
}
