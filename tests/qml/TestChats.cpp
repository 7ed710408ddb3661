/*
 * Makes chat contents, conversation notices and sample files for QML tests. Contents and events
 * come from the SIP library and are wrapped in core objects inside the SIP thread; the GUI objects
 * around them are then made in the calling thread and handed to the QML engine. The file writers
 * return a path that fileContent() or voiceContent() can take, or an empty string when writing
 * failed.
 */
#include "TestChats.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/EventLogGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/EventLog.h"
#include "vantrope/Factory.h"

#include "tool/image/QExifHeader.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <cmath>

namespace {
// Runs `make` in the SIP thread and wraps its result. A null content gives a null object instead
// of a wrapper around nothing.
ChatMessageContentGui *contentOf(const std::function<std::shared_ptr<vantrope::Content>()> &make) {
	QSharedPointer<ChatMessageContentCore> core;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&core, &make]() {
		if (auto content = make()) core = ChatMessageContentCore::create(content, nullptr);
	});
	auto *gui = core ? new ChatMessageContentGui(core) : nullptr;
	// Nothing in C++ keeps this object, so the engine has to free it once no script refers to it.
	if (gui) QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
	return gui;
}
QString testFilePath(const QString &name) {
	QDir().mkpath(QDir::homePath() + "/test-files");
	return QDir::homePath() + "/test-files/" + name;
}
} // namespace

ChatMessageContentGui *TestChats::textContent(const QString &text) {
	return contentOf([text]() { return vantrope::Content::createText(text.toStdString()); });
}

ChatMessageContentGui *TestChats::fileContent(const QString &path) {
	return contentOf([path]() { return vantrope::Factory::get()->createContentFromFile(path.toStdString()); });
}

QVariantList TestChats::conversationNotices(const QString &peer, const QString &subject) {
	QList<QSharedPointer<EventLogCore>> cores;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&cores, peer, subject]() {
		auto core = CoreModel::getInstance()->getCore();
		auto params = core->createConferenceParams(nullptr);
		params->enableChat(true);
		params->enableGroup(false);
		params->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
		auto room = core->createChatRoom(params, {vantrope::Factory::get()->createAddress(peer.toStdString())});
		if (!room) return;
		room->setSubject(subject.toStdString());
		// Three separate changes, so that the history gets a notice for turning on, for the new
		// duration and for turning off. Their order is the order of the notices.
		room->activateEphemeral(60, 0);
		room->activateEphemeral(3600, 0);
		room->deactivateEphemeral();
		for (const auto &event : room->getHistoryEvents())
			if (event->getType() != vantrope::EventLog::Type::ConferenceChatMessage)
				cores.append(EventLogCore::create(event, room));
	});
	QVariantList notices;
	for (const auto &core : cores) {
		auto *gui = new EventLogGui(core);
		QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
		notices.append(QVariant::fromValue(gui));
	}
	return notices;
}

QString TestChats::writeFile(const QString &name, int size) {
	const QString path = testFilePath(name);
	QFile file(path);
	// Bytes of no text, so that only the name tells the kind.
	QByteArray bytes(size, '\0');
	// The values repeat after 256 bytes: a size of 300 gives 0 to 255, then 0 to 43.
	for (int i = 0; i < size; ++i)
		bytes[i] = char(i % 256);
	if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size) return {};
	return path;
}

QString TestChats::writePhoto(const QString &name, int width, int height, int orientation) {
	const QString path = testFilePath(name);
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(Qt::blue);
	// The left half is red and the right half stays blue, so a turned or mirrored picture can be
	// told from the plain one. The temporary painter ends with this statement, before the image is
	// saved.
	QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
	if (!image.save(path, "JPG")) return {};
	if (orientation > 0) {
		QExifHeader header;
		header.setValue(QExifHeader::Orientation, QExifValue(quint16(orientation)));
		// The header is written into the JPEG already saved above, so the image has to be on disk
		// first.
		if (!header.saveJpegFile(path)) return {};
	}
	return path;
}

QString TestChats::writeHex(const QString &name, const QString &hex) {
	const QString path = testFilePath(name);
	// Characters that are not hexadecimal digits are skipped, so the bytes may be spaced out: "0a
	// ff" gives 10 and 255.
	const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
	return path;
}

ChatMessageContentGui *TestChats::voiceContent(const QString &path, int durationMs) {
	return contentOf([path, durationMs]() {
		auto content = vantrope::Factory::get()->createContentFromFile(path.toStdString());
		if (!content) return content;
		content->setType("audio");
		content->setSubtype("wav");
		content->setParameter("voice-recording", "yes");
		// The duration is the caller's word and is not measured from the file, so the two may
		// differ.
		content->setFileDuration(durationMs);
		return content;
	});
}

QString TestChats::writeTone(const QString &name, int durationMs) {
	const QString path = testFilePath(name);
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return {};
	const int rate = 8000;
	// Multiplied in 64 bits, because 8000 times 300000 ms would overflow an int. 500 ms give 4000
	// samples.
	const quint32 samples = quint32(qint64(rate) * durationMs / 1000);
	QDataStream out(&file);
	out.setByteOrder(QDataStream::LittleEndian);
	out.writeRawData("RIFF", 4);
	// The size that follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
	// header, then two per sample. 4000 samples give 8036.
	out << quint32(36 + samples * 2);
	out.writeRawData("WAVEfmt ", 8);
	out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
	out.writeRawData("data", 4);
	out << quint32(samples * 2);
	for (quint32 i = 0; i < samples; ++i)
		out << qint16(12000 * std::sin(2 * M_PI * 440 * i / rate));
	return out.status() == QDataStream::Ok ? path : QString();
}
