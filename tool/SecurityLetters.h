#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The letter pairs a call's security check offers: the right one among others drawn at random.
class SecurityLetters {
	// The catalogues hold these texts under the helpers' historical context.
	Q_DECLARE_TR_FUNCTIONS(Utils)
public:
	static QStringList generateSecurityLettersArray(int arraySize, int correctIndex, const QString &correctCode);
	static int getRandomIndex(int size);
};
