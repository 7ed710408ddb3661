#pragma once

// A core model for the tool tests, run in the test's own thread: the model
// layer's functions are then called where the core lives, as in the SIP thread.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include "model/core/CoreModel.h"

namespace tooltest {

// Writes `rc` (the configuration text; "$DIR" stands for the test folder) and starts a core model on it.
inline std::shared_ptr<CoreModel> startCore(const QTemporaryDir &dir, const QString &rc) {
	QFile file(dir.filePath("vantroperc"));
	if (!file.open(QIODevice::WriteOnly)) return nullptr;
	file.write(QString(rc).replace("$DIR", dir.path()).toUtf8());
	file.close();
	auto model = CoreModel::create(dir.filePath("vantroperc"), QThread::currentThread());
	model->start();
	return model;
}

// The application's own catalogue, compiled into the test's resources.
inline bool installCatalogue(QTranslator &translator, const QString &language) {
	return translator.load(QStringLiteral(":/tool-test/languages/%1.qm").arg(language)) &&
	       QCoreApplication::installTranslator(&translator);
}

} // namespace tooltest
