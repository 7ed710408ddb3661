#pragma once

// Files of the chat tests: random contents, their digests, attachments made of them, and the
// file-sharing server they travel through.

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

#include "ServerProcess.h"
#include "TestPeers.h"
#include "vantrope/Content.h"

namespace chatfixtures {

inline QByteArray digestOf(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(&file);
	return hash.result();
}

inline bool writeRandomFile(const QString &path, qint64 size) {
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return false;
	QByteArray block(1 << 20, Qt::Uninitialized);
	for (qint64 written = 0; written < size; written += block.size()) {
		QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
		file.write(block.constData(), std::min<qint64>(block.size(), size - written));
	}
	return true;
}

// An attachment of the file at `path`.
inline std::shared_ptr<vantrope::Content> fileContent(const QString &path, const char *type = "application",
                                                      const char *subtype = "octet-stream") {
	auto content = std::make_shared<vantrope::Content>();
	content->setType(type);
	content->setSubtype(subtype);
	content->setSize(static_cast<size_t>(QFileInfo(path).size()));
	content->setName(QFileInfo(path).fileName().toStdString());
	content->setFilePath(path.toStdString());
	return content;
}

// The file-sharing server `script` on a free port of the loopback, keeping its files in `folder`
// (answering slowly when asked): its upload address, or empty when it did not start.
inline QString startFileServer(testpeers::ServerProcess &server, const QString &script, const QString &folder,
                               bool slow = false) {
	QDir().mkpath(folder);
	const quint16 port = testpeers::freePort();
	QStringList arguments{script, QString::number(port), folder};
	if (slow) arguments << "slow";
	const QString error = server.launch("python3", arguments, folder + ".log", {{port}});
	if (!error.isEmpty()) {
		qWarning() << error;
		return {};
	}
	return QString("http://127.0.0.1:%1/upload").arg(port);
}

} // namespace chatfixtures
