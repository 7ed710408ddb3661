/*
 * Unpacks a bzip2 archive into one file. extract() checks the input, clears the old target and
 * starts a zero timer; runExtraction() then decompresses everything in one go in this object's
 * thread, which is blocked meanwhile, and turns the result into a signal. Each outcome passes
 * through clean(), which drops the timer and the extracting flag before the signal goes out, so a
 * slot may start the next extraction. File, folder and name are locked while the flag is set.
 */
#include "core/file/FileExtractor.h"

#include "base/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <bzlib.h>

DEFINE_ABSTRACT_OBJECT(FileExtractor)

namespace {
// bzip2's own exit code for a damaged or truncated archive.
constexpr int kBadArchiveCode = 2;

// One decompression stream, ended whatever happens.
class Bzip2Stream {
public:
	~Bzip2Stream() { end(); }
	bool isOpen() const { return mOpen; }
	bool begin() {
		// Init clears the structure but the input the caller gave.
		char *input = state.next_in;
		const unsigned available = state.avail_in;
		// The structure must be zeroed before init, as null allocators select the library's own.
		// The input is put back because an archive may hold several streams: if the first uses
		// 40000 of 65536 bytes read, the next begins with the remaining 25536.
		state = bz_stream{};
		state.next_in = input;
		state.avail_in = available;
		mOpen = BZ2_bzDecompressInit(&state, 0, 0) == BZ_OK;
		return mOpen;
	}
	// May be called twice: the flag makes the destructor harmless after a normal end and covers
	// the early returns.
	void end() {
		if (mOpen) BZ2_bzDecompressEnd(&state);
		mOpen = false;
	}
	bz_stream state{};

private:
	bool mOpen = false;
};
} // namespace

FileExtractor::FileExtractor(QObject *parent) : QObject(parent) {}

FileExtractor::Result FileExtractor::decompress(const QString &archivePath, const QString &targetPath) {
	QFile in(archivePath);
	if (!in.open(QIODevice::ReadOnly)) return Result::BadArchive;
	// Writes to a temporary file until commit(); every early return below discards it, so no
	// partial target appears.
	QSaveFile out(targetPath);
	if (!out.open(QIODevice::WriteOnly)) return Result::OutputError;
	Bzip2Stream stream;
	static constexpr qint64 kChunk = 1 << 16;
	QByteArray input(kChunk, Qt::Uninitialized);
	QByteArray output(kChunk, Qt::Uninitialized);
	int streams = 0;
	bool pending = false; // the output was filled: more may come without new input
	for (;;) {
		// Reads only when the input is used up and the last call left room in the output. A call
		// that filled all 65536 bytes may have more to give, so it is repeated first without new
		// input.
		if (stream.state.avail_in == 0 && !pending) {
			const qint64 read = in.read(input.data(), kChunk);
			if (read < 0) return Result::BadArchive;
			if (read == 0) break;
			stream.state.next_in = input.data();
			stream.state.avail_in = unsigned(read);
		}
		// Opens the first stream and any that follows it. Bytes after the last stream that are not
		// bzip2 data therefore fail the whole archive.
		if (!stream.isOpen() && !stream.begin()) return Result::BadArchive;
		stream.state.next_out = output.data();
		stream.state.avail_out = unsigned(kChunk);
		const int status = BZ2_bzDecompress(&stream.state);
		if (status != BZ_OK && status != BZ_STREAM_END) return Result::BadArchive;
		const qint64 produced = kChunk - stream.state.avail_out;
		if (produced > 0 && out.write(output.constData(), produced) != produced) return Result::OutputError;
		// At the end of a stream nothing is held back, even if the output is exactly full.
		pending = status == BZ_OK && stream.state.avail_out == 0;
		if (status == BZ_STREAM_END) {
			stream.end();
			++streams;
		}
	}
	// The input ended inside a stream: truncated.
	if (stream.isOpen() || streams == 0) return Result::BadArchive;
	return out.commit() ? Result::Done : Result::OutputError;
}

void FileExtractor::extract() {
	if (mExtracting) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to extract file. Already extracting!"));
		return;
	}
	setExtracting(true);
	const QFileInfo archive(mFile);
	if (!archive.isReadable()) {
		// No bzip2 code applies here: the archive is missing or unreadable.
		emitExtractFailed(-1);
		return;
	}
	// Without a chosen name only the last suffix goes: "data.tar.bz2" gives "data.tar".
	const QString name = mExtractName.isEmpty() ? archive.completeBaseName() : mExtractName;
	mExtractPath = QDir::cleanPath(mExtractFolder) + QDir::separator() + name;
	// The old target goes first, so after a failed extraction neither an old nor a new file is
	// there.
	if (QFile::exists(mExtractPath) && !QFile::remove(mExtractPath)) {
		emitOutputError();
		return;
	}
	// clean() discards the timer, so each run makes its own.
	if (!mTimer) {
		mTimer = new QTimer(this);
		mTimer->setSingleShot(true);
		connect(mTimer, &QTimer::timeout, this, &FileExtractor::runExtraction);
	}
	setTotalBytes(archive.size());
	// Lets extract() return before the blocking work starts.
	mTimer->start(0);
}

void FileExtractor::runExtraction() {
	switch (decompress(mFile, mExtractPath)) {
	case Result::Done:
		// Both counters are in archive bytes; progress jumps to the total at the end.
		setReadBytes(mTotalBytes);
		emitExtractFinished();
		break;
	case Result::BadArchive:
		emitExtractFailed(kBadArchiveCode);
		break;
	case Result::OutputError:
		emitOutputError();
		break;
	}
}

void FileExtractor::clean() {
	if (mTimer) {
		mTimer->stop();
		// Deferred, because this usually runs inside the timer's own timeout.
		mTimer->deleteLater();
		mTimer.clear();
	}
	setExtracting(false);
}

void FileExtractor::emitExtractFinished() {
	clean();
	emit extractFinished();
}

void FileExtractor::emitExtractFailed(int code) {
	clean();
	qCWarning(lcCore) << QStringLiteral("Unable to extract file with bzip2: `%1` (code: %2).").arg(mFile).arg(code);
	emit extractFailed();
}

void FileExtractor::emitOutputError() {
	clean();
	qCWarning(lcCore) << QStringLiteral("Could not write into `%1`.").arg(mExtractPath);
	emit extractFailed();
}

bool FileExtractor::remove() {
	return !mExtractPath.isEmpty() && QFile::exists(mExtractPath) && QFile::remove(mExtractPath);
}

void FileExtractor::setFile(const QString &file) {
	// The archive path is read only when the timer fires, so a change after extract() would unpack
	// another file.
	if (mExtracting) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to set file, a file is extracting."));
		return;
	}
	if (file == mFile) return;
	mFile = file;
	emit fileChanged(mFile);
}

void FileExtractor::setExtractFolder(const QString &folder) {
	if (mExtracting) {
		qCWarning(lcCore).noquote() << log(QStringLiteral("Unable to set extract folder, a file is extracting."));
		return;
	}
	if (folder == mExtractFolder) return;
	mExtractFolder = folder;
	emit extractFolderChanged(mExtractFolder);
}

void FileExtractor::setExtractName(const QString &name) {
	if (mExtracting) {
		qCWarning(lcCore) << QStringLiteral("Unable to set extract name, a file is extracting.");
		return;
	}
	if (name == mExtractName) return;
	mExtractName = name;
	emit extractNameChanged(mExtractName);
}

void FileExtractor::setExtracting(bool extracting) {
	if (extracting == mExtracting) return;
	mExtracting = extracting;
	emit extractingChanged(mExtracting);
}

// Signals even an unchanged value, unlike the setters above.
void FileExtractor::setReadBytes(qint64 readBytes) {
	mReadBytes = readBytes;
	emit readBytesChanged(mReadBytes);
}

void FileExtractor::setTotalBytes(qint64 totalBytes) {
	mTotalBytes = totalBytes;
	emit totalBytesChanged(mTotalBytes);
}
