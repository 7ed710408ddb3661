#pragma once

#include "tool/image/QExifValue.h"

#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

class QIODevice;
class QExifHeaderPrivate;

// The EXIF header of a JPEG file: the image, EXIF and GPS directories as three groups of
// tagged values, and the embedded thumbnail. Everything it reads comes from outside: no
// count or offset of the file is trusted to lie inside the data.
class QExifHeader {
public:
	enum ImageTagId : quint32 {
		ImageWidth = 256,
		ImageLength = 257,
		BitsPerSample = 258,
		Compression = 259,
		ImageDescription = 270,
		Make = 271,
		Model = 272,
		Orientation = 274,
		XResolution = 282,
		YResolution = 283,
		ResolutionUnit = 296,
		Software = 305,
		DateTime = 306,
		Artist = 315,
		JpegInterchangeFormat = 513,
		JpegInterchangeFormatLength = 514,
		YCbCrPositioning = 531,
		Copyright = 33432,
		ExifIfdPointer = 34665,
		GpsInfoIfdPointer = 34853,
	};
	enum ExifTagId : quint32 {
		ExposureTime = 33434,
		FNumber = 33437,
		ExifVersion = 36864,
		DateTimeOriginal = 36867,
		DateTimeDigitized = 36868,
		UserComment = 37510,
		FlashPixVersion = 40960,
		ColorSpace = 40961,
		PixelXDimension = 40962,
		PixelYDimension = 40963,
		InteroperabilityIfdPointer = 40965,
	};
	enum GpsTagId : quint32 {
		GpsVersionId = 0,
		GpsLatitudeRef = 1,
		GpsLatitude = 2,
		GpsLongitudeRef = 3,
		GpsLongitude = 4,
		GpsAltitudeRef = 5,
		GpsAltitude = 6,
		GpsTimeStamp = 7,
		GpsDateStamp = 29,
	};

	QExifHeader();
	explicit QExifHeader(const QString &fileName);
	~QExifHeader();
	QExifHeader(const QExifHeader &) = delete;
	QExifHeader &operator=(const QExifHeader &) = delete;

	bool loadJpegFile(const QString &fileName);
	bool loadJpeg(QIODevice *device);
	bool readTiff(QIODevice *device);
	void clear();

	bool contains(ImageTagId tag) const;
	bool contains(ExifTagId tag) const;
	bool contains(GpsTagId tag) const;
	QExifValue value(ImageTagId tag) const;
	QExifValue value(ExifTagId tag) const;
	QExifValue value(GpsTagId tag) const;
	void setValue(ImageTagId tag, const QExifValue &value);
	void setValue(ExifTagId tag, const QExifValue &value);
	void setValue(GpsTagId tag, const QExifValue &value);
	void remove(ImageTagId tag);
	void remove(ExifTagId tag);
	void remove(GpsTagId tag);
	QList<ImageTagId> imageTagList() const;
	QList<ExifTagId> exifTagList() const;
	QList<GpsTagId> gpsTagList() const;

	QImage thumbnailImage() const;
	void setThumbnailImage(const QImage &image);

	quint32 writeTiff(QIODevice *device);
	qint64 tiffSize() const;
	bool saveJpeg(QIODevice *device);
	bool saveJpegFile(const QString &fileName);

private:
	struct DirectoryEntry {
		quint16 tag = 0;
		quint16 type = 0;
		quint32 count = 0;
		union {
			char bytes[4];
			quint16 shorts[2];
			quint32 number;
		} field = {};
	};

	static DirectoryEntry readEntry(QDataStream &stream);
	static QExifValue readEntryValue(QDataStream &stream, qint64 base, const DirectoryEntry &entry);
	static quint32 entrySize(const QExifValue &value);
	static quint32 writeEntry(QDataStream &stream, quint16 tag, const QExifValue &value, quint32 dataOffset);
	static void writeEntryData(QDataStream &stream, const QExifValue &value);

	friend class QExifHeaderPrivate;
	std::unique_ptr<QExifHeaderPrivate> d;
};
