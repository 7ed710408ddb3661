#pragma once

// The test classes of the utilities that need no SIP thread, run by one main (main.cpp).

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

namespace utilstests {

using Factory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<Factory> &registry() {
	static std::vector<Factory> factories;
	return factories;
}

template <class T> struct Register {
	Register() {
		registry().push_back([]() { return std::make_unique<T>(); });
	}
};

// The application's catalogue of `language` ("en", "fr", "de") installed, and that language's
// locale made the default, while it lives.
class Language {
public:
	explicit Language(const QString &language) : mPrevious(QLocale()) {
		mLoaded = mTranslator.load(QStringLiteral(":/utils-test/languages/%1.qm").arg(language)) &&
		          QCoreApplication::installTranslator(&mTranslator);
		QLocale::setDefault(QLocale(language));
	}
	~Language() {
		QCoreApplication::removeTranslator(&mTranslator);
		QLocale::setDefault(mPrevious);
	}
	bool loaded() const { return mLoaded; }

private:
	QTranslator mTranslator;
	QLocale mPrevious;
	bool mLoaded = false;
};

} // namespace utilstests

#define UTILS_TEST(Class) static utilstests::Register<Class> register##Class;
