/*
 * Joins the log files of a folder, compresses them and posts them as a form to a web server, then
 * reports the address it answers with. upload() checks the address, the busy flag and the logs in
 * turn, and a refusal calls finished before it returns; otherwise the outcome comes from the
 * reply's finished signal. mBusy and mExchange mark the running transfer and are cleared before
 * finished is called.
 */
#include "vantrope/upload/LogUploader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <zlib.h>

namespace vantrope::internal {

LogUploader::LogUploader() = default;

LogUploader::~LogUploader() {
	// The handlers go first: aborting the running reply must reach none of them.
	mExchange.reset();
	delete mNetwork;
}

QByteArray LogUploader::collect(const QString &folder, const QString &prefix) {
	// The prefix is escaped so that a dot in it matches only a dot. With prefix "app", "app2.log"
	// gives 2 and "app.log" captures no digits, which toInt() turns into 0, so it sorts last as
	// the newest.
	const QRegularExpression name("^" + QRegularExpression::escape(prefix) + "(\\d*)\\.log$");
	std::vector<std::pair<int, QString>> files;
	for (const QString &file : QDir(folder).entryList(QDir::Files)) {
		const auto match = name.match(file);
		if (match.hasMatch()) files.emplace_back(match.captured(1).toInt(), file);
	}
	// "<prefix>2.log" is older than "<prefix>1.log", which is older than "<prefix>.log".
	std::sort(files.begin(), files.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
	QByteArray data;
	for (const auto &[index, file] : files) {
		QFile log(QDir(folder).filePath(file));
		// A file that can't be opened is left out; the others are still sent.
		if (log.open(QIODevice::ReadOnly)) data += log.readAll();
	}
	return data;
}

QByteArray LogUploader::gzip(const QByteArray &data) {
	z_stream stream = {};
	// 16 more window bits: a gzip header and trailer around the deflate data.
	if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
	// deflateBound gives the worst-case size, so the single deflate call below has room to finish;
	// the buffer is then cut to what was written.
	QByteArray out(static_cast<int>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
	stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
	stream.avail_in = static_cast<uInt>(data.size());
	stream.next_out = reinterpret_cast<Bytef *>(out.data());
	stream.avail_out = static_cast<uInt>(out.size());
	const int result = deflate(&stream, Z_FINISH);
	out.resize(static_cast<int>(stream.total_out));
	deflateEnd(&stream);
	return result == Z_STREAM_END ? out : QByteArray();
}

void LogUploader::upload(const std::string &url, const std::string &folder, const std::string &prefix,
                         Finished finished, Progress progress) {
	const QUrl target(QString::fromStdString(url));
	if (url.empty() || !target.isValid() || (target.scheme() != "https" && target.scheme() != "http")) {
		finished(false, url.empty() ? "No log upload server is configured" : "Invalid log upload address: " + url);
		return;
	}
	if (mBusy) {
		finished(false, "An upload of the logs is already under way");
		return;
	}
	const QByteArray logs = collect(QString::fromStdString(folder), QString::fromStdString(prefix));
	if (logs.isEmpty()) {
		finished(false, "The log collection is empty");
		return;
	}
	if (!mNetwork) mNetwork = new QNetworkAccessManager();
	auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
	QHttpPart file;
	const QString fileName =
	    QString::fromStdString(prefix) + "_" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-hhmmss") + ".log.gz";
	file.setHeader(QNetworkRequest::ContentTypeHeader, "application/gzip");
	file.setHeader(QNetworkRequest::ContentDispositionHeader,
	               QString("form-data; name=\"File\"; filename=\"%1\"").arg(fileName));
	file.setBody(gzip(logs));
	form->append(file);
	QNetworkRequest request(target);
	request.setTransferTimeout(kTimeoutMs);
	QNetworkReply *reply = mNetwork->post(request, form);
	// The form must outlive the transfer that reads it; as the reply's child it is deleted with
	// it.
	form->setParent(reply);
	mBusy = true;
	mExchange = std::make_unique<QObject>();
	QObject::connect(reply, &QNetworkReply::uploadProgress, mExchange.get(), [progress](qint64 sent, qint64 total) {
		// Qt gives a total of -1 when the size is unknown, which would become a huge size_t.
		if (progress && total > 0) progress(static_cast<size_t>(sent), static_cast<size_t>(total));
	});
	QObject::connect(reply, &QNetworkReply::finished, mExchange.get(), [this, reply, finished]() {
		mBusy = false;
		// Deletion is put off because this handler belongs to the context. Emptying mExchange and
		// mBusy first lets finished start another upload.
		mExchange.release()->deleteLater();
		reply->deleteLater();
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		// Without an HTTP response the attribute is missing and status is 0, which also counts as
		// a failure.
		if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
			finished(false, reply->errorString().toStdString());
			return;
		}
		// The server answers with the address of the uploaded file.
		const QString answer = QString::fromUtf8(reply->readAll()).trimmed().section('\n', 0, 0).trimmed();
		// Only the first line of the answer counts; one of nothing but white space ends up empty
		// here.
		if (answer.isEmpty()) {
			finished(false, "The log upload server gave no address");
			return;
		}
		finished(true, answer.toStdString());
	});
}

} // namespace vantrope::internal
