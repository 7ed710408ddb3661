#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QtGlobal>

struct ExifRational {
	quint32 numerator = 0;
	quint32 denominator = 0;
};

struct ExifSignedRational {
	qint32 numerator = 0;
	qint32 denominator = 0;
};

class QExifValuePrivate;

// One value of a TIFF or EXIF directory entry. Immutable and implicitly shared: copies share
// one private, which never changes after construction.
class QExifValue {
public:
	enum ValueType : quint16 {
		Byte = 1,
		Ascii = 2,
		Short = 3,
		Long = 4,
		Rational = 5,
		Undefined = 7,
		SignedLong = 9,
		SignedRational = 10,
	};

	// The character code of an Undefined text value, from its first 8 bytes.
	enum CharacterCode { NoCode = 0, AsciiCode = 1, JisCode = 2, UnicodeCode = 3, UndefinedCode = 4 };

	QExifValue();
	QExifValue(quint8 value);
	QExifValue(const QList<quint8> &values);
	QExifValue(quint16 value);
	QExifValue(const QList<quint16> &values);
	QExifValue(quint32 value);
	QExifValue(const QList<quint32> &values);
	QExifValue(qint32 value);
	QExifValue(const QList<qint32> &values);
	QExifValue(const ExifRational &value);
	QExifValue(const QList<ExifRational> &values);
	QExifValue(const ExifSignedRational &value);
	QExifValue(const QList<ExifSignedRational> &values);
	QExifValue(const QByteArray &bytes);
	QExifValue(const QString &text, CharacterCode code = NoCode);
	QExifValue(const QDateTime &dateTime);
	QExifValue(const QExifValue &other);
	QExifValue &operator=(const QExifValue &other);
	~QExifValue();

	bool isNull() const;
	quint16 type() const;
	int count() const;
	CharacterCode characterCode() const;

	quint8 toByte() const;
	quint16 toShort() const;
	quint32 toLong() const;
	qint32 toSignedLong() const;
	ExifRational toRational() const;
	ExifSignedRational toSignedRational() const;
	QList<quint8> toByteList() const;
	QList<quint16> toShortList() const;
	QList<quint32> toLongList() const;
	QList<qint32> toSignedLongList() const;
	QList<ExifRational> toRationalList() const;
	QList<ExifSignedRational> toSignedRationalList() const;
	QByteArray toByteArray() const;
	QString toString() const;
	QDateTime toDateTime() const;

	// Bytes of one element in a file, by type code (0 for a code without a type).
	static int elementSize(quint16 type);
	// Whether the value's data fits the 4-byte value field of its entry.
	bool fitsEntry() const;

private:
	QExplicitlySharedDataPointer<QExifValuePrivate> d;
};
