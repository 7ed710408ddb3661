/*
 * Diverts the log messages of chosen categories into a shared list that a test empties with
 * take(). After install(), the filter turns debug output on for those categories and the handler
 * stores their text, while other messages go on to the previous handler. The state is static
 * because Qt takes plain function pointers here.
 */
#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

// Records the messages of the given logging categories, debug level included
// (the test runner switches debug output off).
class LogCapture {
public:
	static void install(const QStringList &categories) {
		// Set first: installFilter() runs filter() over the categories already registered, and
		// filter() reads this list.
		sCategories = categories;
		sPreviousHandler = qInstallMessageHandler(handler);
		sPreviousFilter = QLoggingCategory::installFilter(filter);
	}
	static QStringList take() {
		QMutexLocker lock(&sMutex);
		return std::exchange(sMessages, {});
	}

private:
	static void filter(QLoggingCategory *category) {
		if (sPreviousFilter) sPreviousFilter(category);
		if (sCategories.contains(QLatin1String(category->categoryName()))) category->setEnabled(QtDebugMsg, true);
	}
	static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
		if (context.category && sCategories.contains(QLatin1String(context.category))) {
			QMutexLocker lock(&sMutex);
			sMessages.append(message);
		} else if (sPreviousHandler) {
			sPreviousHandler(type, context, message);
		}
	}
	static inline QStringList sCategories;
	static inline QStringList sMessages;
	static inline QMutex sMutex;
	static inline QtMessageHandler sPreviousHandler = nullptr;
	static inline QLoggingCategory::CategoryFilter sPreviousFilter = nullptr;
};
