#pragma once

// Files of the chat tests: random contents, their digests, and attachments made of them.

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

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

} // namespace chatfixtures
