#include "QExifValue.h"

#include <QSharedData>
#include <QStringDecoder>
#include <QStringEncoder>

class QExifValuePrivate : public QSharedData {
public:
	QExifValuePrivate(quint16 type, int count) : type(type), count(count) {}
	virtual ~QExifValuePrivate() = default;

	const quint16 type;
	const int count;
};

namespace {

template <typename Elements, quint16 Type> class ListPrivate : public QExifValuePrivate {
public:
	explicit ListPrivate(const Elements &values) : QExifValuePrivate(Type, int(values.size())), values(values) {}
	const Elements values;
};

} // namespace

using QExifByteValuePrivate = ListPrivate<QList<quint8>, QExifValue::Byte>;
using QExifShortValuePrivate = ListPrivate<QList<quint16>, QExifValue::Short>;
using QExifLongValuePrivate = ListPrivate<QList<quint32>, QExifValue::Long>;
using QExifSignedLongValuePrivate = ListPrivate<QList<qint32>, QExifValue::SignedLong>;
using QExifRationalValuePrivate = ListPrivate<QList<ExifRational>, QExifValue::Rational>;
using QExifSignedRationalValuePrivate = ListPrivate<QList<ExifSignedRational>, QExifValue::SignedRational>;
using QExifUndefinedValuePrivate = ListPrivate<QByteArray, QExifValue::Undefined>;

class QExifAsciiValuePrivate : public QExifValuePrivate {
public:
	explicit QExifAsciiValuePrivate(const QString &text) :
	    QExifValuePrivate(QExifValue::Ascii, int(text.toUtf8().size()) + 1), text(text) {}
	const QString text;
};

namespace {

// Held once for the whole process with a reference of its own, so no handle deletes it.
QExifValuePrivate *nullPrivate() {
	static QExifValuePrivate *const shared = [] {
		auto *p = new QExifByteValuePrivate({});
		p->ref.ref();
		return p;
	}();
	return shared;
}

template <typename Private> const Private *as(const QExifValuePrivate *d, quint16 type) {
	return d->type == type ? static_cast<const Private *>(d) : nullptr;
}

struct Prefix {
	QExifValue::CharacterCode code;
	QByteArray bytes;
};

const Prefix kPrefixes[] = {
    {QExifValue::AsciiCode, QByteArray("ASCII\0\0\0", 8)},
    {QExifValue::JisCode, QByteArray("JIS\0\0\0\0\0", 8)},
    {QExifValue::UnicodeCode, QByteArray("UNICODE\0", 8)},
    {QExifValue::UndefinedCode, QByteArray(8, '\0')},
};

QByteArray prefixOf(QExifValue::CharacterCode code) {
	for (const auto &prefix : kPrefixes)
		if (prefix.code == code) return prefix.bytes;
	return {};
}

constexpr const char *kJisName = "JIS X 0208";
constexpr const char *kUnicodeName = "UTF-16";
constexpr const char *kDateTimePattern = "yyyy:MM:dd HH:mm:ss";

} // namespace

QExifValue::QExifValue() : d(nullPrivate()) {}
QExifValue::QExifValue(quint8 value) : d(new QExifByteValuePrivate({value})) {}
QExifValue::QExifValue(const QList<quint8> &values) : d(new QExifByteValuePrivate(values)) {}
QExifValue::QExifValue(quint16 value) : d(new QExifShortValuePrivate({value})) {}
QExifValue::QExifValue(const QList<quint16> &values) : d(new QExifShortValuePrivate(values)) {}
QExifValue::QExifValue(quint32 value) : d(new QExifLongValuePrivate({value})) {}
QExifValue::QExifValue(const QList<quint32> &values) : d(new QExifLongValuePrivate(values)) {}
QExifValue::QExifValue(qint32 value) : d(new QExifSignedLongValuePrivate({value})) {}
QExifValue::QExifValue(const QList<qint32> &values) : d(new QExifSignedLongValuePrivate(values)) {}
QExifValue::QExifValue(const ExifRational &value) : d(new QExifRationalValuePrivate({value})) {}
QExifValue::QExifValue(const QList<ExifRational> &values) : d(new QExifRationalValuePrivate(values)) {}
QExifValue::QExifValue(const ExifSignedRational &value) : d(new QExifSignedRationalValuePrivate({value})) {}
QExifValue::QExifValue(const QList<ExifSignedRational> &values) : d(new QExifSignedRationalValuePrivate(values)) {}
QExifValue::QExifValue(const QByteArray &bytes) : d(new QExifUndefinedValuePrivate(bytes)) {}

QExifValue::QExifValue(const QString &text, CharacterCode code) : d(nullPrivate()) {
	switch (code) {
	case AsciiCode:
		d.reset(new QExifUndefinedValuePrivate(prefixOf(code) + text.toUtf8()));
		break;
	case JisCode:
	case UnicodeCode: {
		QStringEncoder encoder(code == JisCode ? kJisName : kUnicodeName);
		if (encoder.isValid()) {
			const QByteArray encoded = encoder.encode(text);
			d.reset(new QExifUndefinedValuePrivate(prefixOf(code) + encoded));
		}
		break;
	}
	case UndefinedCode:
		d.reset(new QExifUndefinedValuePrivate(prefixOf(code) + text.toLocal8Bit()));
		break;
	default:
		d.reset(new QExifAsciiValuePrivate(text));
		break;
	}
}

QExifValue::QExifValue(const QDateTime &dateTime) :
    d(new QExifAsciiValuePrivate(dateTime.toString(QString::fromLatin1(kDateTimePattern)))) {}

QExifValue::QExifValue(const QExifValue &other) = default;
QExifValue &QExifValue::operator=(const QExifValue &other) = default;
QExifValue::~QExifValue() = default;

bool QExifValue::isNull() const {
	return d.constData() == nullPrivate();
}

quint16 QExifValue::type() const {
	return d->type;
}

int QExifValue::count() const {
	return d->count;
}

QExifValue::CharacterCode QExifValue::characterCode() const {
	const auto *undefined = as<QExifUndefinedValuePrivate>(d.constData(), Undefined);
	if (!undefined || undefined->count <= 8) return NoCode;
	for (const auto &prefix : kPrefixes)
		if (undefined->values.startsWith(prefix.bytes)) return prefix.code;
	return NoCode;
}

quint8 QExifValue::toByte() const {
	const auto *bytes = as<QExifByteValuePrivate>(d.constData(), Byte);
	return bytes && bytes->count == 1 ? bytes->values.first() : 0;
}

quint16 QExifValue::toShort() const {
	if (d->count != 1) return 0;
	if (const auto *bytes = as<QExifByteValuePrivate>(d.constData(), Byte)) return bytes->values.first();
	if (const auto *shorts = as<QExifShortValuePrivate>(d.constData(), Short)) return shorts->values.first();
	return 0;
}

quint32 QExifValue::toLong() const {
	if (d->count != 1) return 0;
	if (const auto *bytes = as<QExifByteValuePrivate>(d.constData(), Byte)) return bytes->values.first();
	if (const auto *shorts = as<QExifShortValuePrivate>(d.constData(), Short)) return shorts->values.first();
	if (const auto *longs = as<QExifLongValuePrivate>(d.constData(), Long)) return longs->values.first();
	if (const auto *signedLongs = as<QExifSignedLongValuePrivate>(d.constData(), SignedLong))
		return quint32(signedLongs->values.first());
	return 0;
}

qint32 QExifValue::toSignedLong() const {
	return qint32(toLong());
}

ExifRational QExifValue::toRational() const {
	const auto *rationals = as<QExifRationalValuePrivate>(d.constData(), Rational);
	return rationals && rationals->count == 1 ? rationals->values.first() : ExifRational{};
}

ExifSignedRational QExifValue::toSignedRational() const {
	const auto *rationals = as<QExifSignedRationalValuePrivate>(d.constData(), SignedRational);
	return rationals && rationals->count == 1 ? rationals->values.first() : ExifSignedRational{};
}

QList<quint8> QExifValue::toByteList() const {
	const auto *p = as<QExifByteValuePrivate>(d.constData(), Byte);
	return p ? p->values : QList<quint8>{};
}

QList<quint16> QExifValue::toShortList() const {
	const auto *p = as<QExifShortValuePrivate>(d.constData(), Short);
	return p ? p->values : QList<quint16>{};
}

QList<quint32> QExifValue::toLongList() const {
	const auto *p = as<QExifLongValuePrivate>(d.constData(), Long);
	return p ? p->values : QList<quint32>{};
}

QList<qint32> QExifValue::toSignedLongList() const {
	const auto *p = as<QExifSignedLongValuePrivate>(d.constData(), SignedLong);
	return p ? p->values : QList<qint32>{};
}

QList<ExifRational> QExifValue::toRationalList() const {
	const auto *p = as<QExifRationalValuePrivate>(d.constData(), Rational);
	return p ? p->values : QList<ExifRational>{};
}

QList<ExifSignedRational> QExifValue::toSignedRationalList() const {
	const auto *p = as<QExifSignedRationalValuePrivate>(d.constData(), SignedRational);
	return p ? p->values : QList<ExifSignedRational>{};
}

QByteArray QExifValue::toByteArray() const {
	if (const auto *ascii = as<QExifAsciiValuePrivate>(d.constData(), Ascii)) return ascii->text.toUtf8();
	if (const auto *undefined = as<QExifUndefinedValuePrivate>(d.constData(), Undefined)) return undefined->values;
	return {};
}

QString QExifValue::toString() const {
	if (const auto *ascii = as<QExifAsciiValuePrivate>(d.constData(), Ascii)) return ascii->text;
	const auto *undefined = as<QExifUndefinedValuePrivate>(d.constData(), Undefined);
	if (!undefined) return {};
	const QByteArray text = undefined->values.size() > 8 ? undefined->values.mid(8) : QByteArray();
	switch (characterCode()) {
	case AsciiCode:
		return QString::fromUtf8(text);
	case JisCode: {
		QStringDecoder decoder(kJisName);
		return decoder.isValid() ? QString(decoder.decode(text)) : QString();
	}
	case UnicodeCode: {
		QStringDecoder decoder(kUnicodeName);
		return decoder.isValid() ? QString(decoder.decode(text)) : QString::fromLocal8Bit(text);
	}
	case UndefinedCode:
		return QString::fromLocal8Bit(text);
	case NoCode:
		break;
	}
	return {};
}

QDateTime QExifValue::toDateTime() const {
	const auto *ascii = as<QExifAsciiValuePrivate>(d.constData(), Ascii);
	if (!ascii || ascii->count != 20) return {};
	return QDateTime::fromString(ascii->text, QString::fromLatin1(kDateTimePattern));
}

int QExifValue::elementSize(quint16 type) {
	switch (type) {
	case Byte:
	case Ascii:
	case Undefined:
		return 1;
	case Short:
		return 2;
	case Long:
	case SignedLong:
		return 4;
	case Rational:
	case SignedRational:
		return 8;
	default:
		return 0;
	}
}

bool QExifValue::fitsEntry() const {
	const int size = elementSize(d->type);
	if (d->type == Rational || d->type == SignedRational) return d->count == 0;
	return qint64(d->count) * size <= 4;
}
