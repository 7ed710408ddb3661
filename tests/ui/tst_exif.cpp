// EXIF values and headers: what a value holds and gives, headers read from bytes built by
// hand in either byte order, hostile counts and offsets kept inside the data, and headers
// written, read back and put into JPEG streams.
#include "tool/image/QExifHeader.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// TIFF data written by hand: entries of one directory with their data right after them.
class Tiff {
public:
	// The constructor writes the 8-byte TIFF header: byte order mark, 42 and the offset 8 of the
	// primary directory. The first u16() a caller adds is therefore that directory's entry count.
	explicit Tiff(bool bigEndian) : mBig(bigEndian) {
		mBytes = bigEndian ? QByteArray("MM") : QByteArray("II");
		u16(42);
		u32(8);
	}
	Tiff &u16(quint16 v) {
		char b[2];
		mBig ? qToBigEndian(v, b) : qToLittleEndian(v, b);
		mBytes.append(b, 2);
		return *this;
	}
	Tiff &u32(quint32 v) {
		char b[4];
		mBig ? qToBigEndian(v, b) : qToLittleEndian(v, b);
		mBytes.append(b, 4);
		return *this;
	}
	Tiff &raw(const QByteArray &bytes) {
		mBytes.append(bytes);
		return *this;
	}
	// An entry takes 12 bytes. The field goes out as one 32-bit number in the chosen order, so a
	// Short held in it must sit in the half that comes first in the file: 6 for II, 0x00060000 for
	// MM.
	Tiff &entry(quint16 tag, quint16 type, quint32 count, quint32 field) {
		return u16(tag).u16(type).u32(count).u32(field);
	}
	Tiff &entryBytes(quint16 tag, quint16 type, quint32 count, const QByteArray &field) {
		// Padding with NULs or cutting to 4 bytes keeps the entry at 12 bytes, so the offsets
		// worked out by hand stay right.
		return u16(tag).u16(type).u32(count).raw(field.leftJustified(4, '\0', true));
	}
	qint64 size() const { return mBytes.size(); }
	QByteArray bytes() const { return mBytes; }

private:
	bool mBig;
	QByteArray mBytes;
};

// The bytes are taken by value because QBuffer needs an array it may change. The copy ends with
// the call, so what the tests look at later must already be in the header.
bool read(QExifHeader &header, QByteArray bytes) {
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadOnly);
	return header.readTiff(&buffer);
}

QByteArray written(QExifHeader &header) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	// The result is dropped here: a failed write shows up in the bytes the caller compares.
	header.writeTiff(&buffer);
	return bytes;
}

// Marker and length are big-endian in a JPEG, whatever the order of the TIFF data inside. The
// length counts its own two bytes but not the marker: a payload of 65 bytes gives 67. It has 16
// bits, so a payload may have 65533 bytes at most.
QByteArray segment(quint16 marker, const QByteArray &payload) {
	QByteArray bytes(4, '\0');
	qToBigEndian(marker, bytes.data());
	qToBigEndian(quint16(payload.size() + 2), bytes.data() + 2);
	return bytes + payload;
}

// The start of a JPEG is a bare marker without a length, so segment() cannot build it.
const QByteArray kSoi("\xFF\xD8", 2);

QByteArray exifSegment(const QByteArray &tiff) {
	// The explicit size 6 keeps both NULs of the head. Offsets in the TIFF data count from the
	// byte after it.
	return segment(0xFFE1, QByteArray("Exif\0\0", 6) + tiff);
}

// A primary directory with the orientation only.
QByteArray orientationTiff(quint16 orientation) {
	// The result has 8 + 2 + 12 + 4 = 26 bytes, a figure the JPEG tests below count on. In II
	// order the Short lands in the first two bytes of the field.
	Tiff tiff(false);
	tiff.u16(1).entry(274, 3, 1, orientation).u32(0);
	return tiff.bytes();
}

bool loadJpeg(QExifHeader &header, QByteArray bytes) {
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadOnly);
	return header.loadJpeg(&buffer);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestExif : public QObject {
	Q_OBJECT

private slots:
	void valuesHoldWhatTheyWereMadeOf() {
		const QExifValue null;
		QVERIFY(null.isNull());
		QCOMPARE(null.type(), QExifValue::Byte);
		QCOMPARE(null.count(), 0);
		QVERIFY(null.toString().isEmpty() && null.toByteList().isEmpty());
		// An empty byte list has the type and count of the null value, so only isNull() tells the
		// two apart.
		const QExifValue emptyBytes{QList<quint8>()};
		QVERIFY(!emptyBytes.isNull());
		QCOMPARE(emptyBytes.count(), 0);
		QVERIFY(QExifValue(null).isNull());

		const QExifValue ab(QStringLiteral("AB"));
		QCOMPARE(ab.type(), QExifValue::Ascii);
		// The count of a text includes its closing NUL, so "AB" counts 3, while toByteArray() and
		// toString() leave the NUL out.
		QCOMPARE(ab.count(), 3);
		QCOMPARE(ab.toByteArray(), QByteArray("AB"));
		QCOMPARE(ab.toString(), "AB");
		// The count is of encoded bytes, not characters: this one letter takes two bytes in UTF-8,
		// and the NUL makes three.
		QCOMPARE(QExifValue(QString(QChar(0xE9))).count(), 3);

		const QExifValue asciiCode(QStringLiteral("Hi"), QExifValue::AsciiCode);
		QCOMPARE(asciiCode.type(), QExifValue::Undefined);
		// A text with a character code starts with an 8-byte prefix naming the code and has no
		// closing NUL. toByteArray() shows the prefix, toString() strips it. The literal needs its
		// size, 10, because of the NULs inside.
		QCOMPARE(asciiCode.toByteArray(), QByteArray("ASCII\0\0\0Hi", 10));
		QCOMPARE(asciiCode.characterCode(), QExifValue::AsciiCode);
		QCOMPARE(asciiCode.toString(), "Hi");
		const QExifValue undefinedCode(QStringLiteral("Hi"), QExifValue::UndefinedCode);
		QCOMPARE(undefinedCode.toByteArray(), QByteArray(8, '\0') + "Hi");
		QCOMPARE(undefinedCode.characterCode(), QExifValue::UndefinedCode);
		QCOMPARE(undefinedCode.toString(), "Hi");
		const QExifValue unicode(QStringLiteral("Hi"), QExifValue::UnicodeCode);
		QCOMPARE(unicode.characterCode(), QExifValue::UnicodeCode);
		QCOMPARE(unicode.toString(), "Hi");
		// Whether a JIS encoder exists depends on the Qt build. Without one the text cannot be
		// encoded, and the value must be null rather than hold wrong bytes.
		if (!QStringEncoder("JIS X 0208").isValid())
			QVERIFY(QExifValue(QStringLiteral("Hi"), QExifValue::JisCode).isNull());
		// Eight bytes are a prefix with no text behind it, which counts as no code at all.
		const QExifValue prefixOnly(QByteArray("ASCII\0\0\0", 8));
		QCOMPARE(prefixOnly.characterCode(), QExifValue::NoCode);
		QVERIFY(prefixOnly.toString().isEmpty());
	}

	void conversionsKeepToTheirTypeAndCount_data() {
		QTest::addColumn<QExifValue>("value");
		QTest::addColumn<quint16>("toShort");
		QTest::addColumn<quint32>("toLong");
		QTest::addColumn<qint32>("toSignedLong");
		QTest::addColumn<int>("longListSize");
		// A single-value conversion of a list of two gives 0, not the first element.
		QTest::newRow("short of count 2") << QExifValue(QList<quint16>{1, 2}) << quint16(0) << 0u << 0 << 0;
		QTest::newRow("byte 200") << QExifValue(quint8(200)) << quint16(200) << 200u << 200 << 0;
		// Widening is allowed, narrowing is not: a Byte or Short converts to a Long, but a Long
		// gives 0 as a Short even when the number would fit.
		QTest::newRow("long 1") << QExifValue(quint32(1)) << quint16(0) << 1u << 1 << 1;
		QTest::newRow("short 0xFFFF") << QExifValue(quint16(0xFFFF)) << quint16(0xFFFF) << 65535u << 65535 << 0;
		// Long and signed Long convert by their bits: 0xFFFFFFFF becomes -1, and in the next row
		// -2 becomes 0xFFFFFFFE. A Short of 0xFFFF is widened first and stays 65535. The list
		// conversion is stricter and takes the unsigned Long only.
		QTest::newRow("long all ones") << QExifValue(quint32(0xFFFFFFFF)) << quint16(0) << 0xFFFFFFFFu << -1 << 1;
		QTest::newRow("signed long -2") << QExifValue(qint32(-2)) << quint16(0) << 0xFFFFFFFEu << -2 << 0;
		QTest::newRow("rational") << QExifValue(ExifRational{72, 1}) << quint16(0) << 0u << 0 << 0;
		QTest::newRow("text") << QExifValue(QStringLiteral("6")) << quint16(0) << 0u << 0 << 0;
	}
	void conversionsKeepToTheirTypeAndCount() {
		QFETCH(QExifValue, value);
		QTEST(value.toShort(), "toShort");
		QTEST(value.toLong(), "toLong");
		QTEST(value.toSignedLong(), "toSignedLong");
		// The cast matches the column's type: QTEST needs both sides to be of the same type.
		QTEST(int(value.toLongList().size()), "longListSize");
	}

	void dateTimesOnlyInTheirOneForm_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QDateTime>("expected");
		QTest::newRow("date and time") << "2024:02:29 13:05:09" << QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9));
		// Any other spelling must give an invalid QDateTime, which is what a default-made one is.
		QTest::newRow("hyphens") << "2024-02-29 13:05:09" << QDateTime();
		QTest::newRow("date alone") << "2024:02:29" << QDateTime();
		QTest::newRow("fractions") << "2024:02:29 13:05:09.5" << QDateTime();
	}
	void dateTimesOnlyInTheirOneForm() {
		QFETCH(QString, text);
		QTEST(QExifValue(text).toDateTime(), "expected");
		// The opposite direction does not depend on the row. The text has 19 characters, 20 with
		// the NUL; an invalid date becomes an empty text, of which only the NUL is counted.
		const QExifValue made(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
		QCOMPARE(made.toString(), "2024:03:01 08:00:00");
		QCOMPARE(made.count(), 20);
		QCOMPARE(QExifValue(QDateTime()).count(), 1);
	}

	void readsDirectoriesInEitherByteOrder_data() {
		QTest::addColumn<bool>("bigEndian");
		QTest::newRow("II") << false;
		QTest::newRow("MM") << true;
	}
	void readsDirectoriesInEitherByteOrder() {
		QFETCH(bool, bigEndian);
		Tiff tiff(bigEndian);
		// Primary at 8: 6 entries, next directory 0; data at 8 + 2 + 72 + 4 = 86.
		const quint32 data = 86;
		// The rational fills 86 to 94, the EXIF directory starts at 94 and the GPS directory at 94
		// + 2 + 24 = 120. Neither of these two has a next-directory offset after its entries.
		// Adding an entry anywhere moves all the offsets behind it. The tags are out of numerical
		// order, which the reader has to accept.
		tiff.u16(6)
		    .entry(274, 3, 1, bigEndian ? 0x00060000 : 6)
		    .entryBytes(0x9000, 7, 4, "0220")
		    .entryBytes(271, 2, 4, QByteArray("abc\0", 4))
		    .entry(282, 5, 1, data)
		    .entry(34665, 4, 1, data + 8)
		    .entry(34853, 4, 1, data + 8 + 2 + 24)
		    .u32(0);
		tiff.u32(72).u32(1);
		// EXIF directory: a version and the interoperability pointer, which is dropped.
		tiff.u16(2).entryBytes(36864, 7, 4, "0230").entry(40965, 4, 1, 0);
		// GPS directory: a byte list of 4 in the field.
		tiff.u16(1).entryBytes(0, 1, 4, QByteArray("\x02\x03\x00\x00", 4));

		QExifHeader header;
		QVERIFY(read(header, tiff.bytes()));
		QCOMPARE(header.value(QExifHeader::Orientation).toShort(), quint16(6));
		// 0x9000 is also the number of ExifVersion. Here it stands in the primary directory, so it
		// must be kept in the image group, apart from the "0230" of the EXIF group.
		QCOMPARE(header.value(QExifHeader::ImageTagId(0x9000)).toByteArray(), QByteArray("0220"));
		QCOMPARE(header.value(QExifHeader::Make).toString(), "abc");
		QCOMPARE(header.value(QExifHeader::Make).count(), 4);
		QCOMPARE(header.value(QExifHeader::XResolution).toRational().numerator, 72u);
		// The pointers only lead the reader to the other directories. They are not kept as values,
		// since their offsets would be stale once the header is written anew.
		QVERIFY(!header.contains(QExifHeader::ExifIfdPointer));
		QVERIFY(!header.contains(QExifHeader::GpsInfoIfdPointer));
		QCOMPARE(header.exifTagList(), QList<QExifHeader::ExifTagId>{QExifHeader::ExifVersion});
		QVERIFY(!header.contains(QExifHeader::InteroperabilityIfdPointer));
		QCOMPARE(header.value(QExifHeader::GpsVersionId).toByteList(), (QList<quint8>{2, 3, 0, 0}));
		// The byte order read is the one written back.
		QCOMPARE(written(header).left(2), bigEndian ? QByteArray("MM") : QByteArray("II"));
	}

	void directoryQuirks() {
		// A tag twice: the later value; a type without a value: entered as the null value.
		Tiff tiff(false);
		tiff.u16(4).entry(274, 3, 1, 3).entry(274, 3, 1, 8).entry(305, 11, 1, 0).entry(34665, 3, 1, 8).u32(0);
		QExifHeader header;
		// The expected warning has to be announced before the read that causes it. Qt Test also
		// fails the test if it never comes.
		QTest::ignoreMessage(QtWarningMsg, "Invalid Ifd Type 11");
		QVERIFY(read(header, tiff.bytes()));
		QCOMPARE(header.value(QExifHeader::Orientation).toShort(), quint16(8));
		// contains() is true although the value is null: the tag was seen, only its type could not
		// be read.
		QVERIFY(header.contains(QExifHeader::Software));
		QVERIFY(header.value(QExifHeader::Software).isNull());
		// An EXIF pointer that is a Short: no EXIF group.
		QVERIFY(header.exifTagList().isEmpty());
		QVERIFY(header.value(QExifHeader::ExifVersion).isNull());

		Tiff wrongMagic(true);
		QByteArray bytes = wrongMagic.bytes();
		// In MM order the low byte of the 42 is at index 3, so the magic number becomes 43.
		bytes[3] = 43;
		QVERIFY(!read(header, bytes));
		// The header still held the tags of the read before. A failed read has to clear them, yet
		// it keeps the byte order it met, as the MM written next shows.
		QVERIFY(header.imageTagList().isEmpty());
		QCOMPARE(written(header).left(2), QByteArray("MM"));
		QVERIFY(!read(header, "XX*\0"));
	}

	// Counts and offsets from the file never reach past the data: values are shortened to
	// what lies inside it, and nothing is reserved for what does not.
	void hostileCountsAndOffsetsStayInsideTheData_data() {
		QTest::addColumn<QByteArray>("tiff");
		QTest::addColumn<int>("longestValue");
		auto one = [](quint16 type, quint32 count, quint32 field) {
			// The directory ends at 8 + 2 + 12 = 22, and three 32-bit numbers follow it, so the
			// data is 34 bytes long with 12 of them from offset 22 on.
			Tiff tiff(false);
			tiff.u16(1).entry(700, type, count, field).u32(0).u32(1).u32(2);
			return tiff.bytes();
		};
		// The 12 bytes from 22 hold three Longs of 4 bytes. In the next row they hold one rational
		// of 8, and the 4 bytes left over are not used.
		QTest::newRow("long count 2^32-1") << one(4, 0xFFFFFFFF, 22) << 3;
		QTest::newRow("rational count 2^32-1") << one(5, 0xFFFFFFFF, 22) << 1;
		QTest::newRow("bytes beyond the data") << one(1, 100, 0xFFFFFFF0) << 0;
		QTest::newRow("text cut by the end") << one(2, 1000, 22) << 12;
		// 0x20000001 times 8 bytes is 0x100000008, which is only 8 in 32 bits. The size must be
		// worked out in a wider type. From offset 0 the 34 bytes hold four whole signed rationals.
		QTest::newRow("count times size overflows") << one(10, 0x20000001, 0) << 4;
		Tiff entries(false);
		entries.u16(0xFFFF).entry(274, 3, 1, 1);
		QTest::newRow("65535 entries, one there") << entries.bytes() << 1;
		Tiff primary(false);
		QByteArray beyond = primary.bytes();
		// This is the low byte of the primary directory's offset in II order: 8 becomes 255, far
		// beyond the 8 bytes there are.
		beyond[4] = char(0xFF);
		QTest::newRow("primary beyond the data") << beyond << 0;
		Tiff thumbnail(false);
		// The primary directory is empty and ends at 14, where its next-directory offset leads to
		// the thumbnail directory. That one gives an offset and a length near the 32-bit limit, so
		// adding the two would overflow.
		thumbnail.u16(0).u32(14).u16(2).entry(513, 4, 1, 0xFFFFFF00).entry(514, 4, 1, 0xFFFFFFFF);
		QTest::newRow("thumbnail beyond the data") << thumbnail.bytes() << 0;
		Tiff loop(false);
		// Both the EXIF pointer and the next-directory offset lead back to 8. The reader must not
		// follow them for ever.
		loop.u16(1).entry(34665, 4, 1, 8).u32(8);
		QTest::newRow("directories pointing at themselves") << loop.bytes() << 1;
	}
	void hostileCountsAndOffsetsStayInsideTheData() {
		QFETCH(QByteArray, tiff);
		QExifHeader header;
		// Damage behind a valid 8-byte header is no failure: the read succeeds with whatever could
		// be taken.
		QVERIFY(read(header, tiff));
		int longest = 0;
		for (auto tag : header.imageTagList())
			longest = std::max(longest, header.value(tag).count());
		for (auto tag : header.exifTagList())
			longest = std::max(longest, header.value(tag).count());
		QTEST(longest, "longestValue");
		QVERIFY(header.thumbnailImage().isNull());
	}

	void findsTheExifSegmentOfAJpeg_data() {
		QTest::addColumn<QByteArray>("jpeg");
		QTest::addColumn<bool>("loaded");
		const QByteArray exif = exifSegment(orientationTiff(6));
		const QByteArray jfif = segment(0xFFE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
		QTest::newRow("APP1 first") << kSoi + exif << true;
		QTest::newRow("JFIF before it") << kSoi + jfif + exif << true;
		QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n") + exif << false;
		// The search ends at the first APP1 segment, so an EXIF segment behind an XMP one is not
		// found.
		QTest::newRow("XMP first") << kSoi + segment(0xFFE1, "http://ns.adobe.com/xap/1.0/") + exif << false;
		QTest::newRow("no APP1") << kSoi + jfif + segment(0xFFDB, QByteArray(65, 1)) << false;
		// A length below 2 does not even cover its own two bytes, and skipping length - 2 bytes
		// would step backwards. The search has to give up instead of going round.
		QTest::newRow("length 0") << kSoi + QByteArray("\xFF\xDB\x00\x00", 4) + QByteArray(8, 0) << false;
		QTest::newRow("length 1") << kSoi + QByteArray("\xFF\xDB\x00\x01\xFF\xDB\x00\x01", 8) << false;
		QTest::newRow("only the head") << kSoi + segment(0xFFE1, QByteArray("Exif\0\0", 6)) << false;
		// Of the 20 bytes, 2 + 4 + 6 = 12 are taken by the JPEG start, the segment head and the
		// EXIF head. The 8 left are a whole TIFF header with no directory, which loads without any
		// tag.
		QTest::newRow("cut short") << (kSoi + exif).left(20) << true;
	}
	void findsTheExifSegmentOfAJpeg() {
		QFETCH(QByteArray, jpeg);
		QFETCH(bool, loaded);
		QExifHeader header;
		QCOMPARE(loadJpeg(header, jpeg), loaded);
		// The shortest whole stream has 2 + 4 + 6 + 26 = 38 bytes, so the limit of 30 leaves out
		// only the row cut to 20, which has no orientation to compare.
		if (loaded && jpeg.size() > 30) QCOMPARE(header.value(QExifHeader::Orientation).toShort(), quint16(6));
		if (!loaded) QVERIFY(header.imageTagList().isEmpty());
	}

	void thumbnailAndItsValuesAcrossLoads() {
		QImage picture(16, 8, QImage::Format_RGB32);
		picture.fill(Qt::red);
		QExifHeader source;
		source.setThumbnailImage(picture);
		source.setValue(QExifHeader::Orientation, QExifValue(quint16(1)));
		QExifHeader header;
		QVERIFY(read(header, written(source)));
		// Only the size is compared, because the thumbnail is stored as JPEG and its pixels may
		// change a little.
		QCOMPARE(header.thumbnailImage().size(), QSize(16, 8));
		// No thumbnail in the next load: none shown, though the four values stay.
		QVERIFY(read(header, orientationTiff(1)));
		QVERIFY(header.thumbnailImage().isNull());
		QVERIFY(!QExifHeader().loadJpegFile("/no/such/file.jpg"));
		// A file that cannot be opened leaves the header as it was, unlike TIFF data that fails to
		// read, which clears it.
		QVERIFY(!header.loadJpegFile("/no/such/file.jpg"));
		QVERIFY(header.contains(QExifHeader::Orientation));
	}

	void emptyHeaderWritesItsMinimum_data() {
		QTest::addColumn<bool>("bigEndian");
		QTest::addColumn<QByteArray>("expected");
		// The 28 bytes are the header (8), a primary directory with only the EXIF pointer (2 + 12
		// + 4) and an EXIF directory of no entries (2). The pointer holds 0x1A, which is 26, where
		// that empty directory starts.
		QTest::newRow("II") << false
		                    << QByteArray::fromHex("49492A0008000000"
		                                           "0100"
		                                           "69870400010000001A000000"
		                                           "00000000"
		                                           "0000");
		QTest::newRow("MM") << true
		                    << QByteArray::fromHex("4D4D002A00000008"
		                                           "0001"
		                                           "87690004000000010000001A"
		                                           "00000000"
		                                           "0000");
	}
	void emptyHeaderWritesItsMinimum() {
		QFETCH(bool, bigEndian);
		QFETCH(QByteArray, expected);
		QExifHeader header;
		Tiff order(bigEndian);
		QByteArray magic = order.bytes();
		magic[bigEndian ? 3 : 2] = 0; // not 42: sets the byte order, nothing else
		// The read is meant to fail, so its result is not looked at: it is a way to choose the
		// byte order of an otherwise empty header.
		read(header, magic);
		QCOMPARE(header.tiffSize(), 28);
		QCOMPARE(written(header).toHex(), expected.toHex());
		// Asking again after writing shows that writing adds nothing to the header that would be
		// counted the next time.
		QCOMPARE(header.tiffSize(), 28);
	}

	void writtenHeadersReadBackTheSame() {
		QExifHeader header;
		header.setValue(QExifHeader::Orientation, QExifValue(quint16(6)));
		header.setValue(QExifHeader::Make, QExifValue(QStringLiteral("Camera maker")));
		header.setValue(QExifHeader::XResolution, QExifValue(ExifRational{300, 1}));
		// The header does not tie a tag to its usual type. Width and description only serve here
		// to carry a list of Longs and one of signed Longs.
		header.setValue(QExifHeader::ImageWidth, QExifValue(QList<quint32>{1, 2, 3}));
		header.setValue(QExifHeader::ImageDescription, QExifValue(QList<qint32>{-1, -2}));
		header.setValue(QExifHeader::UserComment, QExifValue(QStringLiteral("commentaire é"), QExifValue::AsciiCode));
		header.setValue(QExifHeader::ExposureTime, QExifValue(QList<ExifSignedRational>{{-1, 3}, {4, 0}}));
		header.setValue(QExifHeader::ExifVersion, QExifValue(QByteArray("0230")));
		header.setValue(QExifHeader::GpsLatitudeRef, QExifValue(QStringLiteral("N")));
		header.setValue(QExifHeader::GpsLatitude, QExifValue(QList<ExifRational>{{48, 1}, {51, 1}, {0, 1}}));
		QImage picture(8, 8, QImage::Format_RGB32);
		picture.fill(Qt::blue);
		header.setThumbnailImage(picture);

		// The size is taken before writing, so it must come from the values alone and still match
		// the bytes to the last one.
		const qint64 expectedSize = header.tiffSize();
		const QByteArray first = written(header);
		QCOMPARE(first.size(), expectedSize);
		// Writing twice gives the same bytes: the GPS pointer is not taken into the image group.
		QCOMPARE(written(header), first);

		QExifHeader back;
		QVERIFY(read(back, first));
		// QList compares in order, so the tags must come back in the same sequence and not just as
		// the same set.
		QCOMPARE(back.imageTagList(), header.imageTagList());
		QCOMPARE(back.exifTagList(), header.exifTagList());
		QCOMPARE(back.gpsTagList(), header.gpsTagList());
		QCOMPARE(back.value(QExifHeader::Make).toString(), "Camera maker");
		QCOMPARE(back.value(QExifHeader::Orientation).toShort(), quint16(6));
		QCOMPARE(back.value(QExifHeader::XResolution).toRational().numerator, 300u);
		QCOMPARE(back.value(QExifHeader::ImageWidth).toLongList(), (QList<quint32>{1, 2, 3}));
		QCOMPARE(back.value(QExifHeader::ImageDescription).toSignedLongList(), (QList<qint32>{-1, -2}));
		QCOMPARE(back.value(QExifHeader::UserComment).toString(), "commentaire é");
		QCOMPARE(back.value(QExifHeader::ExposureTime).toSignedRationalList().at(0).numerator, -1);
		QCOMPARE(back.value(QExifHeader::ExifVersion).toByteArray(), QByteArray("0230"));
		QCOMPARE(back.value(QExifHeader::GpsLatitudeRef).toString(), "N");
		QCOMPARE(back.value(QExifHeader::GpsLatitude).toRationalList().at(1).numerator, 51u);
		QCOMPARE(back.thumbnailImage().size(), QSize(8, 8));
		QCOMPARE(back.tiffSize(), expectedSize);
	}

	void valueDataLiesRightAfterItsDirectory() {
		QExifHeader header;
		header.setValue(QExifHeader::ExifVersion, QExifValue(QStringLiteral("123456789")));
		const QByteArray bytes = written(header);
		// The EXIF pointer is the only primary entry. Its field lies after the header (8), the
		// entry count (2) and the entry's tag, type and count (8).
		const quint32 exif = qFromLittleEndian<quint32>(bytes.constData() + 8 + 2 + 8);
		// The text takes ten bytes with its NUL, too many for the 4-byte field, so the field holds
		// an offset. It points right behind the single 12-byte entry, with no next-directory
		// offset in between.
		QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + exif + 2 + 8), exif + 2 + 12);
		QCOMPARE(bytes.mid(exif + 2 + 12, 10), QByteArray("123456789\0", 10));

		QExifHeader thumbnail;
		QImage picture(8, 8, QImage::Format_RGB32);
		picture.fill(Qt::green);
		thumbnail.setThumbnailImage(picture);
		QByteArray jpeg;
		QBuffer buffer(&jpeg);
		buffer.open(QIODevice::WriteOnly);
		// The same picture is encoded here to learn how long the thumbnail's data is. This holds
		// only while the header encodes its thumbnail with the same format and quality settings.
		picture.save(&buffer, "JPG");
		QCOMPARE(thumbnail.tiffSize(), 28 + 86 + 16 + jpeg.size());
		const QByteArray withThumbnail = written(thumbnail);
		// The orientation entry is the fifth of the thumbnail directory: a Short 0.
		const int orientation = 28 + 2 + 4 * 12;
		// An entry's value field starts 8 bytes into it, after tag, type and count. The next check
		// reads the Short there.
		QCOMPARE(qFromLittleEndian<quint16>(withThumbnail.constData() + orientation), quint16(274));
		QCOMPARE(qFromLittleEndian<quint16>(withThumbnail.constData() + orientation + 8), quint16(0));
	}

	void savesIntoJpegStreams_data() {
		QTest::addColumn<QByteArray>("before");
		QTest::addColumn<QByteArray>("afterHead");
		QTest::addColumn<QByteArray>("afterTail");
		const QByteArray quantisation = segment(0xFFDB, QByteArray(65, 7)) + "rest of the image";
		const QByteArray jfif = segment(0xFFE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
		QTest::newRow("quantisation first") << kSoi + quantisation << kSoi << quantisation;
		QTest::newRow("JFIF then quantisation") << kSoi + jfif + quantisation << kSoi + jfif << quantisation;
		// The old EXIF segment is in neither expected part: the new one takes its place instead of
		// standing beside it.
		QTest::newRow("JFIF then EXIF") << kSoi + jfif + exifSegment(orientationTiff(3)) + quantisation << kSoi + jfif
		                                << quantisation;
	}
	void savesIntoJpegStreams() {
		QFETCH(QByteArray, before);
		QFETCH(QByteArray, afterHead);
		QFETCH(QByteArray, afterTail);
		QExifHeader header;
		header.setValue(QExifHeader::Orientation, QExifValue(quint16(8)));
		QByteArray bytes = before;
		// The buffer works on this array itself, so the checks after saving see the rewritten
		// stream.
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadWrite);
		QVERIFY(header.saveJpeg(&buffer));
		QVERIFY(bytes.startsWith(afterHead + "\xFF\xE1"));
		QVERIFY(bytes.endsWith(afterTail));
		QExifHeader back;
		QVERIFY(loadJpeg(back, bytes));
		QCOMPARE(back.value(QExifHeader::Orientation).toShort(), quint16(8));
	}

	void replacedSegmentsKeepTheFileLength() {
		QTemporaryDir dir;
		const QString path = dir.filePath("photo.jpg");
		// The old payload is 6 + 26 + 968 = 1000 bytes, with filler behind the directory. The new
		// header needs far less, and the room left over must stay inside the segment so that the
		// image data behind it need not move.
		const QByteArray old = exifSegment(orientationTiff(1) + QByteArray(1000 - 6 - 26, 'x'));
		QFile file(path);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(kSoi + old + segment(0xFFDB, QByteArray(65, 7)));
		// Closing writes out what is buffered. Without it the length taken next could be too
		// small, and saving would work on an incomplete file.
		file.close();
		const qint64 length = QFileInfo(path).size();
		QExifHeader header;
		header.setValue(QExifHeader::Orientation, QExifValue(quint16(3)));
		QVERIFY(header.saveJpegFile(path));
		QCOMPARE(QFileInfo(path).size(), length);
		QCOMPARE(QExifHeader(path).value(QExifHeader::Orientation).toShort(), quint16(3));
	}

	void refusesWhatItCannotRewrite() {
		// An APP0 segment that does not start with the JFIF head is not accepted, and the stream
		// must be left byte for byte as it was.
		const QByteArray notJfif = kSoi + segment(0xFFE0, "JFXX\x10") + segment(0xFFDB, QByteArray(65, 7));
		QByteArray bytes = notJfif;
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadWrite);
		QExifHeader header;
		QVERIFY(!header.saveJpeg(&buffer));
		QCOMPARE(bytes, notJfif);

		// A process is a sequential device: it cannot be sought in, and rewriting a JPEG depends
		// on going back to earlier bytes.
		QProcess sequential;
		sequential.start("true");
		QVERIFY(sequential.waitForStarted(5000));
		QVERIFY(!header.saveJpeg(&sequential));
		sequential.waitForFinished(5000);

		// An APP1 payload the 16-bit length cannot describe is not written.
		header.setValue(QExifHeader::Artist, QExifValue(QByteArray(70000, 'a')));
		QByteArray small = kSoi + segment(0xFFDB, QByteArray(65, 7));
		// The comparison copy has to be made before the buffer opens the array. It shows that the
		// size is checked before the first byte is written.
		const QByteArray unchanged = small;
		QBuffer smallBuffer(&small);
		smallBuffer.open(QIODevice::ReadWrite);
		QVERIFY(!header.saveJpeg(&smallBuffer));
		QCOMPARE(small, unchanged);
	}
};

// QImage works without a GUI application, so the core one is enough and no display is needed.
QTEST_GUILESS_MAIN(TestExif)
#include "tst_exif.moc"
