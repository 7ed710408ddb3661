#pragma once

#include <QSet>
#include <QTranslator>

// A translator that logs the texts of QML views missing from its catalogue, so
// that gaps show in the log. Views translate with their file's base name as
// context; only those contexts are logged.
class DefaultTranslatorCore : public QTranslator {
public:
	explicit DefaultTranslatorCore(QObject *parent = nullptr);

	QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
	                  int n = -1) const override;

private:
	// Base names of the QML views compiled in: the contexts whose missing texts are logged.
	static const QSet<QString> &qmlContexts();
};
