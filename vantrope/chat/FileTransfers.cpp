/*
 * Uploads and downloads files over HTTP and reports progress and outcome through the event queue
 * instead of calling back directly. upload and download each prepare a reply and a Transfer, then
 * pass both to start, which files the Transfer under a key and connects the finish handler. That
 * handler takes the entry out of the table, settles the target file of a download and posts the
 * outcome. cancel only marks the transfer and aborts its reply, leaving the rest to the same
 * handler. A returned 0 means that nothing was started and no callback will come.
 */
#include "vantrope/chat/FileTransfers.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

struct FileTransfers::Transfer {
	// Turns null by itself once Qt deletes the reply.
	QPointer<QNetworkReply> reply;
	QObject *context = nullptr;        // the handlers', a child of mExchanges
	std::unique_ptr<QSaveFile> target; // downloads
	// One of the two callbacks is set; the finish handler tells them apart by target.
	Uploaded uploaded;
	Downloaded downloaded;
	bool cancelled = false;
	// Kept apart from cancelled: the abort after a failed write must end as Failed, not Cancelled.
	bool writeFailed = false;
};

namespace {
// A peer's address may name a local file or a resource: only the network is asked.
bool isWebAddress(const QUrl &url) {
	return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}
} // namespace

FileTransfers::FileTransfers(std::shared_ptr<EventQueue> events) : mEvents(std::move(events)) {}

FileTransfers::~FileTransfers() {
	// The handlers go first: aborting the replies must reach none of them.
	mExchanges.reset();
	// What is left here was still running; its done is not called.
	for (auto &[key, transfer] : mTransfers) {
		transfer->cancelled = true;
		if (transfer->target) transfer->target->cancelWriting();
		if (transfer->reply) {
			transfer->reply->abort();
			transfer->reply->deleteLater();
		}
	}
}

void FileTransfers::post(std::function<void()> event) {
	mEvents->post(std::move(event));
}

int FileTransfers::upload(const std::string &server, const std::string &path, const std::string &name,
                          const std::string &contentType, Progress progress, Uploaded done) {
	const QUrl url(QString::fromStdString(server));
	auto file = std::make_unique<QFile>(QString::fromStdString(path));
	if (!isWebAddress(url) || !file->open(QIODevice::ReadOnly)) return 0;
	auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
	QHttpPart part;
	QString fileName =
	    QString::fromStdString(name.empty() ? QFileInfo(file->fileName()).fileName().toStdString() : name);
	// A quote or line break would end the header value early: a"b.txt becomes a_b.txt.
	fileName.replace('"', '_').replace('\r', '_').replace('\n', '_');
	part.setHeader(QNetworkRequest::ContentDispositionHeader,
	               QString("form-data; name=\"File\"; filename=\"%1\"").arg(fileName));
	part.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(contentType));
	part.setBodyDevice(file.get());
	// The file is read while the request is being sent, so it belongs to the form, the form to the
	// reply, and all three go together.
	file.release()->setParent(form);
	form->append(part);
	QNetworkRequest request(url);
	auto *reply = mManager.post(request, form);
	form->setParent(reply);
	auto transfer = std::make_unique<Transfer>();
	transfer->context = new QObject(mExchanges.get());
	transfer->uploaded = std::move(done);
	QObject::connect(
	    reply, &QNetworkReply::uploadProgress, transfer->context, [this, progress](qint64 sent, qint64 total) {
		    // Qt gives -1 for an unknown total; such steps are not reported.
		    if (progress && total > 0)
			    post([progress, sent, total] { progress(static_cast<size_t>(sent), static_cast<size_t>(total)); });
	    });
	return start(reply, std::move(transfer), nullptr);
}

int FileTransfers::download(const std::string &address, const std::string &path, Progress progress, Downloaded done) {
	const QUrl url(QString::fromStdString(address));
	if (!isWebAddress(url) || path.empty()) return 0;
	auto transfer = std::make_unique<Transfer>();
	transfer->target = std::make_unique<QSaveFile>(QString::fromStdString(path));
	// Written beside the target and renamed over it once complete: never half a file under its name.
	if (!transfer->target->open(QIODevice::WriteOnly)) {
		logWarning("Chat: cannot write the download " + path + ": " + transfer->target->errorString().toStdString());
		return 0;
	}
	transfer->downloaded = std::move(done);
	transfer->context = new QObject(mExchanges.get());
	auto *reply = mManager.get(QNetworkRequest(url));
	auto *raw = transfer.get();
	// raw stays valid when start moves the unique_ptr into the table: the Transfer itself does not
	// move.
	QObject::connect(reply, &QNetworkReply::readyRead, transfer->context, [raw, reply] {
		const QByteArray data = reply->readAll();
		if (!raw->writeFailed && raw->target->write(data) != data.size()) {
			raw->writeFailed = true;
			reply->abort();
		}
	});
	QObject::connect(
	    reply, &QNetworkReply::downloadProgress, transfer->context, [this, progress](qint64 received, qint64 total) {
		    if (progress)
			    post([progress, received, total] {
				    // With an unknown total of -1, 500 bytes received are reported as 500 of 500.
				    progress(static_cast<size_t>(received), static_cast<size_t>(std::max<qint64>(total, received)));
			    });
	    });
	return start(reply, std::move(transfer), nullptr);
}

int FileTransfers::start(QNetworkReply *reply, std::unique_ptr<Transfer> transfer, Progress) {
	const int key = mNextKey++;
	transfer->reply = reply;
	// Read before the move below leaves transfer empty.
	QObject *context = transfer->context;
	mTransfers[key] = std::move(transfer);
	QObject::connect(reply, &QNetworkReply::finished, context, [this, key, reply] {
		auto found = mTransfers.find(key);
		if (found == mTransfers.end()) return;
		auto transfer = std::move(found->second);
		// Out of the table first, so a later cancel of this key does nothing.
		mTransfers.erase(found);
		transfer->context->deleteLater();
		reply->deleteLater();
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
		const Outcome outcome = transfer->cancelled ? Outcome::Cancelled : ok ? Outcome::Done : Outcome::Failed;
		if (!ok && !transfer->cancelled)
			logWarning("Chat: file transfer failed: " + reply->errorString().toStdString());
		if (transfer->target) {
			// Picks up bytes that no readyRead has taken yet.
			if (outcome == Outcome::Done) transfer->target->write(reply->readAll());
			const bool kept = outcome == Outcome::Done && !transfer->writeFailed && transfer->target->commit();
			if (!kept) transfer->target->cancelWriting();
			const Outcome final = outcome == Outcome::Done && !kept ? Outcome::Failed : outcome;
			post([done = std::move(transfer->downloaded), final] { done(final); });
		} else {
			const std::string description = ok ? reply->readAll().toStdString() : std::string();
			post([done = std::move(transfer->uploaded), outcome, description] { done(outcome, description); });
		}
	});
	return key;
}

void FileTransfers::cancel(int key) {
	const auto found = mTransfers.find(key);
	if (found == mTransfers.end()) return;
	// Set before the abort, which can run the finish handler at once.
	found->second->cancelled = true;
	if (found->second->reply) found->second->reply->abort();
}

} // namespace vantrope::internal
