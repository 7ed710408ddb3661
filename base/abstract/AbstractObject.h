#pragma once

#include <QString>

// Second base of every model, core, list and proxy that logs: gives the class
// name and the log prefix "[Class]: %1".
class AbstractObject {
public:
	virtual ~AbstractObject() = default;
	virtual QString getClassName() const = 0;
	// The prefix with one free placeholder for the message.
	virtual QString logFormat() const;
	// Shorthand: the prefix filled with `message`.
	QString log(const QString &message) const { return logFormat().arg(message); }

protected:
	// The prefix of an object QML names: "[Class]: name %1".
	QString logFormatNamed(const QString &qmlName) const;
};

// Declares and defines getClassName for a class deriving from AbstractObject.
#define DECLARE_ABSTRACT_OBJECT                                                                                        \
public:                                                                                                                \
	QString getClassName() const override;                                                                             \
                                                                                                                       \
private:

#define DEFINE_ABSTRACT_OBJECT(CLASS)                                                                                  \
	QString CLASS::getClassName() const {                                                                              \
		return QStringLiteral(#CLASS);                                                                                 \
	}
